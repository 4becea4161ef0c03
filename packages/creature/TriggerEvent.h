#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

// Stand-in for the creature-controller package's trigger pickup: raises its event when a collider
// with the wanted tag enters the object's trigger. It acts only while it is enabled, so a pickup
// stays dormant until its owner switches it on.
class TriggerEvent : public engine::Component {
public:
    std::string triggerTag;  // "" : every collider qualifies
    engine::Event onEnter;

    void onTriggerEnter(engine::Collider& other) override;
};
