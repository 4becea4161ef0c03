#pragma once
#include "engine/core/ObjectHost.h"
#include "engine/core/ObjectTable.h"

namespace engine {

class Runtime;

// Common base of scene objects and components: what a weak handle can point at. Components are
// default-constructed by their class's factory and bound to their host (the Runtime) when they join
// an object.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectHost& host() const { return *host_; }
    // The running game, for code that includes engine/runtime/Runtime.h (the host is always one).
    template <class R = Runtime>
    R& runtime() const {
        return static_cast<R&>(*host_);
    }
    bool isBound() const { return host_ != nullptr; }
    ObjectTable::Id objectId() const { return id_; }
    ObjectTable* objectTable() const;

protected:
    friend class Runtime;
    void bind(ObjectHost& host);
    void unbind();

private:
    ObjectHost* host_ = nullptr;
    ObjectTable::Id id_{};
};

}  // namespace engine
