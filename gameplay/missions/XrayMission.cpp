/*
 * Runs a checkpoint day as a chain of button presses and delayed calls. New_Peples puts the person
 * numbered by `people` at the post and closes the call button; timed calls then show the device
 * and arm the zone button. The choice ends in sendToZone, which pays, advances the count and opens
 * the call button again. The fifth choice sets SleepButtonBool, which lets the trigger show the
 * sleep button and lets Sleep reset the day. Most steps stop at the first missing reference, so
 * the order inside a method decides what has already happened by then.
 */
#include "gameplay/missions/XrayMission.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "gameplay/missions/PhraseRandomizer.h"
#include "packages/vcam/VirtualCamera.h"
#include "packages/waypoint/WaypointHud.h"
#include "shell/economy/MoneyManager.h"
#include "shell/settings/Language.h"
#include "shell/settings/LanguageText.h"

// A scene reference and its field name, for the engine's error when it is missing.
#define REF(field) field, #field

namespace {

using engine::Vector3;

// Holds a member pointer, not an object, so one constant table serves every copy of the component:
// `this->*p.field` picks that copy's own handle. The name goes into the error for a missing
// reference.
struct Person {
    engine::Handle<engine::SceneObject> XrayMission::*field;
    const char* name;
};

// Indexed by `people`, the number already sent away: 0 gives People1, 4 gives People5.
constexpr std::array<Person, XrayMission::kPerDay> kPeople{{
    {&XrayMission::People1, "People1"},
    {&XrayMission::People2, "People2"},
    {&XrayMission::People3, "People3"},
    {&XrayMission::People4, "People4"},
    {&XrayMission::People5, "People5"},
}};

// What shows the person after the k-th, 5 s after the k-th is called.
constexpr std::array<const char*, XrayMission::kPerDay - 1> kShowNext{
    "People2True", "People3True", "People4True", "People5True"};

// Where a called person waits, facing the post.
constexpr Vector3 kPost{-23.0639f, 0.0f, -15.47f};
constexpr float kPostYaw = -180.0f;
constexpr Vector3 kNightSpot{-27.148f, 1.719f, -45.13f};     // the trigger at the bed after sleep
constexpr Vector3 kMissionSpot{-23.0f, 10.31f, -26.21f};     // ChangeMission_Pos
constexpr float kZoomedIn = 30.0f, kZoomedOut = 60.0f;
constexpr int kLateDay = 2;  // "LoadingScene" 2 (back from the Egypt chain): the next day is day 4

constexpr const char* kExitScene = "Rove Divi";

}  // namespace

// The stored values replace whatever the scene set in these two fields, with 0 when nothing is
// stored. Sleep works from these copies and does not read the prefs again.
void XrayMission::awake() {
    engine::Prefs& prefs = runtime().prefs();
    tivLang = prefs.getInt(Language::kLanguageKey, 0);
    TivLoadScene = prefs.getInt("LoadingScene", 0);
}

// ---- the call ---------------------------------------------------------------------------------

void XrayMission::New_Peples() {
    // The door comes first: without it, or without its animator, nothing is scheduled and the call
    // button stays as it was.
    if (!playOn(REF(DoorPeople), "Door")) return;
    invoke("DoorMinus", kArmedAfter);
    invoke("RengenTrue", kDeviceAfter);
    invoke("SelectZone_Button", kArmedAfter);
    // The day's five are done: the door and the device still work, with nobody to call.
    if (people < 0 || people >= kPerDay) return;
    const Person& p = kPeople[static_cast<std::size_t>(people)];
    engine::SceneObject* who = need(this->*p.field, p.name);
    if (!who) return;
    auto* animator = needPart<engine::Animator>(*who, p.name);
    if (!animator) return;
    animator->play("KA_Idle09_Waiting");
    who->transform().setPositionAndRotation(kPost, engine::Quaternion::euler(0.0f, kPostYaw, 0.0f));
    // Closed while this person is at the post; sendToZone opens it again after the choice. A
    // second press in between would schedule another set of timers.
    if (!arm(REF(NewHuman), false)) return;
    // With `people` at 2, People3 has just been called and entry 2, "People4True", is scheduled.
    // At 4 nobody follows, and the four-entry table has no such index.
    if (people < kPerDay - 1) invoke(kShowNext[static_cast<std::size_t>(people)], kNextPersonAfter);
}

void XrayMission::RengenTrue() { needShown(REF(Rengen)); }

void XrayMission::DoorMinus() { playOn(REF(DoorPeople), "Door Minus"); }

void XrayMission::People2True() { needShown(REF(People2)); }
void XrayMission::People3True() { needShown(REF(People3)); }
void XrayMission::People4True() { needShown(REF(People4)); }
void XrayMission::People5True() { needShown(REF(People5)); }

