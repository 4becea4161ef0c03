/*
 * Checks that a trigger's response runs only for a collider with the wanted tag, and only while
 * the component is enabled. The fixture loads a pickup whose response hides the pickup itself, so
 * an inactive pickup is the sign that the response ran.
 */
#include <gtest/gtest.h>

#include "engine/core/Probe.h"
#include "engine/runtime/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "packages/creature/TriggerEvent.h"

using namespace engine;

namespace {

struct Pickup : ::testing::Test {
    Runtime rt;
    Handle<SceneObject> pickup_;
    Pickup() {
        rt.content().addScene("Field", R"({"objects": [
          {"name": "Pickup", "components": [{"type": "SphereCollider", "isTrigger": true},
             {"type": "TriggerEvent", "triggerTag": "Animal",
              "onEnter": [{"target": "Pickup", "component": "SceneObject", "operation": "SetActive", "argument": false}]}]},
          {"name": "Player", "tag": "Animal", "components": [{"type": "SphereCollider"}]},
          {"name": "Dog", "tag": "Pet", "components": [{"type": "SphereCollider"}]}]})");
        rt.scenes().loadScene(0);
        rt.scenes().processRequests();
        rt.advance(0.02f);
        pickup_ = rt.find("Pickup");
    }
    SceneObject& pickup() { return *pickup_; }
    // Hands the enter event straight to the pickup, so the tests depend on no movement or contact
    // between the colliders.
    void enter(const char* who) { rt.dispatchTriggerEnter(pickup(), *rt.find(who)->getComponent<Collider>()); }
};

}  // namespace

TEST_F(Pickup, RaisesItsEventForTheWantedTagOnly) {
    // The wrong tag goes first: once "Player" has hidden the pickup, a later enter could no longer
    // show whether it was ignored.
    enter("Dog");
    EXPECT_TRUE(pickup().activeSelf());
    enter("Player");
    EXPECT_FALSE(pickup().activeSelf());
}

TEST_F(Pickup, StaysDormantWhileDisabled) {
    pickup().getComponent<TriggerEvent>()->setEnabled(false);
    enter("Player");
    EXPECT_TRUE(pickup().activeSelf());
    pickup().getComponent<TriggerEvent>()->setEnabled(true);
    // The same collider enters again after enabling, which shows that the tag matched all along
    // and only the disabled state held the response back.
    enter("Player");
    EXPECT_FALSE(pickup().activeSelf());
}

TEST_F(Pickup, WithoutATagEveryColliderQualifies) {
    // An empty tag means no filter, so "Dog" with its tag "Pet" now gets through.
    pickup().getComponent<TriggerEvent>()->triggerTag.clear();
    enter("Dog");
    EXPECT_FALSE(pickup().activeSelf());
}
