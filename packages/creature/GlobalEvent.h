#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace engine {
class Runtime;
class ResourceReader;
class Value;
}  // namespace engine

// Creature-controller package: a global event asset. Scenes name it as a resource
// (content/resources/NAME.json {"kind": "globalEvent"}); raising it calls every listener that is
// subscribed at that moment, in the order they subscribed. A Runtime reads it once and keeps it in
// its resource cache, but a copy of the pointer may outlive that Runtime, so the event holds no
// Runtime: whoever raises it names the game whose trace hears of it. Its listeners
// (GlobalEventListener components) subscribe while they are live and leave when they stop.
class GlobalEvent {
public:
    static constexpr const char* kResourceKind = "globalEvent";
    using ListenerId = engine::Event::ListenerId;

    explicit GlobalEvent(std::string name);
    static std::shared_ptr<GlobalEvent> fromDescription(const engine::Value& d, std::string name,
                                                        engine::ResourceReader& r);

    const std::string& name() const { return name_; }

    ListenerId subscribe(std::function<void()> listener) { return listeners_.addListener(std::move(listener)); }
    void unsubscribe(ListenerId id) { listeners_.removeListener(id); }
    std::size_t listenerCount() const { return listeners_.listenerCount(); }

    // Calls the listeners, and traces the raise in the game's trace (kind "event", "NAME raised").
    void raise(engine::Runtime& runtime);
    int raiseCount() const { return raises_; }

private:
    std::string name_;
    engine::Event listeners_;
    int raises_ = 0;
};