// The zone button armed, and the person's plea for 4 s. A board without slots shows no plea.
void XrayMission::SelectZone_Button() {
    // Armed before the board is looked at, so a missing board or plea does not keep the player
    // from choosing.
    if (!arm(REF(SelectZone), true)) return;
    NEED(board, TextRandom);
    if (!board->textSlots.empty()) {
        engine::SceneObject* plea = slot0();
        if (!plea) return;
        plea->setActive(true);
    }
    // Scheduled for an empty board too; TextFalse makes the same test and returns.
    invoke("TextFalse", kPleaFor);
}

void XrayMission::TextFalse() {
    NEED(board, TextRandom);
    if (board->textSlots.empty()) return;
    if (engine::SceneObject* plea = slot0()) plea->setActive(false);
}

// The caller must have checked that TextRandom is set and that textSlots is not empty, since
// front() on an empty container is undefined. An unset first slot is reported and gives null. The
// result is the object carrying the text, so the plea is switched as a whole.
engine::SceneObject* XrayMission::slot0() {
    engine::Text* text = TextRandom->textSlots.front().get();
    if (!text) {
        reportMissingPart("TextRandom", "first text slot");
        return nullptr;
    }
    return &text->object();
}

// ---- the zones --------------------------------------------------------------------------------

void XrayMission::QuarantineZoneLeft() { sendToZone(kLeftPay, "KA_Walk03_Start Left"); }
void XrayMission::QuarantineZoneRight() { sendToZone(kRightPay, "KA_Walk03_Start Right"); }

// The zone alone decides the pay; once the day's five are done a choice still pays, and the
// counter stays at "5/5" until sleep.
void XrayMission::sendToZone(int pay, const char* walk) {
    // The device is hidden and the zone button closed before any money is paid. The test stops at
    // the first failure, so without the device the zone button is not touched and nothing is paid.
    if (!needShown(REF(Rengen), false) || !arm(REF(SelectZone), false)) return;
    // A scene without a wallet skips the pay and the choice goes on.
    if (MoneyManager* wallet = runtime().findObjectOfType<MoneyManager>()) wallet->AddMoney(pay);
    if (people < 0 || people >= kPerDay) return;
    const Person& p = kPeople[static_cast<std::size_t>(people)];
    // The walk belongs to the person `people` still points at, so the count may only move after
    // it. If the walk cannot be played the count stays.
    if (!playOn(this->*p.field, p.name, walk)) return;
    ++people;
    if (!arm(REF(NewHuman), true)) return;
    NEED(counter, PeopleText);
    counter->setText(engine::format::integer(people) + "/" + engine::format::integer(kPerDay));
    // On the fifth choice `people` goes from 4 to 5, the text reads "5/5" and the code passes this
    // test; after the first four it returns here.
    if (people < kPerDay) return;
    // Marker 0 is shown before the flag is set, so sleep is not allowed until the marker is up.
    if (!marker0Shown()) return;
    SleepButtonBool = true;
}

// ---- the day's end ----------------------------------------------------------------------------

void XrayMission::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag("Animal")) return;
    if (Load == kExit) {
        TivLoadScene = 1;
        // Stored before the scene change is requested, so an awake that runs after it reads the
        // new value. The 1 is not kLateDay, which Sleep compares with.
        runtime().prefs().setInt("LoadingScene", 1);
        runtime().scenes().loadScene(kExitScene);
    }
    if (SleepButtonBool) needShown(REF(SleepButton));
}

void XrayMission::onTriggerExit(engine::Collider& other) {
    if (other.object().compareTag("Animal") && SleepButtonBool) needShown(REF(SleepButton), false);
}

// Sleep ends the day only once its five are done. The button is left as it was (sleep clears the
// flag its hiding waits for), so a press in the middle of the next day must not start it again.
void XrayMission::Sleep() {
    if (!SleepButtonBool) return;
    // Cleared before any reference is looked up, so a failure further down cannot leave sleep open
    // for a second run.
    SleepButtonBool = false;
    people = 0;
    NEED(counter, PeopleText);
    counter->setText("0/" + engine::format::integer(kPerDay));
    // Evaluated left to right and stopped at the first missing object; the move to the bed and the
    // new day's label then do not happen.
    if (!needShown(REF(Zenq)) || !needShown(REF(Zombies)) || !needShown(REF(XrayPistole), false)) return;
    if (XrayZnak.get()) XrayZnak->setActive(false);
    // Moves this component's own object, so later entries and exits are raised at the new place.
    transform().setPosition(kNightSpot);
    if (!marker0Shown() || !needShown(REF(Hellic))) return;
    // Only a stored 2 gives day 4; every other value, including the default 0, gives day 2.
    const bool lateDay = TivLoadScene == kLateDay;
    auto day = language::russianFirst(tivLang, lateDay ? "Day 4" : "Day 2", lateDay ? "День 4" : "День 2");
    // Without a text for tivLang the label keeps its old words, though the night's changes above
    // are already made.
    if (!day) return;
    NEED(label, Day);
    label->setText(std::string(*day));
}

