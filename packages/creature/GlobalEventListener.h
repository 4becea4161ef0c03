#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "packages/creature/GlobalEvent.h"

// Creature-controller package: answers a global event asset with its scene-bound `response`
// while it is live (enabled on an active object).
class GlobalEventListener : public engine::Component {
public:
    std::shared_ptr<GlobalEvent> event;
    engine::Event response;

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void leave();

    std::shared_ptr<GlobalEvent> subscribedTo_;
    GlobalEvent::ListenerId id_ = 0;
};
