#pragma once
#include "engine/core/ObjectTable.h"

namespace engine {

class Runtime;

// Common base of scene objects and components: what a weak handle can point at. Components are
// default-constructed by their class's factory and bound to the Runtime when they join an object.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    Runtime& runtime() const { return *runtime_; }
    bool isBound() const { return runtime_ != nullptr; }
    ObjectTable::Id objectId() const { return id_; }
    ObjectTable* objectTable() const;

protected:
    friend class Runtime;
    void bind(Runtime& runtime);
    void unbind();

private:
    Runtime* runtime_ = nullptr;
    ObjectTable::Id id_{};
};

}  // namespace engine
