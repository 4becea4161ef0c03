/*
 * Walks the player through five contacts, with `tiv` naming the step that the next contact runs. A
 * contact at steps 1 to 4 moves the trigger ahead and starts the run, but leaves `tiv` alone; the
 * delayed arrival call then stops and places the friend and sets the following step. The contact
 * at step 5 starts a chain of delayed calls instead: fade, placing and timeline, one more wait,
 * scene load. The delayed calls are named by string, so those names tie the table and the handlers
 * to the registry at the end.
 */
#include "gameplay/missions/Friend_Trigger.h"

#include <array>
#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "shell/settings/LanguageText.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

// Where the trigger goes at each of the steps 1..4 (step 5 leaves it), and the call that brings
// the friend to its next waiting point 1.5 s later.
struct WalkRow {
    Vector3 triggerTo;
    bool levelled;  // the trigger's rotation becomes (0, 0, 0)
    // Passed to invoke() as text, so it has to stay equal to an op name registered at the end of
    // the file.
    const char* arrival;
};

constexpr std::array<WalkRow, 4> kWalk{{
    {{9.52f, 3.0f, 4.46f}, false, "trans1"},
    {{27.67f, 4.95f, 26.93f}, false, "trans2"},
    {{36.77f, 5.37f, -1.15f}, true, "trans3"},
    {{68.41f, 13.36f, -20.89f}, false, "trans4"},
}};

// The waiting point the friend reaches after each of the steps 1..4.
struct Arrival {
    Vector3 at;
    float yaw;
};

// Indexed by step - 1, like the table above: arrive(2) reads entry 1, turns the friend to yaw
// -81.837 and sets `tiv` to 3.
constexpr std::array<Arrival, 4> kArrivals{{
    {{12.72f, 6.286412f, 9.9208f}, -97.07f},
    {{36.65963f, 5.28f, 23.07237f}, -81.837f},
    {{37.479f, 13.489f, -4.47f}, -3.35f},
    {{84.40411f, 13.3f, -23.0f}, -74.0f},
}};

constexpr double kArrivalDelay = 1.5;

// Only the yaw is given, so pitch and roll become zero whatever the object's tilt was before.
void place(engine::Transform& t, const Vector3& at, float yaw) {
    t.setPositionAndRotation(at, Quaternion::euler(0.0f, yaw, 0.0f));
}

}  // namespace

// The language is read once here, 0 when nothing is stored, and replaces whatever value the field
// held.
void Friend_Trigger::start() { tivLang = runtime().prefs().getInt("LangTivSave", 0); }

void Friend_Trigger::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag("Animal")) return;
    // This range keeps the table index valid: `tiv` 1 reads row 0 and `tiv` 4 reads row 3.
    if (tiv >= 1 && tiv <= 4) {
        const WalkRow& row = kWalk[static_cast<std::size_t>(tiv - 1)];
        // Only the row for step 3 resets the rotation; the other rows keep the one the trigger
        // has.
        if (row.levelled) transform().setPositionAndRotation(row.triggerTo, Quaternion::identity());
        else transform().setPosition(row.triggerTo);
        if (tiv == 1 && !say()) return;
        if (!run(true)) return;
        // Longer than the 1.5 s arrival delay, so the speech stays up for one second after the
        // friend has stopped.
        if (tiv == 1) invoke("FollowMefalse", 2.5);
        invoke(row.arrival, kArrivalDelay);
    } else if (tiv == kSteps) {
        NEED(fade, BlackBg);
        fade->play("minus BlackBg0");
        invoke("trans5", 2.8);
    }
}

// The friend's call, in the stored language; another language value leaves the scene's text.
bool Friend_Trigger::say() {
    engine::SceneObject* speech = need(FriendSoundTxt, "FriendSoundTxt");
    if (!speech) return false;
    speech->setActive(true);
    auto* text = needPart<engine::Text>(*speech, "FriendSoundTxt");
    if (!text) return false;
    if (auto line = language::englishFirst(tivLang, "Follow me!", "Следуй за мной!")) text->setText(std::string(*line));
    return true;
}

