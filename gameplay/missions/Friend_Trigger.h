#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

// The walk behind a friend: the friend calls "Follow me!" and runs ahead over four waiting
// points; each time the player character (tag "Animal") reaches this trigger the friend runs on
// and the trigger moves ahead. At the fifth contact the screen fades, the two are placed for the
// closing timeline, and a fixed run of delays leads to build index 0.
class Friend_Trigger : public engine::Component {
public:
    static constexpr int kSteps = 5;

    engine::Handle<engine::Animator> Friend;
    engine::Handle<engine::SceneObject> EndTimeLine;
    engine::Handle<engine::SceneObject> Character;
    engine::Handle<engine::SceneObject> FriendSoundTxt;
    engine::Handle<engine::Animator> BlackBg;
    int tiv = 1;
    int tivLang = 0;

    // Bound in the scene.
    void LoseRestart();
    void MainMenu();

    // Its own delayed calls: the friend reaching the waiting point after step N sets step N+1.
    void trans1();
    void trans2();
    void trans3();
    void trans4();
    void trans5();
    void BlackBgAnim();
    void loadCity();
    void FollowMefalse();

    void onTriggerEnter(engine::Collider& other) override;

protected:
    void start() override;

private:
    bool say();
    bool run(bool running);
    void arrive(int step);
};
