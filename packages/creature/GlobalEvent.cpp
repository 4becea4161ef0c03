/*
 * Builds a named event from a resource description and raises it to its subscribers.
 */
#include "packages/creature/GlobalEvent.h"

#include <climits>

#include "engine/runtime/Runtime.h"
#include "engine/scene/ResourceReader.h"

GlobalEvent::GlobalEvent(std::string name) : name_(std::move(name)) {}

std::shared_ptr<GlobalEvent> GlobalEvent::fromDescription(const engine::Value& d, std::string name,
                                                          engine::ResourceReader& r) {
    r.checkKeys(d, {"kind", "name"});
    return std::make_shared<GlobalEvent>(std::move(name));
}

void GlobalEvent::raise(engine::Runtime& runtime) {
    // Counted before the listeners run, so one that reads raiseCount() already sees this raise.
    if (raises_ < INT_MAX) ++raises_;
    runtime.trace().emit("event", name_ + " raised");
    listeners_.invoke();
}
