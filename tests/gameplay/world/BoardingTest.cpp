/*
 * Drives the boarding triggers for a bike and an aeroplane, and a pond trigger, through scenes
 * written as JSON. Most tests are tables of steps played in order on one Game: each step acts by a
 * collider entering or leaving, a call by method name or the passing of time, and the state is
 * then packed into a short string of ones and zeros and compared. Because state carries from step
 * to step, moving or removing a row changes what the later rows should expect. The gear-change
 * test uses the bike's own scene helper instead, since it needs the real controller, ground and
 * key input.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bike/TorvenixController.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/world/MotoNstel.h"
#include "gameplay/world/Samalot.h"
#include "packages/flight/FlightUserControl.h"
#include "packages/flight/LandingGear.h"
#include "packages/traffic/WalkerCharacter.h"
#include "tests/bike/BikeStep.h"
#include "tests/gameplay/world/InteriorScene.h"

using interiortest::Game;
using interiortest::Lines;

namespace {

// ---- getting on and off the bike ----

const char* kMotoObjects[] = {"Player", "PlayerCanvas", "PlayerCamera", "MotoPlayer", "MotoCanvas",
                              "MotoCamera", "CinemCam", "Enter", "Exit"};

// Builds the parking scene with each object wired to its MotoNstel field. The unset argument is a
// field name, not an object name, so leaving out the enter button takes "Button_Enter" and not
// "Enter"; the object itself is still created. An empty argument matches no field and wires them
// all.
std::string motoScene(const std::string& unset = "") {
    std::string fields;
    for (const char* name : kMotoObjects) {
        const std::string field = std::string(name) == "Enter" ? "Button_Enter"
                                  : std::string(name) == "Exit" ? "Button_Exit"
                                                                : name;
        // Each entry begins with its comma because it follows the component's "type" entry; the
        // object list below does the same after the Stranger.
        if (field != unset) fields += ", \"" + field + "\": \"" + name + "\"";
    }
    std::string objects;
    // The player's three objects start shown and the other six hidden, which is the on-foot state
    // "111000000".
    for (const char* name : kMotoObjects)
        objects += std::string(R"(, {"name": ")") + name + R"(", "active": )" +
                   (std::string(name) == "Player" || std::string(name) == "PlayerCanvas" ||
                            std::string(name) == "PlayerCamera"
                        ? "true"
                        : "false") +
                   "}";
    return R"([{"name": "Parking", "components": [{"type": "BoxCollider", "isTrigger": true},
        {"type": "MotoNstel")" + fields + R"(}]},
      {"name": "Walker", "tag": "Animal", "components": [{"type": "BoxCollider"}]},
      {"name": "Stranger", "tag": "dambul", "components": [{"type": "BoxCollider"}]})" + objects + "]";
}

// Position i of the result stands for names[i], so the expected strings depend on the order of the
// name array. Adding or moving a name there means rewriting each string compared with it.
std::string shownOf(Game& g, const char* const* names, std::size_t count) {
    std::string s;
    for (std::size_t i = 0; i < count; ++i) {
        const engine::SceneObject* o = g.object(names[i]);
        s += o && o->activeSelf() ? '1' : '0';  // a destroyed object reads as hidden
    }
    return s;
}

}  // namespace

// Which of Player, PlayerCanvas, PlayerCamera, MotoPlayer, MotoCanvas, MotoCamera, CinemCam,
// Button_Enter and Button_Exit are shown after each step.
TEST(MotoNstel, EachStepSwitchesItsObjects) {
    struct Step {
        const char* what;
        std::function<void(Game&)> act;
        const char* shown;
    };
    // Read by position, "111000010" is the on-foot state plus Button_Enter, and "000111101" is the
    // bike's objects, CinemCam and Button_Exit. The last row follows an ExitBike with no new
    // entry, showing that EnterBike does not depend on the button having been offered.
    const std::vector<Step> steps = {
        {"start", [](Game&) {}, "111000000"},
        {"someone else comes in", [](Game& g) { g.enter("Parking", "Stranger"); }, "111000000"},
        {"the walker comes in", [](Game& g) { g.enter("Parking", "Walker"); }, "111000010"},
        {"the walker leaves", [](Game& g) { g.leave("Parking", "Walker"); }, "111000000"},
        {"the walker comes back", [](Game& g) { g.enter("Parking", "Walker"); }, "111000010"},
        {"on", [](Game& g) { g.call("Parking", "MotoNstel", "EnterBike"); }, "000111101"},
        {"off", [](Game& g) { g.call("Parking", "MotoNstel", "ExitBike"); }, "111000000"},
        {"on without being offered", [](Game& g) { g.call("Parking", "MotoNstel", "EnterBike"); }, "000111101"},
    };
    Game g(motoScene());
    for (const Step& step : steps) {
        step.act(g);
        EXPECT_EQ(shownOf(g, kMotoObjects, std::size(kMotoObjects)), step.shown) << step.what;
    }
    EXPECT_TRUE(g.errors().empty());
}

TEST(MotoNstel, AnUnsetReferenceStopsTheSwapWhereItIsUsed) {
    // The expected string records the order of the swap: the player's three objects are already
    // hidden and MotoPlayer shown when the unset MotoCanvas is reached. MotoCamera, CinemCam and
    // Button_Exit come later and stay hidden, and the part already done is not undone.
    Game g(motoScene("MotoCanvas"));
    g.call("Parking", "MotoNstel", "EnterBike");
    EXPECT_EQ(shownOf(g, kMotoObjects, std::size(kMotoObjects)), "000100000");
    EXPECT_EQ(g.errors(), (Lines{"The field MotoCanvas of MotoNstel has not been assigned (object Parking)"}));
}

// Getting off hides the bike in the middle of its gear-change lock; boarding again finds it
// drivable, and the throttle drives it on.
TEST(MotoNstel, GettingOffDuringAGearChangeLeavesTheBikeDrivable) {
    // The bike-side fields except the exit button all name the Bike object, so ExitBike hides the
    // whole bike together with its controller, and EnterBike shows it again.
    biketest::Scene s(biketest::groundObject() + "," + biketest::bikeObject(std::string(biketest::kKeys) + R"(, "gearSpeeds": [3, 10, 15])") +
                      R"(, {"name": "Parking", "components": [{"type": "MotoNstel", "Player": "Walker",
                          "PlayerCanvas": "Walker", "PlayerCamera": "Walker", "MotoPlayer": "Bike",
                          "MotoCanvas": "Bike", "MotoCamera": "Bike", "CinemCam": "Bike",
                          "Button_Enter": "Walker", "Button_Exit": "Walker"}]},
                         {"name": "Walker", "active": false})");
    Torvenix::TorvenixController& bike = s.bike();
    MotoNstel& boarding = *s.obj("Parking").getComponent<MotoNstel>();
    s.frames(30);
    s.rt.input().pressKey("W");
    int frames = 0;
    // Stops on the first frame in which the gear change has locked the throttle. The cap of 600
    // frames is 10 s at 60 frames a second, so a bike that does not change gear fails the
    // assertion below instead of looping forever.
    while (bike.canAccelerate && frames < 600) {
        s.frames(1);
        ++frames;
    }
    ASSERT_FALSE(bike.canAccelerate) << "no gear change within 10 s";
    // This must come while canAccelerate is still false; with any frames run in between, the lock
    // could end by itself and the test would prove nothing about boarding.
    boarding.ExitBike();
    s.rt.input().releaseKey("W");
    s.frames(60);
    const float parked = bike.transform().position().z;
    boarding.EnterBike();
    // Checked before another frame runs, so it is EnterBike showing the bike that restores the
    // throttle, not the passing of time.
    EXPECT_TRUE(bike.canAccelerate);
    s.rt.input().pressKey("W");
    s.frames(30);
    // Half a second of throttle has to move the bike more than one unit, which shows that it
    // really drives and does not merely report that it can.
    EXPECT_GT(bike.transform().position().z, parked + 1.0f);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(s.errors().empty()) << s.errors().front();
}

// ---- the aeroplane ----

namespace {

// These names give the order of the digits in planeState. Heliccam is addressed through its parent
// because it is a child of Helic and disappears with it.
const char* kPlaneObjects[] = {"Mard", "Mardbuttons", "Mardcamera", "Door", "helnel", "HelicButton", "Helic/Heliccam",
                               "Particl", "Gmpun"};

// Builds the gate, the aeroplane with its flight parts, and the walker Mard. Only Gmpun is written
// as inactive, so the other objects that read as hidden in the first step were hidden by the
// component as the scene started. Landing is an empty object that serves as the point where Mard
// is put down.
std::string planeScene(int trgNumber = 1) {
    return R"([{"name": "Gate", "components": [{"type": "BoxCollider", "isTrigger": true},
        {"type": "Samalot", "trgNumber": )" +
           std::to_string(trgNumber) + R"(, "Helic": "Helic", "Heliccam": "Helic/Heliccam", "Mard": "Mard",
         "Mardbuttons": "Mardbuttons", "Mardcamera": "Mardcamera", "Door": "Door", "helnel": "helnel",
         "HelicButton": "HelicButton", "kardinatfiqsich": "Landing", "Particl": "Particl", "Gmpun": "Gmpun",
         "animPivot": "Mard"}]},
      {"name": "Helic", "tag": "Vehicle", "position": [0, 0, 20], "components": [{"type": "Rigidbody", "useGravity": false},
         {"type": "BoxCollider"}, {"type": "AudioSource", "clip": {"name": "Engine", "length": 2}, "loop": true},
         {"type": "FlightModel"}, {"type": "FlightUserControl"}, {"type": "ControlSurfaceAnimation"},
         {"type": "FlightAudio"}, {"type": "LandingGear"}],
       "children": [{"name": "Heliccam"}]},
      {"name": "Mard", "tag": "dambul", "position": [5, 0, 0], "components": [{"type": "BoxCollider"}, {"type": "Animator"}]},
      {"name": "Mardbuttons"}, {"name": "Mardcamera"}, {"name": "Door"}, {"name": "helnel"},
      {"name": "HelicButton"}, {"name": "Particl"}, {"name": "Gmpun", "active": false},
      {"name": "Landing", "position": [40, 0, 60]}, {"name": "Bystander", "position": [0, 0, -20], "components": [{"type": "BoxCollider"}]}])";
}

// Counting single frames lets a test land exactly one frame before and one frame after a delay
// ends, even when the time scale changes the length of a frame.
void frames(Game& g, int n) {
    for (int i = 0; i < n; ++i) g.frame();
}

// Shown objects, then the flight parts (control surfaces, audio, gear, user control) and the body.
std::string planeState(Game& g) {
    std::string s = shownOf(g, kPlaneObjects, std::size(kPlaneObjects));
    engine::SceneObject* plane = g.object("Helic");
    // Returns before the part lookups below, which need the aeroplane to exist.
    if (!plane) return s + " gone";
    s += ' ';
    for (const char* part : {"ControlSurfaceAnimation", "FlightAudio", "LandingGear", "FlightUserControl"})
        s += plane->getComponent(part)->enabled() ? '1' : '0';
    s += plane->getComponent<engine::Rigidbody>()->isKinematic() ? " held" : " free";
    return s;
}

}  // namespace

TEST(Samalot, ParkedBoardedFlownAndAbandonedInTurn) {
    struct Step {
        const char* what;
        std::function<void(Game&)> act;
        const char* state;  // kPlaneObjects shown, flight parts enabled, body
        float timeScale;
    };
    // The bystander's exit hides the door although the walker set it off, so any exit counts.
    // Boarding takes effect after 0.4 s: nothing has changed at 0.37 s, and all has at 0.42 s.
    // After bailing out, 200 frames of 0.005 s make the 1 s delay; then 85 frames of 0.02333 s
    // give 1.983 s and the 86th passes 2 s, when the aeroplane is destroyed.
    const std::vector<Step> steps = {
        {"parked", [](Game&) {}, "111000000 0001 held", 1.0f},
        {"a bystander comes in", [](Game& g) { g.enter("Gate", "Bystander"); }, "111000000 0001 held", 1.0f},
        {"the walker comes in", [](Game& g) { g.enter("Gate", "Mard"); }, "111100000 0001 held", 1.0f},
        {"the bystander leaves", [](Game& g) { g.leave("Gate", "Bystander"); }, "111000000 0001 held", 1.0f},
        {"the walker comes in again", [](Game& g) { g.enter("Gate", "Mard"); }, "111100000 0001 held", 1.0f},
        {"boarding", [](Game& g) { g.call("Gate", "Samalot", "func3"); }, "111100000 0001 held", 1.0f},
        {"0.37 s later", [](Game& g) { g.run(0.37f); }, "111100000 0001 held", 1.0f},
        {"0.4 s after boarding", [](Game& g) { g.run(0.05f); }, "000111100 1111 free", 1.0f},
        {"nothing", [](Game& g) { g.call("Gate", "Samalot", "func4"); }, "000111100 1111 free", 1.0f},
        {"bail-out", [](Game& g) { g.call("Gate", "Samalot", "func6"); }, "111100011 0000 free", 0.3f},
        // Frames of 1/60 s: 0.005 scaled s each at 0.3, then 0.02333 at 1.4.
        {"0.995 scaled s later", [](Game& g) { frames(g, 199); }, "111100011 0000 free", 0.3f},
        {"1 scaled s after bailing out", [](Game& g) { frames(g, 1); }, "111000011 0000 free", 1.4f},
        {"1.983 scaled s later", [](Game& g) { frames(g, 85); }, "111000011 0000 free", 1.4f},
        {"2 scaled s after abandoning", [](Game& g) { frames(g, 1); }, "111000011 gone", 1.4f},
    };
    Game g(planeScene());
    for (const Step& step : steps) {
        step.act(g);
        EXPECT_EQ(planeState(g), step.state) << step.what;
        EXPECT_FLOAT_EQ(g.rt.time().timeScale(), step.timeScale) << step.what;
    }
    // A hidden door and a destroyed one both read as 0 in the state string, so its destruction is
    // checked separately.
    EXPECT_EQ(g.object("Door"), nullptr);
    EXPECT_EQ(g.part<engine::Animator>("Mard").currentState(), "mutqbacacum");
    EXPECT_TRUE(g.errors().empty()) << g.errors().front();
}

TEST(Samalot, BailingOutPutsTheWalkerAtTheFixedPointAndUntagsTheAeroplane) {
    Game g(planeScene());
    g.call("Gate", "Samalot", "func3");
    // Passes the 0.4 s boarding delay, so that the bail-out starts from flight.
    g.run(0.5f);
    // Moving the aeroplane far away shows that Mard's new place comes from Landing at (40, 0, 60)
    // and not from where the aeroplane is.
    g.object("Helic")->transform().setPosition({0, 300, 900});
    g.call("Gate", "Samalot", "func6");
    EXPECT_EQ(interiortest::str(g.object("Mard")->transform().position()), "(40.000, 0.000, 60.000)");
    EXPECT_EQ(g.object("Helic")->tag(), "Untagged");
}

// Once the door button is gone, the trigger's later contacts skip it without a word.
TEST(Samalot, TheGoneDoorIsSkippedQuietlyByLaterEntriesAndExits) {
    Game g(planeScene());
    g.call("Gate", "Samalot", "func7");
    // The destruction takes effect by the end of a frame; without this the door could still be
    // found below.
    g.frame();
    ASSERT_EQ(g.object("Door"), nullptr);
    g.enter("Gate", "Mard");
    g.leave("Gate", "Mard");
    g.leave("Gate", "Bystander");
    EXPECT_TRUE(g.errors().empty()) << g.errors().front();
}

TEST(Samalot, OnlyTheBoardingTriggerOffersTheDoor) {
    // Only trgNumber 1 offers the door. It is written as active in the scene, so finding it hidden
    // also shows that the other numbers hide it at the start.
    for (int number : {0, 2, -1}) {
        Game g(planeScene(number));
        g.enter("Gate", "Mard");
        EXPECT_FALSE(g.object("Door")->activeSelf()) << number;
    }
}

// ---- the water ----

TEST(Swimming, TheWalkerSwimsWithMutedStepsWhileInside) {
    Game g(R"([{"name": "Pond", "components": [{"type": "BoxCollider", "isTrigger": true},
                 {"type": "Swimming", "animPivot": "Mard"}]},
               {"name": "Mard", "tag": "dambul", "components": [{"type": "BoxCollider"}, {"type": "WalkerCharacter"},
                 {"type": "Animator"}]},
               {"name": "Dog", "tag": "Animal", "components": [{"type": "BoxCollider"}]}])");
    WalkerCharacter& walker = g.part<WalkerCharacter>("Mard");
    engine::Animator& animator = g.part<engine::Animator>("Mard");
    struct Step {
        const char* what;
        std::function<void(Game&)> act;
        bool footsteps;
        bool swimming;
    };
    // The dog's two rows bracket the walker's entry: its arrival starts nothing, and its leaving
    // while the walker is still inside does not end the swim. Footsteps and the "Swiming"
    // parameter change together, in opposite directions.
    const std::vector<Step> steps = {
        {"on the shore", [](Game&) {}, true, false},
        {"a dog jumps in", [](Game& g) { g.enter("Pond", "Dog"); }, true, false},
        {"the walker goes in", [](Game& g) { g.enter("Pond", "Mard"); }, false, true},
        {"the dog gets out", [](Game& g) { g.leave("Pond", "Dog"); }, false, true},
        {"the walker gets out", [](Game& g) { g.leave("Pond", "Mard"); }, true, false},
    };
    for (const Step& step : steps) {
        step.act(g);
        EXPECT_EQ(walker.footsteps, step.footsteps) << step.what;
        EXPECT_EQ(animator.getBool("Swiming"), step.swimming) << step.what;
    }
    EXPECT_TRUE(g.errors().empty());
}

TEST(Swimming, ACharacterWithoutAWalkerIsNamedAndLeftAsItIs) {
    Game g(R"([{"name": "Pond", "components": [{"type": "BoxCollider", "isTrigger": true},
                 {"type": "Swimming", "animPivot": "Mard"}]},
               {"name": "Mard", "tag": "dambul", "components": [{"type": "BoxCollider"}, {"type": "Animator"}]}])");
    // The walker is looked up before the animator is touched, so the failed lookup leaves
    // "Swiming" false and reports a single line that names the field.
    g.enter("Pond", "Mard");
    EXPECT_FALSE(g.part<engine::Animator>("Mard").getBool("Swiming"));
    EXPECT_EQ(g.errors(), (Lines{"The object in field animPivot of Swimming has no WalkerCharacter (object Pond)"}));
}
