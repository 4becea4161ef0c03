/*
 * Looks a resource up by name and hands out its description only when its "kind" matches;
 * otherwise the caller gets nullptr and a reason in whyNot.
 */
#include "engine/scene/Resources.h"

#include "engine/scene/Content.h"

namespace engine {

const Value* resourceDescription(Runtime& runtime, std::string_view name, std::string_view kind,
                                 std::string& whyNot) {
    const Value* d = runtime.content().resource(name);
    if (!d) {
        whyNot = "no resource named \"" + std::string(name) + "\"";
        return nullptr;
    }
    const Value* k = d->find("kind");
    // A missing kind, or one that is not a string, counts as a mismatch.
    if (!k || k->kind() != Value::Kind::String || k->asString() != kind) {
        whyNot = "the resource \"" + std::string(name) + "\" is not of kind \"" + std::string(kind) + "\"";
        return nullptr;
    }
    return d;
}

}  // namespace engine
