/*
 * Checks the many copies of one interior component by comparing the scene before and after each
 * action. Home builds the room and turns its observable state into a map of text entries;
 * changesOf takes that map twice, around a zone entry, a button press or a stretch of time, and
 * returns the entries that differ as "key=value" lines. An expected list is therefore exhaustive
 * for what the map covers: an unexpected change fails a test just as a missing one does. The
 * copies each keep their own toggle but share the door button, the camera rig and the sounds.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/world/CameraRotete.h"
#include "packages/traffic/OrbitCamera.h"
#include "tests/gameplay/world/InteriorScene.h"

using interiortest::Lines;
using interiortest::sorted;
using interiortest::str;
using interiortest::turn;

namespace {

// Makes one trigger whose object name and trgNumber come from the same number, so "Zone3" is the
// copy that behaves as zone 3. The text ends in a comma, so another object has to follow it.
std::string zone(int number, const char* pivot) {
    return R"({"name": "Zone)" + std::to_string(number) + R"(", "components": [{"type": "BoxCollider", "isTrigger": true},
      {"type": "CameraRotete", "trgNumber": )" + std::to_string(number) + R"(, "MyPivot": ")" + pivot +
           R"(", "Door": "Canvas/DoorButton"}]},)";
}

// Makes a sound object whose source is set to play on awake. A source written as disabled starts
// silent, so its start later appears as a change to "on playing". This text ends in a comma too.
std::string sound(const char* name, bool enabled) {
    return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "AudioSource", "enabled": )" +
           (enabled ? "true" : "false") + R"(, "playOnAwake": true, "clip": {"name": ")" + name +
           R"(", "length": 30}}]},)";
}

// Zones 1 to 7 (2 to 6 are zones), the buttons' copy and the sofa's, the girl, the dog, the man,
// the player with the camera rig, a stranger, and the six sound objects of the interior.
std::string interior() {
    // Zone 6 is wired to the dog and the other zones to the girl. Buttons and Sofa are given no
    // trgNumber, and Sofa's pivot is the player, which is why the same component seats the player
    // there and moves the girl elsewhere.
    return "[" + zone(1, "Girl") + zone(2, "Girl") + zone(3, "Girl") + zone(4, "Girl") + zone(5, "Girl") +
           zone(6, "Dog") + zone(7, "Girl") + R"(
  {"name": "Buttons", "components": [{"type": "BoxCollider", "isTrigger": true}, {"type": "CameraRotete",
     "MyPivot": "Girl", "MyPivot2": "Rig", "Door": "Canvas/DoorButton", "Mard": "Man", "GirlButtonCul": "Canvas/GirlButton"}]},
  {"name": "Sofa", "components": [{"type": "CameraRotete", "MyPivot": "Player", "MyPivot2": "Rig", "Door": "Canvas/DoorButton"}]},
  {"name": "Girl", "components": [{"type": "Animator"}, {"type": "NavMeshAgent", "enabled": false}]},
  {"name": "Dog", "components": [{"type": "Animator", "enabled": false}]},
  {"name": "Man", "position": [10, 0, 10]},
  {"name": "Player", "tag": "Player", "position": [1, 0, 1], "components": [{"type": "Rigidbody", "isKinematic": true},
     {"type": "CapsuleCollider", "height": 1.8}, {"type": "Animator"}]},
  {"name": "Rig", "components": [{"type": "Animator"}, {"type": "OrbitCamera", "target": "Player"}]},
  {"name": "Stranger", "tag": "dambul", "components": [{"type": "BoxCollider"}]},
  )" + sound("OpenDoor", true) + sound("Par", true) + sound("NstelTrig", true) + sound("Triggaxjik", false) +
           sound("Triggaxjik1", false) + sound("DogTrigger", false) + R"(
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "DoorButton", "active": true}, {"name": "GirlButton", "active": false}]}
])";
}

const char* const kSounds[] = {"OpenDoor", "Par", "NstelTrig", "Triggaxjik", "Triggaxjik1", "DogTrigger"};

// A Game holding the interior, with the snapshot and press helpers that the tests share.
class Home : public interiortest::Game {
public:
    Home() : Game(interior()) {}

    // Records whatever the tests are to notice. Something the component alters but this map leaves
    // out passes unseen, so a new effect needs its own entry here, and each new entry can add
    // lines to the existing expectations.
    std::map<std::string, std::string> snapshot() {
        std::map<std::string, std::string> s;
        // These four animators are read without a check, so a test may not destroy their objects
        // before taking a snapshot.
        for (const char* a : {"Girl", "Dog", "Rig", "Player"})
            s[std::string(a) + " state"] = part<engine::Animator>(a).currentState();
        s["Dog animator"] = part<engine::Animator>("Dog").enabled() ? "on" : "off";
        for (const char* b : {"Canvas/DoorButton", "Canvas/GirlButton"})
            s[b] = object(b)->activeSelf() ? "shown" : "hidden";
        for (const char* name : kSounds) {
            // A destroyed sound has no entry, which lets a test remove it first and still compare
            // the rest.
            if (!object(name)) continue;
            auto& source = part<engine::AudioSource>(name);
            // Gives "off", "on" or "on playing", so a source that is enabled but stopped can be
            // told from one that plays.
            s[std::string(name)] = std::string(source.enabled() ? "on" : "off") + (source.isPlaying() ? " playing" : "");
        }
        for (const char* o : {"Man", "Girl", "Player"}) {
            if (!object(o)) continue;
            s[std::string(o) + " at"] = str(object(o)->transform().position());
            s[std::string(o) + " turn"] = turn(object(o)->transform().rotation());
        }
        s["Girl agent"] = part<engine::NavMeshAgent>("Girl").enabled() ? "on" : "off";
        s["Buttons box"] = part<engine::BoxCollider>("Buttons").enabled() ? "on" : "off";
        s["Rig offset"] = str(part<OrbitCamera>("Rig").targetOffset);
        s["Player gravity"] = part<engine::Rigidbody>("Player").useGravity() ? "on" : "off";
        auto& capsule = part<engine::CapsuleCollider>("Player");
        // std::to_string writes a float with six decimals, so a height of 1.6 must be expected as
        // "1.600000".
        s["Player capsule"] = std::string(capsule.enabled() ? "on " : "off ") + std::to_string(capsule.height());
        for (const char* copy : {"Buttons", "Sofa"}) {
            auto& c = part<CameraRotete>(copy);
            s[std::string(copy) + " state"] = c.state() ? "on" : "off";
            s[std::string(copy) + " called"] = c.girlCalled() ? "yes" : "no";
        }
        return s;
    }
    Lines changesOf(const std::function<void()>& move) {
        // The qualified name is needed: inside the class, a plain changesOf would find this member
        // and not the helper it forwards to.
        return missiontest::changesOf([this] { return snapshot(); }, move);
    }
    void press(const char* operation, const char* copy = "Buttons") { call(copy, "CameraRotete", operation); }
};

}  // namespace

// Before the first frame every copy hides the door button and stops the door's sound.
TEST(InteriorZones, TheSceneStartsWithTheDoorButtonHiddenAndTheDoorSilent) {
    // The door's source is enabled and set to play on awake, so its silence can only come from the
    // component. Par is set up in the same way and keeps playing, which shows that the stop is not
    // a general one.
    Home g;
    EXPECT_FALSE(g.object("Canvas/DoorButton")->activeSelf());
    EXPECT_FALSE(g.part<engine::AudioSource>("OpenDoor").isPlaying());
    EXPECT_TRUE(g.part<engine::AudioSource>("Par").isPlaying()) << "only the door's sound is stopped";
    EXPECT_TRUE(g.part<CameraRotete>("Buttons").state());
    EXPECT_TRUE(g.errors().empty());
}

TEST(InteriorZones, ThePlayerSteppingInMakesTheGirlOrTheDogIdleWithItsSound) {
    struct Row {
        int zone;
        const char* who;
        Lines effects;
    };
    // Zones 1 and 7 border the handled range and do nothing even for the player. The dog's
    // animator starts disabled, so zone 6 has to switch it on as well as choose the state.
    const std::vector<Row> rows = {
        {2, "Player", {"Girl state=female_sitt-s-loop 0"}},
        {3, "Player", {"Canvas/DoorButton=shown"}},
        {4, "Player", {"Triggaxjik=on playing", "Girl state=girl_idle1 0 1"}},
        {5, "Player", {"Triggaxjik1=on playing", "Girl state=female_Idle wall 0"}},
        {6, "Player", {"Dog animator=on", "DogTrigger=on playing", "Dog state=Rest 0"}},
        {1, "Player", {}},
        {7, "Player", {}},
        {2, "Stranger", {}},
        {3, "Stranger", {}},
        {4, "Stranger", {}},
        {6, "Stranger", {}},
    };
    for (const Row& r : rows) {
        // A new Home for each row, since an animator state or a sound left over from an earlier
        // row would hide a change. Sorting lets a row list its effects in any order.
        Home g;
        const std::string zone = "Zone" + std::to_string(r.zone);
        EXPECT_EQ(g.changesOf([&] { g.enter(zone, r.who); }), sorted(r.effects)) << zone << " " << r.who;
        EXPECT_TRUE(g.errors().empty()) << zone;
    }
}

// Whoever leaves whichever zone, the door button goes.
TEST(InteriorZones, AnyColliderLeavingAnyZoneHidesTheDoorButton) {
    for (const char* from : {"Zone3", "Zone2", "Zone7", "Buttons"}) {
        for (const char* who : {"Player", "Stranger"}) {
            Home g;
            g.enter("Zone3", "Player");
            // Without a visible button there would be nothing to hide, and the comparison below
            // could not tell a working exit from an idle one.
            ASSERT_TRUE(g.object("Canvas/DoorButton")->activeSelf());
            EXPECT_EQ(g.changesOf([&] { g.leave(from, who); }), Lines{"Canvas/DoorButton=hidden"}) << from << " " << who;
        }
    }
}

// The door, the object and the seat share one toggle: each press plays its sound and the state for
// the toggle as it stands, then flips it.
TEST(InteriorButtons, TheTogglingButtonsShareOneState) {
    struct Press {
        const char* operation;
        Lines effects;
    };
    // The state goes with the toggle and not with the button's own history: after func4 turns it
    // off, func3 plays "Close Door" with no opening before it. OpenDoor appears only in the first
    // press because it is still playing in the later ones, so its entry does not change.
    const std::vector<Press> presses = {
        {"func3", {"OpenDoor=on playing", "Girl state=Open Door", "Buttons state=off"}},
        {"func3", {"Girl state=Close Door", "Buttons state=on"}},
        {"func4", {"Girl state=Take", "Buttons state=off"}},
        {"func3", {"Girl state=Close Door", "Buttons state=on"}},
        {"func5", {"Girl state=13_03", "Buttons state=off"}},
        {"func4", {"Girl state=Take 0", "Buttons state=on"}},
        {"func4", {"Girl state=Take", "Buttons state=off"}},
        {"func5", {"Girl state=Grounded", "Buttons state=on"}},
    };
    Home g;
    for (std::size_t i = 0; i < presses.size(); ++i)
        EXPECT_EQ(g.changesOf([&] { g.press(presses[i].operation); }), sorted(presses[i].effects)) << "press " << i;
    EXPECT_EQ(g.part<CameraRotete>("Sofa").state(), true) << "another copy keeps its own toggle";
    EXPECT_TRUE(g.errors().empty());
}

TEST(InteriorButtons, TheGirlRunsOffAndTheManTakesHerPlaceThenSheStands) {
    Home g;
    EXPECT_EQ(g.changesOf([&] { g.press("func6"); }),
              sorted({"Man at=(3.180, -1.140, -12.820)", "Man turn=(6.1, 0.4, 0.0)", "Girl state=Running",
                      "Buttons state=off"}));
    // The second press has no line for the man: he stays where the first one put him.
    EXPECT_EQ(g.changesOf([&] { g.press("func6"); }), sorted({"Girl state=Grounded", "Buttons state=on"}));
    EXPECT_TRUE(g.errors().empty());
}

// What changes when the delayed call comes due. The box of the Buttons trigger goes off along with
// the girl's move, so this is the full list apart from the door button.
const Lines kGirlCalled = {"Buttons called=yes", "Buttons box=off", "Girl at=(-6.910, -1.120, 1.970)",
                           "Girl turn=(2.0, 95.7, 1.1)", "Girl agent=on"};

// Night falls only while the toggle is on; the girl is called a second later either way.
TEST(InteriorButtons, NightThenTheGirlIsCalledASecondLater) {
    for (bool toggled : {false, true}) {
        Home g;
        // The toggle starts on, so a single func3 turns it off. func7 itself leaves it alone, as
        // no "Buttons state" line is expected.
        if (toggled) g.press("func3");
        // Shows the door button first, so that the call's hiding of it appears among the changes.
        g.enter("Zone3", "Player");
        Lines night = toggled ? Lines{} : Lines{"Rig state=night"};
        EXPECT_EQ(g.changesOf([&] { g.press("func7"); }), night) << (toggled ? "toggled off" : "toggled on");
        // Nothing may change by 0.95 s; the next 0.1 s reaches 1.05 s and so crosses the
        // one-second delay.
        EXPECT_EQ(g.changesOf([&] { g.run(0.95f); }), Lines{});
        Lines called = kGirlCalled;
        called.push_back("Canvas/DoorButton=hidden");
        EXPECT_EQ(g.changesOf([&] { g.run(0.1f); }), sorted(called));
        EXPECT_TRUE(g.errors().empty());
    }
}

TEST(InteriorButtons, TheSofaLowersTheCameraAndHoldsThePlayerHalfASecondAfterNight) {
    Home g;
    // Night comes at once, while the seating waits for 0.5 s: 0.45 s shows no change and 0.55 s
    // shows all of it.
    EXPECT_EQ(g.changesOf([&] { g.press("func9", "Sofa"); }), Lines{"Rig state=night"});
    EXPECT_EQ(g.changesOf([&] { g.run(0.45f); }), Lines{});
    EXPECT_EQ(g.changesOf([&] { g.run(0.1f); }),
              sorted({"Player state=Sit_Hands", "Rig offset=(0.320, 1.360, 0.000)", "Player gravity=off",
                      "Player capsule=off 1.600000", "Player at=(-0.420, -1.092, -2.890)",
                      "Player turn=(2.0, 95.7, 1.1)", "Sofa state=off"}));
    // Getting up restores gravity, the collider and the camera height, but the capsule stays at
    // 1.6 and not the scene's 1.8, and the toggle stays off, so neither appears as restored.
    EXPECT_EQ(g.changesOf([&] { g.press("func11", "Sofa"); }),
              sorted({"Player state=Getup", "Rig offset=(0.320, 1.870, 0.000)", "Player gravity=on",
                      "Player capsule=on 1.600000"}));
    EXPECT_TRUE(g.errors().empty());
}

TEST(InteriorButtons, TheCallButtonShowsOnceTheGirlHasBeenCalled) {
    struct Row {
        const char* before;
        Lines shown;
    };
    const std::vector<Row> rows = {
        {nullptr, {}},  // func13 before any call hides it (it is hidden already)
        {"func12", {}},  // func12 showed it already
        {"func8", {"Canvas/GirlButton=shown"}},
    };
    for (const Row& r : rows) {
        Home g;
        if (r.before) g.press(r.before);
        EXPECT_EQ(g.changesOf([&] { g.press("func13"); }), r.shown) << (r.before ? r.before : "no call");
        // The button ends up shown exactly when a call came first, whichever operation made it.
        EXPECT_EQ(g.object("Canvas/GirlButton")->activeSelf(), r.before != nullptr);
    }
    // In the table the button was hidden from the start, so a func13 that did nothing would also
    // pass its first row. Forcing the button visible shows that func13 really hides it.
    Home g;
    g.object("Canvas/GirlButton")->setActive(true);
    g.press("func13");
    EXPECT_FALSE(g.object("Canvas/GirlButton")->activeSelf()) << "hidden before any call";
    EXPECT_EQ(g.changesOf([&] { g.press("func12"); }), sorted({"Canvas/GirlButton=shown", "Buttons called=yes"}));
}

// A missing reference stops the press at its point of use with the engine's line; a missing sound
// object is left out without a word.
TEST(InteriorButtons, WhatIsMissingStopsAtItsPointOfUse) {
    Home g;
    g.rt.destroy(*g.object("OpenDoor"));
    g.rt.destroy(*g.object("Man"));
    g.part<CameraRotete>("Sofa").MyPivot2 = nullptr;
    // Lets the two destructions take effect before the first snapshot.
    g.frame();
    // The press stops at the man, before the girl's state and the toggle are touched. The toggle
    // is therefore still on for the next press, which plays "Open Door".
    EXPECT_EQ(g.changesOf([&] { g.press("func6"); }), Lines{}) << "the man goes first";
    EXPECT_EQ(g.changesOf([&] { g.press("func3"); }), sorted({"Girl state=Open Door", "Buttons state=off"}));
    // The rig's animator was taken before the first frame; its camera is looked for when pressed.
    EXPECT_EQ(g.changesOf([&] {
        g.press("func9", "Sofa");
        g.run(0.55f);
    }),
              sorted({"Rig state=night", "Player state=Sit_Hands"}));
    // Two lines for three missing things: the destroyed OpenDoor object adds none.
    EXPECT_EQ(g.errors(), (Lines{"The object in field Mard of CameraRotete has been destroyed but is still used (object Buttons)",
                                 "The field MyPivot2 of CameraRotete has not been assigned (object Sofa)"}));
}
