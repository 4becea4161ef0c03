/*
 * Loads, remaps, writes out and runs the calls that a scene binds to its events. readBoundCalls
 * turns content into BoundCall entries, with the target resolved to a handle and the component and
 * operation kept as names. runBoundCall looks those names up again on every raise, so it can still
 * fail on calls that loaded well.
 */
#include "engine/core/Event.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

void runBoundCall(const BoundCall& call, const Value& eventArgument) {
    SceneObject* target = call.target.get();
    if (!target) return;  // the target died: nothing to call
    Log& log = target->host().log();
    // A null argument means none was fixed, so a call cannot force null over an event's own value.
    const Value& arg = call.argument.isNull() ? eventArgument : call.argument;
    // "SceneObject" names the target itself, so it is handled before the component look-up.
    if (call.component == "SceneObject") {
        if (call.operation == "SetActive") {
            target->setActive(arg.asBool());
            return;
        }
        log.error("unknown operation SceneObject." + call.operation, target->name());
        return;
    }
    Component* c = target->getComponent(call.component);
    if (!c) {
        log.error("bound call: no component " + call.component + " on " + target->path(), target->name());
        return;
    }
    const OperationInfo* op = c->classInfo() ? c->classInfo()->operation(call.operation) : nullptr;
    if (!op) {
        log.error("bound call: no operation " + call.component + "." + call.operation, target->name());
        return;
    }
    op->call(*c, arg);
}

// Calls gather in a local list, so one bad entry rejects the whole list and leaves `out` as it
// was.
bool readBoundCalls(const Value& v, std::vector<BoundCall>& out, LoadContext& ctx) {
    if (v.kind() != Value::Kind::List) {
        ctx.error("expected a list of calls {target, component, operation, argument}");
        return false;
    }
    std::vector<BoundCall> calls;
    calls.reserve(v.asList().size());
    for (const Value& item : v.asList()) {
        // One walk over the call's record finds its four parts.
        const Value* target = nullptr;
        const Value* component = nullptr;
        const Value* operation = nullptr;
        const Value* argument = nullptr;
        // Keys other than these four are passed over without an error.
        for (const auto& [key, part] : item.asRecord()) {
            const std::string_view k = key;
            if (k == "target") target = &part;
            else if (k == "component") component = &part;
            else if (k == "operation") operation = &part;
            else if (k == "argument") argument = &part;
        }
        if (!target || !component || !operation) {
            ctx.error("a call needs target, component and operation");
            return false;
        }
        BoundCall call;
        // Holds the path when the target is text, so it must outlive the resolveObject call.
        ValueRef scratch;
        call.target = ctx.resolveObject(refFromValue(*target, scratch));
        if (!call.target) return false;
        call.component = component->asString();
        call.operation = operation->asString();
        if (argument) call.argument = *argument;
        // This proves that the class and operation exist, not that the target carries the
        // component; runBoundCall finds that out.
        if (call.component != "SceneObject") {
            const ClassInfo* info = ClassRegistry::find(call.component);
            if (!info) {
                ctx.error("unknown component class \"" + call.component + "\" in a call");
                return false;
            }
            if (!info->operation(call.operation)) {
                ctx.error("unknown operation \"" + call.component + "." + call.operation + "\" in a call");
                return false;
            }
        } else if (call.operation != "SetActive") {
            ctx.error("unknown operation \"SceneObject." + call.operation + "\" in a call");
            return false;
        }
        calls.push_back(std::move(call));
    }
    out = std::move(calls);
    return true;
}

// Only the handle needs remapping: the names are looked up on whatever object it then points to.
void remapBoundCalls(std::vector<BoundCall>& calls, const Remap& remap) {
    for (BoundCall& c : calls) FieldTraits<Handle<SceneObject>>::remap(c.target, remap);
}

// Writes the keys readBoundCalls reads. A null argument is written too, and reads back as no fixed
// argument.
Value boundCallsValue(const std::vector<BoundCall>& calls) {
    ValueList out;
    for (const BoundCall& c : calls)
        out.push_back(ValueRecord{{"target", valueOfObject(c.target.get())},
                                  {"component", c.component},
                                  {"operation", c.operation},
                                  {"argument", c.argument}});
    return out;
}

}  // namespace engine
