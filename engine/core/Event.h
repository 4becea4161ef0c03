#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/FieldTraits.h"
#include "engine/core/Handle.h"
#include "engine/core/Value.h"

namespace engine {

class SceneObject;

// A call bound in the scene: an operation of a component on a target object (or one of the
// object's own operations, component "SceneObject": SetActive), with a fixed argument.
struct BoundCall {
    Handle<SceneObject> target;
    std::string component;
    std::string operation;
    Value argument;  // null: the event's own argument is passed, where it has one
};

// Runs one bound call. A target that is gone is skipped without a word (its game may be gone too);
// an unknown operation or a missing component logs an error and is skipped.
void runBoundCall(const BoundCall& call, const Value& eventArgument);

// A scene-bindable event: calls bound in the scene, then listeners added at run time, in order.
// Raising an event with no calls does nothing.
template <class... Args>
class EventOf {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = int;

    ListenerId addListener(Listener listener) {
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void removeListener(ListenerId id) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
            if (it->first == id) {
                listeners_.erase(it);
                return;
            }
    }
    // Removes the run-time listeners; the calls bound in the scene stay.
    void removeAllListeners() { listeners_.clear(); }
    void addBoundCall(BoundCall call) { bound_.push_back(std::move(call)); }
    const std::vector<BoundCall>& boundCalls() const { return bound_; }
    std::size_t listenerCount() const { return listeners_.size(); }

    void invoke(Args... args) const {
        Value argument;
        if constexpr (sizeof...(Args) == 1) argument = (FieldTraits<std::remove_cvref_t<Args>>::get(args), ...);
        // Copies: a callback may change the lists while they run.
        std::vector<BoundCall> bound = bound_;
        for (const BoundCall& call : bound) runBoundCall(call, argument);
        auto listeners = listeners_;
        for (auto& [id, l] : listeners) l(args...);
    }

private:
    template <class, class>
    friend struct FieldTraits;
    std::vector<BoundCall> bound_;
    std::vector<std::pair<ListenerId, Listener>> listeners_;
    ListenerId lastId_ = 0;
};

using Event = EventOf<>;

bool readBoundCalls(const Value& v, std::vector<BoundCall>& out, LoadContext& ctx);
void remapBoundCalls(std::vector<BoundCall>& calls, const Remap& remap);
Value boundCallsValue(const std::vector<BoundCall>& calls);

// In content an event is a list of calls:
//   [{"target": "Canvas/Panel", "component": "SceneObject", "operation": "SetActive", "argument": false}]
template <class... Args>
struct FieldTraits<EventOf<Args...>> {
    static bool read(const Value& v, EventOf<Args...>& out, LoadContext& ctx) {
        return readBoundCalls(v, out.bound_, ctx);
    }
    static void remap(EventOf<Args...>& e, const Remap& remap) { remapBoundCalls(e.bound_, remap); }
    // A copy takes the calls bound in the scene, never the run-time listeners of the original.
    static void copy(const EventOf<Args...>& from, EventOf<Args...>& to) { to.bound_ = from.bound_; }
    static Value get(const EventOf<Args...>& e) { return boundCallsValue(e.bound_); }
};

}  // namespace engine
