/*
 * Checks which scene a loading screen moves on to for a stored preference. A router component
 * reads its key during set-up and hands a scene name to the loader on its Button object, which
 * starts the load. The routing tables run through routeOf, which builds a fresh runtime for each
 * case and returns the name of the active scene after a few frames. Separate tests cover a loader
 * that lacks the scene, a missing loader, an unset button and the moment at which the load takes
 * place.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace {

constexpr const char* kTargets[] = {"Arabian_City", "Dambaran 2", "Dambaran3", "DemoModelSteamTrainsAndStations"};

// Joins a scene from a router type name and the JSON of one component. The router's Button field
// refers to the second object by name, and that object carries the given component.
std::string loadingScene(const char* router, const char* loader) {
    return std::string(R"({"objects": [{"name": "Router", "components": [{"type": ")") + router +
           R"(", "Button": "Button"}]}, {"name": "Button", "components": [)" + loader + "]}]}";
}

// Knows all the target scenes, so in the routing tables a result of "Loading" comes from the
// router's choice and not from a gap in this list.
constexpr const char* kLoader =
    R"({"type": "LoadingScreenLoader", "scenes": ["Arabian_City", "Dambaran 2", "Dambaran3",
        "DemoModelSteamTrainsAndStations"]})";

// Opens a loading scene with the given key stored and reports the scene it ends up in.
std::string routeOf(const char* router, const char* key, std::optional<int> value, const char* loader = kLoader) {
    Runtime rt;
    if (value) rt.prefs().setInt(key, *value);
    rt.content().addScene("Loading", loadingScene(router, loader));
    for (const char* t : kTargets) rt.content().addScene(t, R"({"objects": []})");
    rt.scenes().loadScene(0);
    rt.scenes().processRequests();
    // Several frames leave time for set-up and for the load that follows it. A result of "Loading"
    // means that no other scene was opened in that time.
    for (int i = 0; i < 5; ++i) rt.advance(0.02f);
    return rt.scenes().activeScene().name;
}

// Notes, late in each frame, the active scene and whether a load is waiting.
class SceneWatcher : public Component {
public:
    // Not owned. The test must set it before the first frame, since lateUpdate writes through it
    // without a check.
    std::vector<std::string>* seen = nullptr;

protected:
    void lateUpdate() override {
        seen->push_back(runtime().scenes().activeScene().name +
                        (runtime().scenes().hasPendingLoads() ? ", a load waits" : ""));
    }
};

// One stored value, or none, and the name of the scene expected to be active at the end.
struct Case {
    std::optional<int> value;
    const char* opens;
};

// Two empty fixtures, so that each router can have its own table of values.
class CheckpointRouting : public ::testing::TestWithParam<Case> {};
class LoadingSceneRouting : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(CheckpointRouting, OpensTheSceneOfTheStoryCheckpoint) {
    EXPECT_EQ(routeOf("LoadMianqamic", "GameSaves", GetParam().value), GetParam().opens);
}

// Within 0 to 7 only 3 and 6 leave the default city: 3 opens Dambaran 2 and 6 opens Dambaran3.
// Values on either side of that range, -1 and 8, open nothing, while a missing key acts like 0.
INSTANTIATE_TEST_SUITE_P(
    Loading, CheckpointRouting,
    ::testing::Values(Case{std::nullopt, "Arabian_City"}, Case{0, "Arabian_City"}, Case{1, "Arabian_City"},
                      Case{2, "Arabian_City"}, Case{3, "Dambaran 2"}, Case{4, "Arabian_City"},
                      Case{5, "Arabian_City"}, Case{6, "Dambaran3"}, Case{7, "Arabian_City"},
                      Case{8, "Loading"}, Case{-1, "Loading"}));

TEST_P(LoadingSceneRouting, OpensTheSceneOfTheLoadingKey) {
    EXPECT_EQ(routeOf("LoadMianqamic1", "LoadingScene", GetParam().value), GetParam().opens);
}

// Here 1 is the only value that opens Arabian_City; 0, 2 and a missing key share one scene, and 3
// and -1 stay on the loading screen.
INSTANTIATE_TEST_SUITE_P(Loading, LoadingSceneRouting,
                         ::testing::Values(Case{std::nullopt, "DemoModelSteamTrainsAndStations"},
                                           Case{0, "DemoModelSteamTrainsAndStations"}, Case{1, "Arabian_City"},
                                           Case{2, "DemoModelSteamTrainsAndStations"}, Case{3, "Loading"},
                                           Case{-1, "Loading"}));

// Checkpoint 3 asks for Dambaran 2. That scene is registered with the content, but this loader's
// own list leaves it out, and the list decides.
TEST(Loading, ALoaderThatDoesNotKnowTheSceneLoadsNothing) {
    EXPECT_EQ(routeOf("LoadMianqamic", "GameSaves", 3, R"({"type": "LoadingScreenLoader", "scenes": ["Arabian_City"]})"),
              "Loading");
}

// The Button object exists but carries another component, so the reference resolves and only the
// search for the loader fails.
TEST(Loading, AButtonWithoutALoaderSkipsTheStep) {
    EXPECT_EQ(routeOf("LoadMianqamic1", "LoadingScene", 1, R"({"type": "TapToContinue"})"), "Loading");
}

TEST(Loading, TheLoadIsAsynchronousAndWaitsForTheFrameEnd) {
    Runtime rt;
    rt.content().addScene("Loading", loadingScene("LoadMianqamic", kLoader));
    rt.content().addScene("Arabian_City", R"({"objects": []})");
    rt.scenes().loadScene(0);
    rt.scenes().processRequests();
    std::vector<std::string> seen;
    SceneObject& watcher = rt.createObject("Watcher");
    // Without this the watcher would be removed together with the loading scene when the new scene
    // replaces it.
    rt.dontDestroyOnLoad(watcher);
    watcher.addComponent<SceneWatcher>()->seen = &seen;
    rt.advance(0.02f);  // set-up runs and hands over the name
    // The single entry was noted during lateUpdate, with the old scene still active. By the time
    // advance returns the new scene is active, so the switch falls between those two points of the
    // same frame.
    EXPECT_EQ(seen, std::vector<std::string>{"Loading, a load waits"}) << "late in the frame the load still waits";
    EXPECT_EQ(rt.scenes().activeScene().name, "Arabian_City");
    EXPECT_EQ(rt.find("Router"), nullptr);
}

TEST(Loading, AnUnsetButtonSkipsTheStepWithTheEnginesError) {
    Runtime rt;
    LogCapture capture(rt.log());
    rt.content().addScene("Loading", R"({"objects": [{"name": "Router", "components": [{"type": "LoadMianqamic"}]}]})");
    rt.content().addScene("Arabian_City", R"({"objects": []})");
    rt.scenes().loadScene(0);
    rt.scenes().processRequests();
    for (int i = 0; i < 3; ++i) rt.advance(0.02f);
    EXPECT_EQ(rt.scenes().activeScene().name, "Loading");
    // Three frames have run, so exactly one error shows that the failed step is not tried again on
    // every frame.
    ASSERT_EQ(capture.lines(LogLevel::Error).size(), 1u);
    EXPECT_EQ(capture.lines(LogLevel::Error)[0], "The field Button of LoadMianqamic has not been assigned (object Router)");
}