// ---- the scene's other buttons ----------------------------------------------------------------

void XrayMission::ScanerZoom() {
    NEED(lens, ScanZoom);
    lens->fieldOfView = kZoomedIn;
}

// Goes back to the fixed 60, not to the value the lens had before ScanerZoom.
void XrayMission::ScanerZoom_Minus() {
    NEED(lens, ScanZoom);
    lens->fieldOfView = kZoomedOut;
}

// Moves the trigger's object, not the player; a later Sleep moves it on to kNightSpot.
void XrayMission::ChangeMission_Pos() { transform().setPosition(kMissionSpot); }

void XrayMission::HelicTrue() { needShown(REF(Hellic)); }

// ---- helpers ----------------------------------------------------------------------------------

// A button that can be pressed has its outline on; one that cannot, off.
bool XrayMission::arm(const engine::Handle<engine::SceneObject>& button, const char* field, bool armed) {
    // True only when the object, its Button and its Outline were all found. The button is set
    // before the outline is looked up, so one without an outline is still opened or closed
    // although the result is false.
    engine::SceneObject* o = need(button, field);
    if (!o) return false;
    auto* pressable = needPart<engine::Button>(*o, field);
    if (!pressable) return false;
    pressable->interactable = armed;
    auto* outline = needPart<engine::Outline>(*o, field);
    if (!outline) return false;
    outline->setEnabled(armed);
    return true;
}

bool XrayMission::playOn(const engine::Handle<engine::SceneObject>& object, const char* field, const char* state) {
    engine::SceneObject* o = need(object, field);
    if (!o) return false;
    auto* animator = needPart<engine::Animator>(*o, field);
    if (animator) animator->play(state);
    // True says that an animator was found, not that it knows the state; callers use it to stop
    // before their later steps.
    return animator != nullptr;
}

// Marker 0 is unhidden both after the fifth choice and in Sleep. The result tells only whether
// there is a Hud, not whether the marker was hidden before.
bool XrayMission::marker0Shown() {
    WaypointHud* hud = need(Hud, "Hud");
    if (hud) hud->setHidden(0, false);
    return hud != nullptr;
}

// The operation names have to stay equal to the strings passed to invoke and listed in kShowNext.
// They are plain text, so the compiler does not notice when a method is renamed on one side only.
ENGINE_CLASS(XrayMission) {
    c.field("SelectZone", &XrayMission::SelectZone)
        .field("NewHuman", &XrayMission::NewHuman)
        .field("DoorPeople", &XrayMission::DoorPeople)
        .field("SleepButton", &XrayMission::SleepButton)
        .field("Day", &XrayMission::Day)
        .field("Rengen", &XrayMission::Rengen)
        .field("Hellic", &XrayMission::Hellic)
        .field("Hud", &XrayMission::Hud)
        .field("People1", &XrayMission::People1)
        .field("People2", &XrayMission::People2)
        .field("People3", &XrayMission::People3)
        .field("People4", &XrayMission::People4)
        .field("People5", &XrayMission::People5)
        .field("People6", &XrayMission::People6)
        .field("Zombies", &XrayMission::Zombies)
        .field("Zenq", &XrayMission::Zenq)
        .field("XrayPistole", &XrayMission::XrayPistole)
        .field("XrayZnak", &XrayMission::XrayZnak)
        .field("TextRandom", &XrayMission::TextRandom)
        .field("ScanZoom", &XrayMission::ScanZoom)
        .field("PeopleText", &XrayMission::PeopleText)
        .field("SleepButtonBool", &XrayMission::SleepButtonBool)
        .field("Load", &XrayMission::Load)
        .field("people", &XrayMission::people)
        .field("tivLang", &XrayMission::tivLang)
        .field("TivLoadScene", &XrayMission::TivLoadScene)
        .op("New_Peples", &XrayMission::New_Peples)
        .op("QuarantineZoneLeft", &XrayMission::QuarantineZoneLeft)
        .op("QuarantineZoneRight", &XrayMission::QuarantineZoneRight)
        .op("Sleep", &XrayMission::Sleep)
        .op("ScanerZoom", &XrayMission::ScanerZoom)
        .op("ScanerZoom_Minus", &XrayMission::ScanerZoom_Minus)
        .op("ChangeMission_Pos", &XrayMission::ChangeMission_Pos)
        .op("HelicTrue", &XrayMission::HelicTrue)
        .op("RengenTrue", &XrayMission::RengenTrue)
        .op("SelectZone_Button", &XrayMission::SelectZone_Button)
        .op("TextFalse", &XrayMission::TextFalse)
        .op("DoorMinus", &XrayMission::DoorMinus)
        .op("People2True", &XrayMission::People2True)
        .op("People3True", &XrayMission::People3True)
        .op("People4True", &XrayMission::People4True)
        .op("People5True", &XrayMission::People5True);
}
