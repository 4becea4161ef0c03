/*
 * Drives a connection watcher and its offline notice through small scenes and compares what they
 * show, log and report to listeners. Game builds a runtime, fixes the reachability and the stored
 * prefs, loads the scene and lets the test step time in quarter seconds. A check is counted by the
 * line it logs, and the notice is read through the scene tree. Reachability and the noAds key are
 * set before the scene loads, since the first frame already acts on them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "shell/services/NetDetectorUI.h"
#include "shell/services/NetworkConnectionCheker.h"

using namespace engine;

namespace {

constexpr const char* kWatched = R"({"objects": [
  {"name": "Watcher", "components": [{"type": "NetworkConnectionCheker"}]},
  {"name": "Detector", "components": [{"type": "NetDetectorUI", "networkUI": "Canvas/Offline"}]},
  {"name": "Canvas", "children": [{"name": "Offline", "active": false}]}]})";
// The notice before any watcher, and no watcher at all in the scene.
constexpr const char* kNoWatcher = R"({"objects": [
  {"name": "Detector", "components": [{"type": "NetDetectorUI", "networkUI": "Canvas/Offline"}]},
  {"name": "Canvas", "children": [{"name": "Offline", "active": false}]}]})";
constexpr const char* kTwoWatchers = R"({"objects": [
  {"name": "Watcher", "components": [{"type": "NetworkConnectionCheker"}]},
  {"name": "Watcher 2", "components": [{"type": "NetworkConnectionCheker", "checkInterval": 1}]}]})";

struct Game {
    Runtime rt;
    // Declared after rt because it attaches to rt's log. Members are built in order, so it is
    // listening before the constructor body loads the scene, and it is destroyed before the
    // runtime.
    LogCapture capture{rt.log()};

    Game(const char* scene, Reachability reach = Reachability::ViaLocalAreaNetwork, bool noAds = false) {
        rt.device().setInternetReachability(reach);
        if (noAds) rt.prefs().setInt("noAds", 1);
        rt.content().addScene("Scene", scene);
        rt.content().addScene("Empty", R"({"objects": [{"name": "Nothing"}]})");
        rt.scenes().loadScene("Scene");
        rt.scenes().processRequests();
    }
    void run(double seconds) {
        // Rounds to whole quarter-second frames: 0.75 * 4 + 0.5 = 3.5 gives 3 frames, and 2.5 s
        // gives 10. A quarter is exact in binary, so the frame lengths themselves add no rounding
        // error.
        for (int i = 0, n = static_cast<int>(seconds * 4 + 0.5); i < n; ++i) rt.advance(0.25f);
    }
    // find passes over inactive objects, so a non-null result means the notice is active, not
    // merely present.
    bool offlineShown() { return rt.find("Canvas/Offline") != nullptr; }
    int checks() {
        int n = 0;
        for (const LogEntry& e : capture.entries())
            if (e.text == NetworkConnectionCheker::kOnlineLine || e.text == NetworkConnectionCheker::kOfflineLine) ++n;
        return n;
    }
};

}  // namespace

TEST(Connectivity, OfflineAtTheStartShowsTheNoticeBeforeTheFirstFrameAndOnlineHidesItWithinAPeriod) {
    Game g(kWatched, Reachability::NotReachable);
    g.rt.advance(0.25f);
    EXPECT_TRUE(g.offlineShown());
    EXPECT_TRUE(g.capture.contains(NetworkConnectionCheker::kOfflineLine));
    g.rt.device().setInternetReachability(Reachability::ViaCarrierDataNetwork);
    g.run(2.5);
    EXPECT_TRUE(g.offlineShown()) << "the next check comes 3 s after the first";
    // The clock stands 2.5 s after the first check and three more frames bring it to 3.25 s, so
    // the check due at 3 s falls in this run.
    g.run(0.75);
    EXPECT_FALSE(g.offlineShown());
    EXPECT_TRUE(g.capture.contains(NetworkConnectionCheker::kOnlineLine));
}

TEST(Connectivity, ChecksComeEveryIntervalOfGameTimeAndStandStillAtTimeScaleZero) {
    Game g(kWatched);
    g.rt.advance(0.25f);
    EXPECT_EQ(g.checks(), 1);
    g.run(9);
    // The first check plus those at 3, 6 and 9 s.
    EXPECT_EQ(g.checks(), 4);
    g.rt.time().setTimeScale(0);
    // These 30 s of real frames would hold ten more checks if the watcher counted unscaled time.
    g.run(30);
    EXPECT_EQ(g.checks(), 4);
    g.rt.time().setTimeScale(1);
    g.run(3);
    EXPECT_EQ(g.checks(), 5);
}

TEST(Connectivity, NoAdsStoredMeansNoCheckNoLineAndTheNoticeAsTheSceneMadeIt) {
    Game g(kWatched, Reachability::NotReachable, true);
    g.run(10);
    EXPECT_EQ(g.checks(), 0);
    EXPECT_FALSE(g.offlineShown());
}

TEST(Connectivity, ANoticeWithNoWatcherGetsOneOnAController) {
    Game g(kNoWatcher, Reachability::NotReachable);
    g.rt.advance(0.25f);
    // The scene has no object of this name, so finding one shows that the watcher was made at run
    // time.
    SceneObject* controller = g.rt.find("Controller");
    ASSERT_NE(controller, nullptr);
    EXPECT_NE(controller->getComponent<NetworkConnectionCheker>(), nullptr);
    EXPECT_TRUE(g.offlineShown());
}

TEST(Connectivity, TheFirstWatcherStaysAndTheSecondsObjectGoes) {
    Game g(kTwoWatchers);
    g.rt.advance(0.25f);
    EXPECT_EQ(g.rt.find("Watcher 2"), nullptr);
    ASSERT_NE(g.rt.find("Watcher"), nullptr);
    EXPECT_EQ(NetworkConnectionCheker::Registered(g.rt), g.rt.find("Watcher")->getComponent<NetworkConnectionCheker>())
        << "the duplicate going leaves the first one registered";
    EXPECT_EQ(NetworkConnectionCheker::Instance(g.rt), NetworkConnectionCheker::Registered(g.rt));
}

TEST(Connectivity, TheWatcherGoesWithItsSceneAndTheNextSceneGetsItsOwn) {
    Game g(kWatched);
    g.rt.advance(0.25f);
    g.rt.scenes().loadScene("Empty");
    g.rt.scenes().processRequests();
    // Registered has to be asked first: it just reports, while Instance makes a watcher on a
    // Controller object when there is none.
    EXPECT_EQ(NetworkConnectionCheker::Registered(g.rt), nullptr);
    NetworkConnectionCheker* made = NetworkConnectionCheker::Instance(g.rt);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "Controller");
}

TEST(Connectivity, ListenersAreToldInOrderTwiceWhenSubscribedTwiceAndNeverOnceGone) {
    Game g(kWatched);
    g.rt.advance(0.25f);
    NetworkConnectionCheker& w = *NetworkConnectionCheker::Registered(g.rt);
    // Static because the callback is a plain function pointer, so its lambda can't capture. It
    // points at a local vector and is reset at the end, before that vector goes.
    static std::vector<std::string>* told = nullptr;
    std::vector<std::string> heard;
    told = &heard;
    auto a = +[](Component& c, bool online) { told->push_back(c.name() + (online ? " on" : " off")); };
    SceneObject& first = g.rt.createObject("First");
    SceneObject& second = g.rt.createObject("Second");
    Component* one = first.addComponent<NetDetectorUI>();
    Component* two = second.addComponent<NetDetectorUI>();
    // Empties the list of whatever was subscribed before, leaving just the entries made below.
    w.connections.clear();
    w.Subscribe({one, a});
    w.Subscribe({two, a});
    w.Subscribe({one, a});
    // The first check came in the frame above, so 3 s hold one more, and each entry is told once.
    g.run(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"First on", "Second on", "First on"}));
    heard.clear();
    w.Unsubscribe({one, a});
    // The test doesn't unsubscribe second before destroying it. Of First's two entries one is
    // left; had the removal taken both, nothing would be heard.
    g.rt.destroy(second);
    g.run(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"First on"})) << "one unsubscribe removes one entry; a gone listener is skipped";
    told = nullptr;
}
