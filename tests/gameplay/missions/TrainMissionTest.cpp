/*
 * Runs a station scene holding three copies of TrainMission, one each for the coal place, the
 * boarding point and the arrival. The copies work on one shared record of coal count, wolf count,
 * wolf lock and current instance, so what one copy counts opens the way at another. Three coal
 * loads and five wolves make boarding available, and the train entering the arrival stores the
 * journey and requests the next scene. The record outlives a scene and is cleared when a copy
 * starts, so tests must let the opening frame pass before counting. Frames here are 1/60 s long.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/Timeline.h"
#include "engine/runtime/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "gameplay/missions/TrainMission.h"
#include "tests/gameplay/actors/MonsterScene.h"
#include "packages/creature/TriggerEvent.h"
#include "shell/startup/TapToContinue.h"

using namespace engine;

namespace {

// References every copy shares; each copy adds its role.
constexpr const char* kCommon = R"("Acux": "Coal", "AcuxPicture": "Canvas/AcuxPicture", "AcuxText": "Canvas/AcuxText",
   "Wolf_TverText": "Canvas/WolfText", "Poezd": "Train", "PoezdEnter_TimeLine": "BoardingTimeline",
   "MissionTarget": "MissionTarget", "Health": "Health", "PlayerGlobal": "Player")";

// Wolves of the station, standing far off: each dies of ten robot shots, as in the game.
constexpr int kWolves = 7;
std::string wolves() {
    monstertest::MonsterSpec wolf;
    wolf.z = 60.0f;
    wolf.speed = 0.0f;
    wolf.withKit = false;
    wolf.extra = R"(, "StartWolfMission": true)";
    // One shot serves for all the wolves, since each hit is only an event sent with its collider.
    std::string out = R"({"name": "Shot", "tag": "Bomb", "components": [{"type": "SphereCollider", "isTrigger": true}]})";
    // Seven wolves, two more than the mission counts, so deaths beyond the limit of five can be
    // played too.
    for (int i = 1; i <= kWolves; ++i) out += ",\n  " + monstertest::monsterObject(wolf, "Wolf" + std::to_string(i));
    // Ends in a comma because the text goes in front of the Player entry. Without wolves an empty
    // string is inserted there and the list stays valid.
    return out + ",\n";
}

// The three copies differ in a few fields: acuxButtontiv is 1 at Boarding, MissionFinish is 1 at
// Arrival, and only CoalPlace has an AcuxTransform. Arrival has to stay last, because the copy
// created last becomes the shared instance that the wolves report to.
std::string stationScene(bool withWolves) {
    // Held as a std::string so that it can be joined to the raw literals with +; two character
    // pointers cannot be added.
    std::string common = kCommon;
    return R"({"objects": [
  )" + (withWolves ? wolves() : std::string()) + R"(
  {"name": "Player", "tag": "Animal", "position": [4, 0.5, -2], "components": [{"type": "SphereCollider"}]},
  {"name": "Train", "tag": "Poezd", "components": [{"type": "Animator"}, {"type": "BoxCollider"}]},
  {"name": "Stranger", "components": [{"type": "SphereCollider"}]},
  {"name": "Canvas", "children": [
     {"name": "AcuxButton", "active": false},
     {"name": "PoezdButton", "active": false},
     {"name": "AcuxPicture", "active": false},
     {"name": "AcuxText", "components": [{"type": "Text", "text": "0/3"}]},
     {"name": "WolfText", "components": [{"type": "Text", "text": "0/5"}]}]},
  {"name": "Coal", "active": false},
  {"name": "MissionTarget"},
  {"name": "BoardingTimeline", "active": false},
  {"name": "FinishCanvas", "components": [{"type": "Canvas", "enabled": false}]},
  {"name": "FinishTimeline", "components": [{"type": "Timeline", "playOnAwake": false, "duration": 5}]},
  {"name": "Health", "active": false, "components": [
     {"type": "SphereCollider", "enabled": false, "isTrigger": true},
     {"type": "TriggerEvent", "enabled": false, "triggerTag": "Animal"}]},
  {"name": "CoalPlace", "position": [-70.37, 5.07, 35.161], "components": [{"type": "TrainMission", )" +
           common + R"(, "AcuxButton": "Canvas/AcuxButton", "AcuxTransform": "CoalPlace"}]},
  {"name": "Boarding", "components": [{"type": "TrainMission", )" +
           common + R"(, "acuxButtontiv": 1, "PoezdButton": "Canvas/PoezdButton"}]},
  {"name": "Arrival", "components": [{"type": "TrainMission", )" +
           common + R"(, "MissionFinish": 1, "CanvasBuy": "FinishCanvas", "TimeLineFinish": "FinishTimeline"}]}
]})";
}

// Continue starts hidden, so seeing it shown later means the menu found the stored journey.
constexpr const char* kMenu = R"({"objects": [
  {"name": "Menu", "components": [{"type": "TapToContinue", "StartGame": "StartGame", "Continue": "Continue"}]},
  {"name": "StartGame"}, {"name": "Continue", "active": false}]})";

// Scenes are numbered in the order they are added below, and this is the fifth. Adding one earlier
// in the list shifts this index and the 0, 1, 2 and 3 used in the tests.
constexpr int kStation = 4;

// A build shaped like the demo's around the station: index 0 the start, 1 a start menu (the scene
// the arrival opens), 3 the restart, 4 the station. The station is open and has run one frame.
class Station : public ::testing::Test {
protected:
    Runtime rt;
    // Takes its log from rt and therefore has to follow it.
    LogCapture capture{rt.log()};

    explicit Station(bool withWolves = false) {
        rt.content().addScene("Start", R"({"objects": []})");
        rt.content().addScene("Loading", kMenu);
        rt.content().addScene("Other", R"({"objects": []})");
        rt.content().addScene("Again", R"({"objects": []})");
        rt.content().addScene("DemoModelSteamTrainsAndStations", stationScene(withWolves));
        open();
    }

    // Also called by tests that come back to the station. The frame at the end lets the copies
    // start, which clears the shared progress.
    void open() {
        rt.scenes().loadScene(kStation);
        rt.scenes().processRequests();
        frame();
    }
    void frame() { rt.advance(1.0f / 60.0f); }
    void seconds(double s) {
        // Adding 0.5 rounds to the nearest frame, so a product such as 2.1 * 60 that lands
        // slightly under 126 is not cut to 125. A wait of 0 runs no frame.
        const int frames = static_cast<int>(s * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) frame();
    }

    // "Root" or "Root/Child/..." in the open scene.
    SceneObject& object(const std::string& path) {
        // Without a slash, find gives npos and the substring is the whole path, so the root itself
        // is returned. If a matching root lacks the child, the search goes on to later roots of
        // the same name before it throws.
        const std::size_t slash = path.find('/');
        const std::string rootName = path.substr(0, slash);
        for (SceneObject* root : rt.rootObjects(rt.scenes().activeSceneId())) {
            if (root->name() != rootName) continue;
            if (slash == std::string::npos) return *root;
            if (Transform* t = root->transform().find(path.substr(slash + 1))) return t->object();
        }
        throw std::runtime_error("no object " + path);
    }
    TrainMission& mission(const char* name) { return *object(name).getComponent<TrainMission>(); }
    // Goes through the runtime at each call, so it also works between scenes, when no copy exists.
    TrainMission::Shared& progress() { return TrainMission::shared(rt); }
    std::string text(const char* path) { return object(path).getComponent<Text>()->text(); }
    bool shown(const char* path) { return object(path).activeSelf(); }
    Vector3 at(const char* path) { return object(path).transform().position(); }

    void enter(const char* trigger, const char* who) {
        rt.dispatchTriggerEnter(object(trigger), *object(who).getComponent<Collider>());
    }
    void leave(const char* trigger, const char* who) {
        rt.dispatchTriggerExit(object(trigger), *object(who).getComponent<Collider>());
    }
    // The next wolf of the scene dies of ten shots; it reports to the train mission and releases
    // the lock itself (scenes with wolves only).
    void wolfDies() {
        // A fatal assertion leaves only this helper; the test that called it carries on.
        ASSERT_LT(wolvesShot_, kWolves);
        SceneObject& wolf = object("Wolf" + std::to_string(++wolvesShot_));
        Collider& shot = *object("Shot").getComponent<Collider>();
        for (int i = 0; i < 10; ++i) rt.dispatchTriggerEnter(wolf, shot);
    }
    // Reports deaths without any wolf and frees the lock after each one, so all n reports reach
    // the counter with no waiting. The lock is free again when it returns.
    void countWolves(int n) {
        for (int i = 0; i < n; ++i) {
            progress().instance->WolfQanak();
            progress().instance->WolfUnlock();
        }
    }
    void takeCoal(int n) {
        // Calls the button's action directly, so loads can be taken while the button or the coal
        // place is hidden.
        for (int i = 0; i < n; ++i) mission("CoalPlace").AcuxTake();
    }

private:
    int wolvesShot_ = 0;
};

// The station with its wolves.
class WolfStation : public Station {
protected:
    WolfStation() : Station(true) {}
};

void expectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// What the coal counter and the places show after each press.
struct CoalRow {
    int presses;
    const char* text;
    bool buttonShown;  // the coal button, shown before the presses, is still shown
    bool placeShown;
    Vector3 place;
    Vector3 target;
};

// Repeats the position of CoalPlace in the scene text; the two have to change together.
const Vector3 kFirstPlace{-70.37f, 5.07f, 35.161f};
const Vector3 kSecondPlace{81.69f, 7.081f, 58.774f};
const Vector3 kThirdPlace{-30.425f, 1.615f, 7.721f};
const Vector3 kPlatform{107.24f, 0.9f, -7.83f};

class CoalLoads : public Station, public ::testing::WithParamInterface<CoalRow> {};

}  // namespace

TEST_P(CoalLoads, EachPressFollowsTheTable) {
    const CoalRow& row = GetParam();
    // Nobody has entered the trigger here, so the button is raised by hand to see which press
    // takes it down.
    object("Canvas/AcuxButton").setActive(true);
    takeCoal(row.presses);
    EXPECT_EQ(text("Canvas/AcuxText"), row.text);
    EXPECT_EQ(progress().acuxtiv, row.presses);
    EXPECT_TRUE(shown("Coal"));
    EXPECT_TRUE(shown("Canvas/AcuxPicture"));
    EXPECT_EQ(shown("Canvas/AcuxButton"), row.buttonShown);
    EXPECT_EQ(shown("CoalPlace"), row.placeShown);
    expectNear(at("CoalPlace"), row.place);
    // For the first two loads the target goes wherever the coal place goes. At the third they
    // part: the place is hidden where it stands and the target goes to the platform.
    expectNear(at("MissionTarget"), row.target);
    EXPECT_TRUE(capture.entries().empty());
}

INSTANTIATE_TEST_SUITE_P(TrainMission, CoalLoads,
                         ::testing::Values(CoalRow{1, "1/3", true, true, kSecondPlace, kSecondPlace},
                                           CoalRow{2, "2/3", true, true, kThirdPlace, kThirdPlace},
                                           CoalRow{3, "3/3", false, false, kThirdPlace, kPlatform}));

TEST_F(Station, TheCoalHeapShowsAtTheFirstLoadOnly) {
    takeCoal(1);
    // Hidden by hand, so either later load showing it again would be noticed.
    object("Coal").setActive(false);
    takeCoal(2);
    EXPECT_FALSE(shown("Coal"));
    EXPECT_EQ(text("Canvas/AcuxText"), "3/3");
}

TEST_F(Station, AFourthPressChangesNothing) {
    takeCoal(3);
    // The picture and the target are put into states no load would leave behind; a fourth press
    // that did anything would undo them.
    object("Canvas/AcuxPicture").setActive(false);
    object("MissionTarget").transform().setPosition({1, 2, 3});
    takeCoal(1);
    EXPECT_FALSE(shown("Canvas/AcuxPicture"));
    expectNear(at("MissionTarget"), {1, 2, 3});
    EXPECT_EQ(progress().acuxtiv, 3);
}

TEST_F(Station, WithoutACoalPlaceTheFirstLoadsSkipItAndTheLastStopsWithAnError) {
    TrainMission& coal = mission("CoalPlace");
    // Loads one and two treat the coal place as optional and still move the target. The third
    // needs it: the text is already "3/3" when the load stops, while the count and the target stay
    // as the second load left them.
    coal.AcuxTransform.reset();
    takeCoal(2);
    EXPECT_TRUE(capture.entries().empty());
    expectNear(at("CoalPlace"), kFirstPlace);
    expectNear(at("MissionTarget"), kThirdPlace);
    takeCoal(1);
    ASSERT_EQ(capture.entries().size(), 1u);
    EXPECT_NE(capture.entries()[0].text.find("AcuxTransform"), std::string::npos);
    EXPECT_EQ(text("Canvas/AcuxText"), "3/3");
    EXPECT_EQ(progress().acuxtiv, 2) << "the load is counted only once its changes are made";
    expectNear(at("MissionTarget"), kThirdPlace);
}

TEST_F(Station, ACoalLoadStopsAtAMissingCounter) {
    mission("CoalPlace").AcuxText.reset();
    takeCoal(1);
    ASSERT_EQ(capture.entries().size(), 1u);
    EXPECT_NE(capture.entries()[0].text.find("AcuxText"), std::string::npos);
    EXPECT_EQ(progress().acuxtiv, 0);
    // The scene gives the target no position, so it still stands at the origin: the load stopped
    // before moving it.
    expectNear(at("MissionTarget"), {0, 0, 0});
}

TEST_F(Station, MissTransShowsTheCoalPlaceAndPointsAtTheTrack) {
    object("CoalPlace").setActive(false);
    // Only the CoalPlace copy has this reference in the scene, so the Boarding copy is given one
    // here.
    mission("Boarding").AcuxTransform = &object("CoalPlace");
    mission("Boarding").MissTrans();
    EXPECT_TRUE(shown("CoalPlace"));
    expectNear(at("MissionTarget"), kFirstPlace);
    // Moves the target away, so the second call has something visible to do.
    object("MissionTarget").transform().setPosition({0, 0, 0});
    object("CoalPlace").setActive(false);
    mission("Arrival").MissTrans();  // no coal place: only the target moves
    expectNear(at("MissionTarget"), kFirstPlace);
    EXPECT_FALSE(shown("CoalPlace"));
    EXPECT_TRUE(capture.entries().empty());
}

TEST_F(Station, TheCoalButtonShowsOnlyWhileThePlayerStandsInTheCoalTrigger) {
    enter("CoalPlace", "Stranger");
    EXPECT_FALSE(shown("Canvas/AcuxButton"));
    enter("CoalPlace", "Player");
    // The player passes because of its "Animal" tag; Stranger has no tag at all.
    EXPECT_TRUE(shown("Canvas/AcuxButton"));
    leave("CoalPlace", "Stranger");
    EXPECT_TRUE(shown("Canvas/AcuxButton"));
    leave("CoalPlace", "Player");
    EXPECT_FALSE(shown("Canvas/AcuxButton"));
}

TEST_F(WolfStation, TheLastCopyCreatedIsTheInstanceTheWolvesReport) {
    EXPECT_EQ(progress().instance.get(), &mission("Arrival"));
    // Gives this copy a text of its own, so the label that changes tells which copy took the
    // report.
    mission("Arrival").Wolf_TverText = object("Canvas/AcuxText").getComponent<Text>();
    wolfDies();
    EXPECT_EQ(text("Canvas/AcuxText"), "1/5");
    EXPECT_EQ(text("Canvas/WolfText"), "0/5");
}

// Deaths as (seconds after the previous one); the counter afterwards.
struct WolfRun {
    // Each wait comes before its death. {0, 1.0, 1.5} puts deaths at 0, 1.0 and 2.5 s.
    std::vector<double> gaps;
    const char* text;
    int counted;
};

class WolfDeaths : public WolfStation, public ::testing::WithParamInterface<WolfRun> {};

TEST_P(WolfDeaths, CountOnlyWhileTheLockIsFree) {
    for (double gap : GetParam().gaps) {
        seconds(gap);
        wolfDies();
    }
    EXPECT_EQ(text("Canvas/WolfText"), GetParam().text);
    // In {0, 1.0, 1.5} the death at 1.0 s finds the lock set and is lost, and the one at 2.5 s
    // counts, giving 2. A death that was ignored thus does not keep the lock past the first wolf's
    // release.
    EXPECT_EQ(progress().WolfTiv, GetParam().counted);
    EXPECT_EQ(progress().WolfTiv_UNLOCK, 1) << "every death sets the lock";
    EXPECT_EQ(capture.lines(LogLevel::Error), std::vector<std::string>{});
}

// Gaps of 2.1 s are long enough for the lock to be released and a gap of 1.0 s is not. The last
// row has seven deaths, all with the lock free, and still ends at five.
INSTANTIATE_TEST_SUITE_P(TrainMission, WolfDeaths,
                         ::testing::Values(WolfRun{{0}, "1/5", 1}, WolfRun{{0, 1.0}, "1/5", 1},
                                           WolfRun{{0, 1.0, 1.5}, "2/5", 2}, WolfRun{{0, 2.1}, "2/5", 2},
                                           WolfRun{{0, 2.1, 2.1, 2.1, 2.1}, "5/5", 5},
                                           WolfRun{{0, 2.1, 2.1, 2.1, 2.1, 2.1, 2.1}, "5/5", 5}));

TEST_F(WolfStation, TheLockHoldsWhileTheGameIsStopped) {
    wolfDies();
    rt.time().setTimeScale(0.0f);
    // Five seconds of frames at scale 0 do not release the lock, so its wait follows game time and
    // not the frames that pass.
    seconds(5);
    wolfDies();
    EXPECT_EQ(progress().WolfTiv, 1);
    rt.time().setTimeScale(1.0f);
    seconds(2.1);
    wolfDies();
    EXPECT_EQ(text("Canvas/WolfText"), "2/5");
}

TEST_F(Station, WolfUnlockReleasesTheLockAtOnce) {
    TrainMission& last = *progress().instance;
    last.WolfQanak();
    // Ignored, because nothing released the lock after the first report.
    last.WolfQanak();
    EXPECT_EQ(progress().WolfTiv, 1);
    last.WolfUnlock();
    EXPECT_EQ(progress().WolfTiv_UNLOCK, 0);
    last.WolfQanak();
    EXPECT_EQ(text("Canvas/WolfText"), "2/5");
}

TEST_F(Station, ASixthWolfLeavesTheCounterAtFive) {
    countWolves(5);
    // A marker text: a sixth report that rewrote the label, even with the same count, would remove
    // it. countWolves frees the lock each time, so it is the limit of five that stops this report.
    object("Canvas/WolfText").getComponent<Text>()->setText("5/5 kept");
    countWolves(1);
    EXPECT_EQ(text("Canvas/WolfText"), "5/5 kept");
    EXPECT_EQ(progress().WolfTiv, 5);
    EXPECT_TRUE(capture.entries().empty());
}

TEST_F(Station, AMissingWolfTextSetsTheLockButCountsNothing) {
    TrainMission& last = *progress().instance;
    // A report sets the lock first, then writes the text, then counts. With the text missing it
    // stops in the middle, which leaves the lock set and the count at 0.
    last.Wolf_TverText.reset();
    last.WolfQanak();
    EXPECT_EQ(progress().WolfTiv_UNLOCK, 1);
    EXPECT_EQ(progress().WolfTiv, 0);
    ASSERT_EQ(capture.entries().size(), 1u);
    EXPECT_NE(capture.entries()[0].text.find("Wolf_TverText"), std::string::npos);
    last.WolfQanak();  // locked: not even an error
    EXPECT_EQ(capture.entries().size(), 1u);
}

// Coal and wolves before the player walks into the boarding trigger.
struct Readiness {
    int coal;
    int wolves;
    bool boarding;
};

class Boarding : public Station, public ::testing::WithParamInterface<Readiness> {};

TEST_P(Boarding, TheButtonShowsOnlyAtThreeCoalAndFiveWolves) {
    takeCoal(GetParam().coal);
    countWolves(GetParam().wolves);
    enter("Boarding", "Player");
    EXPECT_EQ(shown("Canvas/PoezdButton"), GetParam().boarding);
    // Leaving hides the button only once the mission is ready, so the exit is checked for those
    // rows alone.
    if (GetParam().boarding) {
        leave("Boarding", "Player");
        EXPECT_FALSE(shown("Canvas/PoezdButton"));
    }
}

// Each count is tried one short while the other is complete. The last row gives one too many of
// both; the counters stop at 3 and 5, so it boards just like the exact row.
INSTANTIATE_TEST_SUITE_P(TrainMission, Boarding,
                         ::testing::Values(Readiness{0, 0, false}, Readiness{3, 4, false}, Readiness{2, 5, false},
                                           Readiness{3, 5, true}, Readiness{4, 6, true}));

TEST_F(Station, ReadinessReachedInsideTheBoardingTriggerShowsAtTheNextEntry) {
    takeCoal(3);
    enter("Boarding", "Player");
    countWolves(5);
    // Readiness is looked at when the player enters, so counts completed inside the trigger change
    // nothing until the player leaves and enters again.
    EXPECT_FALSE(shown("Canvas/PoezdButton"));
    leave("Boarding", "Player");
    enter("Boarding", "Player");
    EXPECT_TRUE(shown("Canvas/PoezdButton"));
}

TEST_F(Station, LeavingBeforeTheMissionIsReadyLeavesTheBoardingButtonAlone) {
    // Raised by hand, since no entry shows it before the mission is ready.
    object("Canvas/PoezdButton").setActive(true);
    leave("Boarding", "Player");
    EXPECT_TRUE(shown("Canvas/PoezdButton"));
}

TEST_F(Station, BoardingPlaysTheTimelineAndTheTrainStartsAndPauses) {
    mission("Boarding").PoezdNster();
    EXPECT_TRUE(shown("BoardingTimeline"));
    Animator& train = *object("Train").getComponent<Animator>();
    mission("Boarding").PoezdGas();
    EXPECT_EQ(train.currentState(), "PoezGnal");
    EXPECT_FLOAT_EQ(train.speed(), 0.5f);
    mission("Boarding").PoezdGasPause();
    // Pausing keeps the animation state and only sets its speed to 0, so the train stops where it
    // is instead of going back to the beginning.
    EXPECT_EQ(train.currentState(), "PoezGnal");
    EXPECT_FLOAT_EQ(train.speed(), 0.0f);
}

TEST_F(Station, TheArrivalStoresTheJourneyBeforeItsLoadInTheSameStep) {
    enter("Arrival", "Train");
    EXPECT_EQ(rt.prefs().getInt("StartAncela"), 1);
    EXPECT_TRUE(object("FinishCanvas").getComponent<Canvas>()->enabled());
    EXPECT_EQ(object("FinishTimeline").getComponent<Timeline>()->state(), TimelineState::Playing);
    EXPECT_EQ(rt.scenes().activeScene().buildIndex, kStation) << "the load happens at the frame's end";
    // The first frame carries out the load; the second lets the menu start and read the stored
    // value.
    frame();
    EXPECT_EQ(rt.scenes().activeScene().buildIndex, 1);
    frame();
    EXPECT_TRUE(shown("Continue")) << "the scene it opens already finds the journey made";
    EXPECT_EQ(rt.findObjectOfType<TapToContinue>()->StartSceneAncela, 1);
}

TEST_F(Station, OnlyTheTrainAtTheArrivalTriggerEndsTheJourney) {
    // Each of the three entries lacks one condition: the player is not the train, and the other
    // two copies do not have MissionFinish set.
    enter("Arrival", "Player");
    enter("Boarding", "Train");
    enter("CoalPlace", "Train");
    frame();
    EXPECT_EQ(rt.scenes().activeScene().buildIndex, kStation);
    EXPECT_FALSE(rt.prefs().hasKey("StartAncela"));
}

// Which optional references the arrival copy lacks.
struct ArrivalRefs {
    bool canvas;
    bool timeline;
    // Kept apart from the timeline field because the timeline also depends on the canvas: in the
    // first row it is present and still does not play.
    bool timelinePlays;
};

class ArrivalWithout : public Station, public ::testing::WithParamInterface<ArrivalRefs> {};

TEST_P(ArrivalWithout, MissingOptionalsAreSkippedQuietly) {
    TrainMission& arrival = mission("Arrival");
    if (!GetParam().canvas) arrival.CanvasBuy.reset();
    if (!GetParam().timeline) arrival.TimeLineFinish.reset();
    enter("Arrival", "Train");
    EXPECT_EQ(object("FinishTimeline").getComponent<Timeline>()->state() == TimelineState::Playing,
              GetParam().timelinePlays);
    // Storing the journey and opening the next scene happen whichever of the two references is
    // missing.
    EXPECT_EQ(rt.prefs().getInt("StartAncela"), 1);
    frame();
    EXPECT_EQ(rt.scenes().activeScene().buildIndex, 1);
    EXPECT_TRUE(capture.entries().empty());
}

INSTANTIATE_TEST_SUITE_P(TrainMission, ArrivalWithout,
                         ::testing::Values(ArrivalRefs{false, true, false}, ArrivalRefs{true, false, false},
                                           ArrivalRefs{false, false, false}));

TEST_F(Station, MissingButtonsAreSkippedQuietly) {
    // Buttons are optional: both triggers and the loads run without them and log nothing. A
    // missing counter text, by contrast, stops a load with an error.
    mission("CoalPlace").AcuxButton.reset();
    mission("Boarding").PoezdButton.reset();
    enter("CoalPlace", "Player");
    leave("CoalPlace", "Player");
    takeCoal(3);
    countWolves(5);
    enter("Boarding", "Player");
    leave("Boarding", "Player");
    EXPECT_TRUE(capture.entries().empty());
    EXPECT_EQ(progress().acuxtiv, 3);
}

TEST_F(Station, ANewVisitStartsFromNothingEvenWithTheLockSet) {
    takeCoal(2);
    countWolves(3);
    // countWolves leaves the lock free, so one more report is made to leave the station with it
    // set.
    progress().instance->WolfQanak();
    seconds(1.0);
    // Scene 2 is empty, so no copy starts there to clear the record.
    rt.scenes().loadScene(2);
    frame();
    EXPECT_EQ(progress().WolfTiv_UNLOCK, 1) << "the lock outlives the scene until a copy starts";
    open();
    EXPECT_EQ(progress().acuxtiv, 0);
    EXPECT_EQ(progress().WolfTiv, 0);
    EXPECT_EQ(progress().WolfTiv_UNLOCK, 0);
    EXPECT_EQ(progress().instance.get(), &mission("Arrival"));
    // Counting this report takes a free lock and a count of zero, so "1/5" confirms both.
    progress().instance->WolfQanak();
    EXPECT_EQ(text("Canvas/WolfText"), "1/5");
    takeCoal(1);
    EXPECT_EQ(text("Canvas/AcuxText"), "1/3");
}

TEST_F(Station, ACopyShownLaterResetsTheProgressWhenItStarts) {
    takeCoal(1);
    countWolves(2);
    SceneObject& late = rt.createObject("Late");
    // Switched off before the component is added, which separates the two steps checked below:
    // activation makes the copy the instance at once, while the counts last until it starts in the
    // next frame.
    late.setActive(false);
    late.addComponent<TrainMission>();
    late.setActive(true);
    EXPECT_EQ(progress().instance.get(), late.getComponent<TrainMission>());
    EXPECT_EQ(progress().WolfTiv, 2);
    frame();
    EXPECT_EQ(progress().WolfTiv, 0);
    EXPECT_EQ(progress().acuxtiv, 0);
}

TEST_F(Station, MenuAndRestartLeaveTheTimeScaleAsItIs) {
    rt.time().setTimeScale(0.4f);
    mission("Boarding").Menu();
    frame();
    EXPECT_EQ(rt.scenes().activeScene().buildIndex, 0);
    EXPECT_FLOAT_EQ(rt.time().timeScale(), 0.4f);
    // The copies live in the station scene, so it has to be opened again before Restart can be
    // called.
    open();
    mission("Boarding").Restart();
    frame();
    // Restart opens index 3, a scene of its own, and not the station's index 4.
    EXPECT_EQ(rt.scenes().activeScene().buildIndex, 3);
    EXPECT_FLOAT_EQ(rt.time().timeScale(), 0.4f);
}

TEST_F(Station, TheHealthPickupIsDroppedAtThePlayerAndArmedOneSecondLater) {
    SceneObject& health = object("Health");
    mission("Boarding").HealthFunc();
    EXPECT_TRUE(health.activeSelf());
    expectNear(health.transform().position(), {4, 0.5f, -2});
    // 57 frames, just short of the second; the 6 frames below bring the total to 1.05 s, just past
    // it.
    seconds(0.95);
    EXPECT_FALSE(health.getComponent<SphereCollider>()->enabled());
    EXPECT_FALSE(health.getComponent<TriggerEvent>()->enabled());
    seconds(0.1);
    EXPECT_TRUE(health.getComponent<SphereCollider>()->enabled());
    EXPECT_TRUE(health.getComponent<TriggerEvent>()->enabled());
    EXPECT_TRUE(capture.entries().empty());
}

TEST_F(Station, TheHealthPickupStopsAtMissingReferences) {
    TrainMission& m = mission("Boarding");
    m.PlayerGlobal.reset();
    m.HealthFunc();
    // The pickup is shown before the player is looked up, so it appears even though it cannot be
    // placed. The call stops there and nothing is armed, however long the wait.
    EXPECT_TRUE(shown("Health"));
    seconds(1.5);
    EXPECT_FALSE(object("Health").getComponent<SphereCollider>()->enabled());
    ASSERT_EQ(capture.entries().size(), 1u);
    EXPECT_NE(capture.entries()[0].text.find("PlayerGlobal"), std::string::npos);
    // With the pickup itself missing the next call stops as well and adds the second entry.
    m.Health.reset();
    m.HealthFunc();
    EXPECT_EQ(capture.entries().size(), 2u);
}

TEST_F(Station, APickupWithoutItsColliderIsReportedAndLeftUnarmed) {
    SceneObject& health = object("Health");
    rt.destroy(*health.getComponent<SphereCollider>());
    frame();
    mission("Boarding").HealthFunc();
    seconds(1.1);
    // The component is there but stays off: without the collider the pickup is not armed by
    // halves.
    EXPECT_FALSE(health.getComponent<TriggerEvent>()->enabled());
    ASSERT_EQ(capture.entries().size(), 1u);
    EXPECT_EQ(capture.entries()[0].text, "The object in field Health of TrainMission has no SphereCollider (object Boarding)");
}
