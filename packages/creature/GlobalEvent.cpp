#include "packages/creature/GlobalEvent.h"

#include <climits>

#include "engine/runtime/Runtime.h"
#include "engine/scene/ResourceReader.h"

GlobalEvent::GlobalEvent(engine::Runtime* runtime, std::string name) : runtime_(runtime), name_(std::move(name)) {}

std::shared_ptr<GlobalEvent> GlobalEvent::fromDescription(const engine::Value& d, std::string name,
                                                          engine::ResourceReader& r) {
    r.checkKeys(d, {"kind", "name"});
    return std::make_shared<GlobalEvent>(r.runtime(), std::move(name));
}

void GlobalEvent::raise() {
    if (raises_ < INT_MAX) ++raises_;
    if (runtime_) runtime_->trace().emit("event", name_ + " raised");
    listeners_.invoke();
}
