#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
}

// A knock-over prop (a lamp post and the like): the first vehicle or mini-game enemy that hits it
// swaps the upright model for the fallen one, spawns the impact effect (modes 1-3), pushes the
// prop along world z away from the side it came from, and the prop is gone 10.2 s later. In the
// night city a lamp light hangs on the fallen model.
class AutoUdar : public engine::Component {
public:
    static constexpr double kFallenSeconds = 10.2;
    static constexpr double kEffectSeconds = 8.2;

    engine::Handle<engine::SceneObject> anjatvox;  // the upright model
    engine::Handle<engine::SceneObject> Miacox;    // the fallen model
    int trgNumber = 0;
    bool active = true;  // still upright
    bool activeLight = false;
    engine::Handle<engine::SceneObject> myPrefab;  // the impact effect
    engine::Handle<engine::SceneObject> Light;     // the lamp light

    void onTriggerEnter(engine::Collider& other) override;

protected:
    void start() override;
    // Besides a vehicle, what knocks this prop over.
    virtual const char* secondTag() const { return "Enemy"; }
};