// The result tells whether the `Friend` reference resolved, which callers use as their check
// before going on.
bool Friend_Trigger::run(bool running) {
    engine::Animator* friendRig = need(Friend, "Friend");
    if (friendRig) friendRig->setBool("Run", running);
    return friendRig != nullptr;
}

// The friend at the waiting point after `step`: the walk goes on at step + 1, whatever step it
// is at now, so a second entry before the arrival cannot move it on twice.
void Friend_Trigger::arrive(int step) {
    if (!run(false)) return;
    const Arrival& a = kArrivals[static_cast<std::size_t>(step - 1)];
    // `Friend` can be dereferenced directly because run(false) has just succeeded.
    place(Friend->transform(), a.at, a.yaw);
    tiv = step + 1;
}

void Friend_Trigger::trans1() { arrive(1); }
void Friend_Trigger::trans2() { arrive(2); }
void Friend_Trigger::trans3() { arrive(3); }
void Friend_Trigger::trans4() { arrive(4); }

void Friend_Trigger::trans5() {
    NEED(character, Character);
    // Both figures are moved before the timeline object is switched on, so it starts with them in
    // place.
    place(character->transform(), {75.72f, 13.625f, -20.638f}, -196.211f);
    NEED(friendRig, Friend);
    place(friendRig->transform(), {82.878f, 13.3f, -22.318f}, -181.782f);
    NEED(timeline, EndTimeLine);
    timeline->setActive(true);
    // Stored ahead of the load, which follows after 2.5 + 2.4 = 4.9 s, or 7.7 s after the fifth
    // contact.
    runtime().prefs().setInt("sceneTiv", 1);
    invoke("BlackBgAnim", 2.5);
}

// Adds a further wait and changes nothing itself.
void Friend_Trigger::BlackBgAnim() { invoke("loadCity", 2.4); }
void Friend_Trigger::loadCity() { runtime().scenes().loadScene(0); }

void Friend_Trigger::FollowMefalse() {
    NEED(speech, FriendSoundTxt);
    speech->setActive(false);
}

void Friend_Trigger::LoseRestart() {
    // The time scale is set on the runtime, not on this object, so it is put back to 1 before the
    // scene is loaded again.
    runtime().time().setTimeScale(1.0f);
    runtime().scenes().loadScene(runtime().scenes().activeScene().buildIndex);
}

void Friend_Trigger::MainMenu() {
    runtime().time().setTimeScale(1.0f);
    runtime().scenes().loadScene(1);
}

ENGINE_CLASS(Friend_Trigger) {
    c.field("Friend", &Friend_Trigger::Friend)
        .field("EndTimeLine", &Friend_Trigger::EndTimeLine)
        .field("Character", &Friend_Trigger::Character)
        .field("FriendSoundTxt", &Friend_Trigger::FriendSoundTxt)
        .field("BlackBg", &Friend_Trigger::BlackBg)
        .field("tiv", &Friend_Trigger::tiv)
        .field("tivLang", &Friend_Trigger::tivLang)
        .op("LoseRestart", &Friend_Trigger::LoseRestart)
        .op("MainMenu", &Friend_Trigger::MainMenu)
        .op("trans1", &Friend_Trigger::trans1)
        .op("trans2", &Friend_Trigger::trans2)
        .op("trans3", &Friend_Trigger::trans3)
        .op("trans4", &Friend_Trigger::trans4)
        .op("trans5", &Friend_Trigger::trans5)
        .op("BlackBgAnim", &Friend_Trigger::BlackBgAnim)
        .op("loadCity", &Friend_Trigger::loadCity)
        .op("FollowMefalse", &Friend_Trigger::FollowMefalse);
}
