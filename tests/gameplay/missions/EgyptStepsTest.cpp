/*
 * Walks the chain through its steps and checks how each one reacts to entries, hooks and missing
 * parts. The step number `hamar` selects what an entry does, and most entries then move the
 * trigger and raise the step. Some steps only go on when a hook or bound operation is called. The
 * main test plays the whole walk in one game, so each move starts from the state the previous ones
 * left. The others set `hamar` directly to reach a step without walking there, which leaves the
 * rest of the scene as it was at the start.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/Prefs.h"
#include "gameplay/missions/EgyptMissions.h"
#include "packages/waypoint/WaypointHud.h"
#include "tests/gameplay/missions/EgyptFixture.h"

using namespace egypttest;
using Lines = std::vector<std::string>;

namespace {

// These helpers build lines with the same keys and number format as the snapshot. Position and yaw
// have separate keys, so a move that keeps the trigger's yaw lists no `facing` line.
std::string trig(float x, float y, float z) { return kv("trigger", at(x, y, z)); }
std::string facing(float degrees) { return kv("trigger rotation", yaw(degrees)); }
std::string step(int n) { return kv("hamar", std::to_string(n)); }
// This is the value in the preferences, which a later load reads; "GameSave=" lines are about the
// chain's own field. A move that stores a checkpoint changes both.
std::string stored(int gameSaves) { return kv("pref GameSaves", std::to_string(gameSaves)); }

// One move of the walk and everything it changes. Moves: "enter" (the player character enters the
// trigger), "stranger" (another collider enters), "call OP" (a bound operation or a monster's
// hook), "hide PATH" (what a scene binding does after a press).
struct Move {
    // The verb and its argument are separated by exactly one space, and the rest of the text is
    // taken as the operation name or object path.
    std::string what;
    // The list must be complete, but its order is free. An empty list states that the move changes
    // nothing visible.
    Lines changes;
};

// The rows build on each other, so adding, removing or reordering one can change what later rows
// must list. ItemButton, for example, is hidden after each press; without that, the entry at step
// 7 would not report "ItemButton=shown". Steps 8, 9 and 29 do not advance on entry: KarqMission,
// depi_Nature and TimeLine_CobraFunc move them on. The entry at step 23 switches the trigger's box
// off, and GreenMonster_Door_Open_Func switches it on again for step 24.
const std::vector<Move> kWalk = {
    {"stranger", {}},
    {"enter", {"Music volume=0.099", "TimeLineDialog=shown", "invoking MusicVol=yes",
               trig(-32.68f, 2.079999f, 22.80999f), step(1)}},
    {"enter", {trig(-32.95f, 10.279f, 22.79f), step(2)}},
    {"enter", {trig(-51.03f, 0.79f, 14.47f), step(3)}},
    {"enter", {trig(-73.65f, 2.07999f, 33.88999f), step(4)}},
    {"enter", {"Action_Music2 playing=yes", "Action_Music2=shown", "Music playing=no", "Music=hidden",
               trig(-178.99f, 8.06f, 23.52f), step(5)}},
    {"enter", {"Action_Music2 playing=no", "Action_Music2=hidden", "Music playing=yes", "Music volume=0.140",
               "Music=shown", trig(-25.799f, 2.109f, 37.189f), step(6)}},
    {"enter", {"ItemButton=shown", step(7)}},
    {"hide ItemButton", {"ItemButton=hidden"}},
    {"call ItemsTrue", {"Item1=shown", "itemTiv=1", trig(-25.799f, 2.10999f, 52.8199f)}},
    {"enter", {"ItemButton=shown", step(8)}},
    {"hide ItemButton", {"ItemButton=hidden"}},
    {"call ItemsTrue", {"GameSave=1", "Item2=shown", "ItemInfo=hidden", "TimeLineDoor=shown", "itemTiv=2", stored(1)}},
    {"call ItemsTrue", {}},
    {"enter", {}},  // step 8 waits for the claw monster
    {"call KarqMission",
     {"Kin parent=Seat", kv("Kin local position", at(-0.19699f, 0.296f, 0.18199f)),
      kv("Kin rotation", turned(14.603f, 35.0f, 7.59f)), "Kin state=Sitting (1)", "Txa parent=Seat",
      kv("Txa local position", at(-0.199115f, 0.36443f, 1.86f)), kv("Txa rotation", turned(-4.879f, 101.532f, 4.108f)),
      "Txa state=Sitting (1)", trig(-2.052f, 2.0799f, 29.17f), "marker 1=shown", "marker 0=hidden",
      "Nature_Music=shown", "Nature_Music playing=yes", step(9)}},
    {"enter", {}},  // step 9 waits for depi_Nature
    {"call depi_Nature", {trig(-23.1599f, 2.33999f, -37.5f), kv("box size", at(6, 1, 1)), "marker 1=hidden",
                          "marker 0=shown", step(10)}},
    {"enter", {"timescale=0.000", "TutorHorse=shown", trig(-42.83f, 8.14999f, -90.61f), facing(33.88f), step(11)}},
    {"call TimeScaleNorm", {"timescale=1.000"}},
    {"enter", {"TimeLine_Nature_Dialog=shown", trig(-117.0999f, 7.869f, -104.91f), facing(82.45f), step(12)}},
    {"enter", {trig(-187.55f, 6.9299f, -143.94f), facing(41.9f), step(13)}},
    {"enter", {trig(-268.2f, 9.26f, -179.58f), facing(82.526f), step(14)}},
    {"enter", {trig(-358.5f, 5.94f, -173.1f), facing(105.9f), step(15)}},
    {"enter", {trig(-397.769f, 5.119f, -131.14f), facing(167.469f), step(16)}},
    {"enter", {trig(-370.549f, 2.3399f, -60.0999f), facing(178.308f), step(17)}},
    {"enter", {trig(-372.299f, 2.2999f, 76.099f), step(18)}},  // same yaw as step 16
    {"enter", {trig(-323.26f, 3.2f, 129.4799f), facing(250.125f), step(19)}},
    {"enter", {"fog drift=yes", trig(-260.649f, 9.47999f, 191.169f), facing(210.294f), step(20)}},
    {"stranger", {}},
    {"enter", {"Action_Music2=shown", "Action_Music2 playing=yes", "Music=hidden", "Music playing=no",
               "TimeLine_Nature_Monstor=shown", "Horse raised=1", "HorseCalled=shown", "HorseTev=hidden",
               kv("shoulder", at(0.5f, 0, 0)), trig(-243.46f, 4.929f, 264.64f), facing(181.064f), step(21),
               "ad load interstitial"}},
    {"enter", {trig(-240.889f, 6.3099f, 311.959f), step(22)}},
    {"enter", {trig(-210.279f, 5.84f, 315.089f), step(23)}},
    {"enter", {"box enabled=no", "marker 0=hidden", "TimeLine_Green_BigMonstor=shown", trig(-206.99f, 4.75f, 295.98f),
               step(24)}},
    {"call GreenMonster_Door_Open_Func",
     {kv("door 2 wing 0 rotation", yaw(-109.796f)), kv("door 2 wing 1 rotation", yaw(108.464f)), "box enabled=yes",
      kv("box size", at(1, 1, 1)), trig(-207.27f, 4.709f, 292.98f), "marker 0=shown"}},
    {"enter", {"pref LoadingScene=2", "LoadScene=shown", "invoking LoadScenes2=yes", step(25), "ad load interstitial"}},
    {"hide LoadScene", {"LoadScene=hidden"}},
    {"enter", {"TimeLine_Horse_Flye=shown", trig(-302.49f, 28.95f, 53.25f), step(26)}},
    {"enter", {trig(-312.3999f, 28.95f, 53.82f), step(27)}},
    {"enter", {"LoadScene=shown", "invoking LoadScenes=yes", "GameSave=3", stored(3), step(28)}},
    {"hide LoadScene", {"LoadScene=hidden"}},
    {"enter", {kv("box size", at(28.96f, 28.12f, 53.2f)), "GameSave=5", stored(5), trig(72.3f, 2.31999f, 19.7f),
               step(29)}},
    {"enter", {"TimeLine_Pirate=shown", "Nature_Music=hidden", "Nature_Music playing=no", "Action_Music=shown",
               "Action_Music playing=yes", kv("DirectionLight rotation", turned(-4.3f, 52.1f, 1.0f)),
               kv("box size", at(1, 1, 1)), trig(88.318f, 10.7399f, 17.809f)}},
    {"enter", {}},  // step 29 again: the same actions, nothing new to see
    {"call TimeLine_CobraFunc",
     {"TimeLine_Cobra=shown", "NavDoor_1/A=shown", "NavDoor_1/B=shown", "NavDoor_2/A=shown", "NavDoor_2/B=shown",
      "Action_Music=hidden", "Action_Music playing=no", "Action_Music2 volume=0.200", trig(88.318f, 5.655f, 17.80999f),
      step(30), "TutorDoor=shown"}},
    {"enter", {trig(88.318f, 10.89f, 17.8099f), step(31)}},
    {"enter", {trig(-106.15f, 60.3899f, -148.3399f), step(32)}},
    {"enter", {"LoadScene=shown", "invoking LoadScenes5=yes", "GameSave=6", stored(6), step(33)}},
    {"enter", {}},  // the end of the chain
};

// Both prefixes are five characters long, hence substr(5). The function has to return void because
// FAIL() returns from it; an unknown move is therefore reported as a failure, but the walk still
// carries on with the next row.
void perform(EgyptGame& g, const std::string& what) {
    if (what == "enter") g.enter();
    else if (what == "stranger") g.strangerEnters();
    else if (what.starts_with("call ")) g.call(what.substr(5));
    else if (what.starts_with("hide ")) g.object(what.substr(5))->setActive(false);
    else FAIL() << "unknown move " << what;
}


}  // namespace

// A single game serves the whole table. When several moves fail, look at the first one, since the
// later ones may only be following from the state it left.
TEST(EgyptSteps, TheChainWalksFromTheFirstStepToItsEnd) {
    EgyptGame g;
    g.frame();
    for (std::size_t i = 0; i < kWalk.size(); ++i) {
        const Move& m = kWalk[i];
        // Read before the move, because the move may change the step; the failure message should
        // name the step the move started from.
        int from = g.chain().hamar;
        EXPECT_EQ(g.changesOf([&] { perform(g, m.what); }), sorted(m.changes))
            << "move " << i << ": " << m.what << " at step " << from;
    }
    EXPECT_TRUE(g.errors().empty());
}

TEST(EgyptSteps, StepsWithoutARowIgnoreTheEntry) {
    // 8 and 9 wait for a hook, 33 is the end of the chain, and the rest lie outside its range. The
    // two integer limits make sure that finding a step's row copes with any int, including values
    // where adding or subtracting one would overflow.
    for (int s : {8, 9, 33, 34, -1, 1000, INT_MIN, INT_MAX}) {
        EgyptGame g;
        g.frame();
        // Set outside changesOf, so the jump itself is not reported as a change.
        g.chain().hamar = s;
        EXPECT_EQ(g.changesOf([&] { g.enter(); }), Lines{}) << "step " << s;
    }
}

TEST(EgyptSteps, OnlyThePlayerCharacterRunsAStep) {
    EgyptGame g;
    g.frame();
    // One game is enough for all the steps, because a correct run changes nothing between them. It
    // covers every step with a row as well as 33, the end.
    for (int s = 0; s <= 33; ++s) {
        g.chain().hamar = s;
        EXPECT_EQ(g.changesOf([&] { g.strangerEnters(); }), Lines{}) << "step " << s;
    }
}

TEST(EgyptSteps, TheWayIntoTheNatureOpensOnlyFromStepNine) {
    EgyptGame g;
    g.frame();
    for (int s = 0; s <= 33; ++s) {
        // Step 9 is the one place where depi_Nature acts, and the walk above checks its effect
        // there.
        if (s == 9) continue;
        g.chain().hamar = s;
        EXPECT_EQ(g.changesOf([&] { g.call("depi_Nature"); }), Lines{}) << "step " << s;
    }
}

TEST(EgyptSteps, TheHorseTutorialHoldsTheGameUntilTheTimeScaleIsNormalAgain) {
    // Each of the three operations has to bring the time scale back to 1 by itself, so each gets a
    // fresh game that is held again.
    for (const char* release : {"TimeScaleNorm", "RestartGame", "MainMenu"}) {
        EgyptGame g;
        g.frame();
        g.chain().hamar = 0;
        g.enter();  // MusicVol is due 11 s later
        g.chain().hamar = 10;
        g.enter();
        // This is well past the 11 s after which MusicVol would be due. It is still pending
        // because delayed calls run on scaled time, which does not move at time scale 0.
        g.run(20.0f);
        EXPECT_EQ(g.rt.time().timeScale(), 0.0f);
        EXPECT_TRUE(g.chain().isInvoking("MusicVol")) << "delayed calls stand still meanwhile";
        g.call(release);
        EXPECT_EQ(g.rt.time().timeScale(), 1.0f) << release;
    }
}

// A reference missing on the way stops the entry: the step stays, and once the scene has the
// object again the next entry runs the same row.
TEST(EgyptSteps, AMissingReferenceStopsTheEntryAndTheRowRunsAgain) {
    // The pointer to member lets one loop clear and refill different fields. `field` has to match
    // the member's name, since it is compared with the logged text.
    struct Case {
        int step;
        const char* field;
        engine::Handle<engine::SceneObject> EgyptMissions::*member;
    };
    // The cases are spread from the first step to the last one with a row. LoadScene appears twice
    // because steps 24 and 32 both show that object and each must check it.
    for (const Case& c : {Case{0, "TimeLineDialog", &EgyptMissions::TimeLineDialog},
                          Case{6, "ItemButton", &EgyptMissions::ItemButton},
                          Case{11, "TimeLine_Nature_Dialog", &EgyptMissions::TimeLine_Nature_Dialog},
                          Case{20, "HorseTev", &EgyptMissions::HorseTev},
                          Case{24, "LoadScene", &EgyptMissions::LoadScene},
                          Case{29, "DirectionLight", &EgyptMissions::DirectionLight},
                          Case{32, "LoadScene", &EgyptMissions::LoadScene}}) {
        EgyptGame g;
        g.frame();
        EgyptMissions& chain = g.chain();
        chain.hamar = c.step;
        // The handle is copied before the field is cleared; it is the only way back to the object
        // for the second entry.
        engine::Handle<engine::SceneObject> kept = chain.*c.member;
        chain.*c.member = nullptr;
        engine::Vector3 before = chain.transform().position();
        g.enter();
        // Step and trigger position are both checked, because a row that had changed either before
        // stopping could not be repeated by the next entry.
        EXPECT_EQ(chain.hamar, c.step) << c.field;
        EXPECT_EQ(at(chain.transform().position()), at(before)) << c.field;
        EXPECT_EQ(g.errors(), Lines{"The field " + std::string(c.field) +
                                    " of EgyptMissions has not been assigned (object Chain)"});
        chain.*c.member = kept;
        // Only some change is required here, not a particular list, because changes made before
        // the stop are not reported a second time.
        EXPECT_NE(g.changesOf([&] { g.enter(); }), Lines{}) << c.field << ": the row runs once the object is back";
        // The one error is from the first entry, so the repeated one has logged nothing.
        EXPECT_EQ(g.errors().size(), 1u);
    }
}

TEST(EgyptSteps, WithoutTheHorseEventStepTwentyStopsBeforeTheRaise) {
    EgyptGame g;
    g.frame();
    g.chain().hamar = 20;
    // Compared with the full row in the walk, this shows the order inside the step: music and
    // timeline come before the raise, while HorseCalled, HorseTev, the shoulder offset, the
    // trigger, the step and the ad request come after it.
    g.chain().Horse = nullptr;
    // The changes before the raise stay made; the step, the trigger and the ad request wait.
    EXPECT_EQ(g.changesOf([&] { g.enter(); }),
              sorted({"Action_Music2=shown", "Action_Music2 playing=yes", "Music=hidden", "Music playing=no",
                      "TimeLine_Nature_Monstor=shown"}));
    EXPECT_EQ(g.errors(), Lines{"The field Horse of EgyptMissions has not been assigned (object Chain)"});
}

// The way into the nature sends the trigger on first and resizes its box after; without a box on
// the chain's object it stops there, and the step stays 9 with the markers as they were.
TEST(EgyptSteps, TheWayIntoTheNatureWithoutATriggerBoxStopsAfterMovingTheTrigger) {
    EgyptGame g;
    g.frame();
    g.rt.destroy(*g.chain().object().getComponent<engine::BoxCollider>());
    // A frame runs after the destroy call so that the component is really gone; the assertion
    // below confirms it before the test relies on it.
    g.frame();
    ASSERT_EQ(g.chain().object().getComponent<engine::BoxCollider>(), nullptr);
    g.chain().hamar = 9;
    // The markers are set to the opposite of what depi_Nature leaves behind, which is 0 shown and
    // 1 hidden. If the operation reached them, both checks below would fail.
    WaypointHud::current(g.rt)->setHidden(0, true);
    WaypointHud::current(g.rt)->setHidden(1, false);
    g.call("depi_Nature");
    EXPECT_EQ(at(g.chain().transform().position()), at(-23.1599f, 2.33999f, -37.5f));
    // With the step still 9, a further call of depi_Nature would be accepted again, as that is the
    // step it acts on.
    EXPECT_EQ(g.chain().hamar, 9);
    EXPECT_TRUE(WaypointHud::current(g.rt)->isHidden(0));
    EXPECT_FALSE(WaypointHud::current(g.rt)->isHidden(1));
    EXPECT_EQ(g.errors(), Lines{"The object of EgyptMissions has no BoxCollider (object Chain)"});
}
