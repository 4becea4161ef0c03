/*
 * Runs StartAppBackPlugin in a simulated runtime, both as the hub's menu object and as the trigger
 * on four doors, and checks what its buttons and delays do to the objects around it. The Hub
 * struct registers the scenes, opens one and stops before the first frame, so a test can look at
 * creation first and then step time at 60 frames per second. Delays are pinned by checks on both
 * sides of the moment they are due. Scene loads are only requested by the operations, so tests
 * advance a frame before they read the active scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "packages/ads/AdNetwork.h"
#include "packages/imagefx/FastVignette.h"
#include "packages/traffic/OrbitCamera.h"
#include "shell/startup/StartAppBackPlugin.h"
#include "tests/support/ScenePath.h"

using namespace engine;

namespace {

// The hub's menu object with every reference, its figure (tagged as the player on foot), the play
// camera, four doors (tiv 0, 1, 2 and 3, far from where the menu places the figure), a car and
// the ad manager. Other scenes of the build hold the same objects under their own names.
constexpr const char* kHub = R"({"objects": [
  {"name": "Ads", "components": [{"type": "AdsManager"}]},
  {"name": "Hub", "components": [{"type": "StartAppBackPlugin", "menuCanvas": "MenuCanvas", "Canvas": "Canvas",
     "menu_cam": "Figure", "main_cam": "Main Camera", "Door": "MenuDoor", "Mtecucich": "Transition",
     "Jostic": "Joystick", "Cinem_cam": "Cinema"}]},
  {"name": "Figure", "tag": "dambul", "position": [0, 0, -50], "components": [
     {"type": "Rigidbody", "useGravity": false}, {"type": "CapsuleCollider"}, {"type": "Animator"}]},
  {"name": "Car", "tag": "Vehicle", "position": [0, 0, -80], "components": [
     {"type": "Rigidbody", "isKinematic": true, "useGravity": false}, {"type": "BoxCollider"}]},
  {"name": "Main Camera", "components": [{"type": "Camera"}, {"type": "OrbitCamera", "enabled": false},
     {"type": "FastVignette", "center": [0.2, 0.8]}]},
  {"name": "Cinema", "components": [{"type": "Camera"}]},
  {"name": "MenuCanvas"}, {"name": "Canvas", "active": false}, {"name": "MenuDoor"},
  {"name": "Joystick", "active": false},
  {"name": "Transition", "components": [{"type": "Animator"}]},
  {"name": "Door0", "position": [-20, 0, 20], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]},
     {"type": "StartAppBackPlugin", "tiv": 0, "Mtecucich": "Transition"}]},
  {"name": "Door1", "position": [-10, 0, 20], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]},
     {"type": "StartAppBackPlugin", "tiv": 1, "Mtecucich": "Transition"}]},
  {"name": "Door2", "position": [0, 0, 20], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]},
     {"type": "StartAppBackPlugin", "tiv": 2, "Mtecucich": "Transition"}]},
  {"name": "Door3", "position": [10, 0, 20], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]},
     {"type": "StartAppBackPlugin", "tiv": 3, "Mtecucich": "Transition"}]}]})";

// Matches the factor 60 in seconds(); changing one without the other would shift the timing
// checks.
constexpr float kFrame = 1.0f / 60.0f;

// The accessors look their objects up again in the active scene on each call, so they still work
// after the hub is reloaded. Those built on at() throw once an empty destination scene is active.
struct Hub {
    Runtime rt;
    // Declared after the runtime, so it is built on a live log and destroyed first. It listens
    // from before the first load and so also catches errors logged while the scene is created.
    LogCapture capture{rt.log()};

    explicit Hub(const char* first = "SCI_Home") {
        rt.content().addResource("AdMediationSettings", R"({"appKey": "key-of-the-test"})");
        // The same objects go in under four names, so a difference between these scenes can only
        // come from the name.
        for (const char* name : {"SCI_Home", "SCI_Night_Club", "BarClub", "Garden"}) rt.content().addScene(name, kHub);
        // Destinations hold no objects: after a travel only the scene name and the ad requests can
        // still be checked.
        for (const char* name : {"Rove Divi", "Depi Club_SCI", "Depi BarClub"})
            rt.content().addScene(name, R"({"objects": []})");
        // This only queues the load; processRequests() carries it out without a frame, which
        // leaves the components created but not yet set up.
        rt.scenes().loadScene(first);
        rt.scenes().processRequests();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.advance(kFrame);
    }
    // Rounds to the nearest whole frame: 0.98 s is 58.8 frames and runs 59, while 0.04 s is 2.4
    // and runs 2.
    void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }
    SceneObject& at(const char* path) { return objectAt(rt, path); }
    // The doors carry the same component, so the lookup goes by object name; a search by type
    // could return a door.
    StartAppBackPlugin& hub() { return *at("Hub").getComponent<StartAppBackPlugin>(); }
    Animator& figure() { return *at("Figure").getComponent<Animator>(); }
    // Menu and doors share this animator. CamAnim brings it to "Mtecucich 0" and a door to
    // "Mtecucich 1", so the state tells which of them ran.
    Animator& transition() { return *at("Transition").getComponent<Animator>(); }
    Camera& playCamera() { return *at("Main Camera").getComponent<Camera>(); }
    OrbitCamera& orbit() { return *at("Main Camera").getComponent<OrbitCamera>(); }
    const std::string& scene() { return rt.scenes().activeScene().name; }
    // Tests rely on a take emptying the list: they call this once and drop the result to forget
    // what start-up asked for.
    std::vector<std::string> adRequests() { return ads::AdNetwork::of(rt).takeRequests(); }
    // Moves WHO into the door and runs frames until the fade starts (at most three, enough for a
    // physics step to find it there); true when it faded.
    bool walkInto(const char* who, const char* door) {
        at(who).transform().setPosition(at(door).transform().position());
        for (int i = 0; i < 3; ++i) {
            frames(1);
            // Stopping at the first frame that shows the fade gives callers a fixed point from
            // which to count the door's delay.
            if (transition().currentState() == "Mtecucich 1") return true;
        }
        return false;
    }
};

// One row per scene name, checked at three moments: figureState before any frame, placing and
// hiding after one frame, the camera after seven.
struct Creation {
    const char* scene;
    bool cameraOffAfterATenth;
    const char* figureState;  // "" : the state it had
    bool placedAndKinematic;
    bool menuCanvasHidden;
};

class HubCreation : public ::testing::TestWithParam<Creation> {};

}  // namespace

TEST_P(HubCreation, DoesWhatItsSceneAsks) {
    const Creation& c = GetParam();
    Hub h(c.scene);
    EXPECT_EQ(h.hub().scene, c.scene);
    EXPECT_EQ(h.figure().currentState(), c.figureState) << "at creation, before any frame";
    h.frames(1);  // the set-up
    EXPECT_EQ(h.at("MenuCanvas").activeSelf(), !c.menuCanvasHidden);
    Transform& figure = h.at("Figure").transform();
    if (c.placedAndKinematic) {
        EXPECT_NEAR((figure.position() - Vector3{39.19626f, 0.945f, 5.580586f}).magnitude(), 0.0f, 1e-4f);
        EXPECT_NEAR(Quaternion::angle(figure.localRotation(), Quaternion::euler({0, 144.326f, 0})), 0.0f, 0.01f);
    } else {
        // Gravity is off in the scene text, so a figure that was not placed stays where the scene
        // put it, at z = -50.
        EXPECT_NEAR((figure.position() - Vector3{0, 0, -50}).magnitude(), 0.0f, 1e-4f);
    }
    EXPECT_EQ(h.at("Figure").getComponent<Rigidbody>()->isKinematic(), c.placedAndKinematic);
    // The camera is still on after one frame even in SCI_Home, so its switch-off there is a
    // delayed step and not part of set-up.
    EXPECT_TRUE(h.playCamera().enabled());
    h.seconds(0.1);
    EXPECT_EQ(h.playCamera().enabled(), !c.cameraOffAfterATenth);
    EXPECT_TRUE(h.capture.lines(LogLevel::Error).empty()) << "the doors leave the menu's references unset";
}

// Only SCI_Home stages the menu. The two club scenes just put the figure in Grounded, and Garden
// shows that another name changes nothing.
INSTANTIATE_TEST_SUITE_P(Hub, HubCreation,
                         ::testing::Values(Creation{"SCI_Home", true, "", true, true},
                                           Creation{"SCI_Night_Club", false, "Grounded", false, false},
                                           Creation{"BarClub", false, "Grounded", false, false},
                                           Creation{"Garden", false, "", false, false}));

TEST(Hub, TheIntroHandsOverToThePlayCameraTwoSecondsLater) {
    Hub h;
    // Thirty frames pass the delayed switch-off, so finding the play camera on later proves that
    // the intro turned it on.
    h.seconds(0.5);
    ASSERT_FALSE(h.playCamera().enabled());
    // Set-up has already hidden the menu in SCI_Home; showing it again makes the hiding by CamAnim
    // observable.
    h.at("MenuCanvas").setActive(true);
    h.hub().CamAnim();
    EXPECT_EQ(h.figure().currentState(), "MainMenuAnim");
    EXPECT_FALSE(h.at("MenuCanvas").activeSelf());
    // 59 frames run here and 2 more below, so the transition has to start around frame 60, 1 s
    // after the press.
    h.seconds(0.98);
    EXPECT_EQ(h.transition().currentState(), "");
    h.seconds(0.04);
    EXPECT_EQ(h.transition().currentState(), "Mtecucich 0");
    // 57 more frames make 118 (1.967 s), and the 3 after the next checks make 121, so the handover
    // at frame 120 is caught from both sides.
    h.seconds(0.95);
    EXPECT_FALSE(h.at("Canvas").activeSelf());
    EXPECT_FALSE(h.playCamera().enabled());
    EXPECT_TRUE(h.at("Figure").activeSelf());
    h.seconds(0.05);  // 2 s after the press
    EXPECT_TRUE(h.at("Canvas").activeSelf());
    EXPECT_TRUE(h.playCamera().enabled());
    EXPECT_TRUE(h.orbit().enabled());
    EXPECT_FALSE(h.at("Figure").activeSelf());
}

TEST(Hub, SettingDownGivesTheFigureToPhysicsAndShowsTheJoystick) {
    Hub h;
    h.seconds(0.5);
    h.hub().Mard();
    // After 53 frames (0.883 s) the joystick must still be hidden and after 55 (0.917 s) shown,
    // which pins the delay near 0.9 s.
    h.seconds(0.88);
    EXPECT_FALSE(h.at("Joystick").activeSelf());
    h.seconds(0.04);
    SceneObject& figure = h.at("Figure");
    EXPECT_FALSE(figure.getComponent<Rigidbody>()->isKinematic());
    EXPECT_NEAR((figure.transform().localPosition() - Vector3{43.534f, 0.065f, 4.462f}).magnitude(), 0.0f, 0.05f)
        << "it may have moved for a step under physics";
    EXPECT_NEAR(Quaternion::angle(figure.transform().localRotation(), Quaternion::euler({0, 4.665f, 0})), 0.0f, 0.5f);
    // The scene starts the vignette off centre at (0.2, 0.8), so 0.5 on both axes shows that Mard
    // recentred it.
    const Vector2 centre = h.at("Main Camera").getComponent<FastVignette>()->center;
    EXPECT_FLOAT_EQ(centre.x, 0.5f);
    EXPECT_FLOAT_EQ(centre.y, 0.5f);
    EXPECT_FALSE(h.at("Cinema").activeSelf());
    EXPECT_TRUE(h.playCamera().enabled());
    EXPECT_TRUE(h.at("Joystick").activeSelf());
    EXPECT_EQ(h.figure().currentState(), "Grounded");
    EXPECT_FALSE(h.at("MenuDoor").activeSelf());
    // Unlike CamAnim, this path leaves the play canvas hidden, as it was in the scene text.
    EXPECT_FALSE(h.at("Canvas").activeSelf());
}

TEST(Hub, StartShowsTheFigureWithThePlayCameraOff) {
    Hub h;
    // One frame runs the set-up but is too early for the delayed camera switch-off, so the camera
    // found off below was turned off by StartButton.
    h.frames(1);
    h.at("Figure").setActive(false);
    h.hub().StartButton();
    EXPECT_TRUE(h.at("Figure").activeSelf());
    EXPECT_FALSE(h.playCamera().enabled());
}

TEST(Hub, TheZoomTogglesBetweenItsTwoDistances) {
    Hub h;
    struct Press {
        float distance;
        float offsetY;
        bool state;
    };
    // The third press has to repeat the first, which proves a toggle. No frame passes in between,
    // so each press must act at once.
    for (const Press& p : {Press{-0.45f, 2.69f, true}, Press{3.18f, 1.66f, false}, Press{-0.45f, 2.69f, true}}) {
        h.hub().Cam_Zoom();
        EXPECT_FLOAT_EQ(h.orbit().distance, p.distance);
        EXPECT_FLOAT_EQ(h.orbit().targetOffset.x, 0.0f);
        EXPECT_FLOAT_EQ(h.orbit().targetOffset.y, p.offsetY);
        EXPECT_FLOAT_EQ(h.orbit().targetOffset.z, 0.0f);
        EXPECT_EQ(h.hub().state, p.state);
    }
}

TEST(Hub, TalkSetsAndClearsTheFiguresFlag) {
    Hub h;
    h.hub().Talk_Anim();
    EXPECT_TRUE(h.figure().getBool("Talk"));
    h.hub().Talk_Anim_false();
    EXPECT_FALSE(h.figure().getBool("Talk"));
}

namespace {

struct Entry {
    const char* who;
    const char* door;
    bool fades;
    const char* loads;  // "SCI_Home": nothing loads
};

class HubDoor : public ::testing::TestWithParam<Entry> {};

}  // namespace

TEST_P(HubDoor, ThePlayerOnFootFadesAndLoadsTheDoorsSceneOneAndAHalfSecondsLater) {
    const Entry& e = GetParam();
    Hub h;
    h.seconds(0.2);
    h.adRequests();
    EXPECT_EQ(h.walkInto(e.who, e.door), e.fades);
    h.frames(88);  // the contact fell within the last frame: 1.5 s are 90 frames on
    EXPECT_EQ(h.scene(), "SCI_Home");
    // 88 frames are 1.467 s and must not load yet; these two reach 90, exactly 1.5 s.
    h.frames(2);
    EXPECT_EQ(h.scene(), e.loads);
    const bool loaded = std::string(e.loads) != "SCI_Home";
    EXPECT_EQ(h.adRequests(), loaded ? std::vector<std::string>{"load interstitial"} : std::vector<std::string>{});
}

// Two rows are refusals: tiv 2 leads nowhere even for the figure, and the car enters Door1, which
// does load for the figure, so there only the visitor differs.
INSTANTIATE_TEST_SUITE_P(Hub, HubDoor,
                         ::testing::Values(Entry{"Figure", "Door0", true, "Depi Club_SCI"},
                                           Entry{"Figure", "Door1", true, "Rove Divi"},
                                           Entry{"Figure", "Door2", false, "SCI_Home"},
                                           Entry{"Figure", "Door3", true, "Depi BarClub"},
                                           Entry{"Car", "Door1", false, "SCI_Home"}));

TEST(Hub, TheDoorsDelayFollowsTheTimeScale) {
    Hub h;
    h.seconds(0.2);
    h.rt.time().setTimeScale(0.5f);
    ASSERT_TRUE(h.walkInto("Figure", "Door1"));
    // At half speed 1.5 s of game time take 180 frames: these 174 reach 1.45 s and the 12 below go
    // on to 1.55 s.
    h.seconds(2.9);
    EXPECT_EQ(h.scene(), "SCI_Home");
    h.seconds(0.2);
    EXPECT_EQ(h.scene(), "Rove Divi");
}

namespace {

struct Travel {
    void (StartAppBackPlugin::*operation)();
    const char* scene;  // nullptr: the game quits
};

class HubTravel : public ::testing::TestWithParam<Travel> {};

}  // namespace

TEST_P(HubTravel, LoadsOrQuitsThenAsksForAnInterstitialUnlessNoAdsIsStored) {
    for (bool noAds : {false, true}) {
        Hub h;
        // Storing 0 shows that the presence of the key stops the request, whatever its value says.
        if (noAds) h.rt.prefs().setInt("noAds", 0);
        h.frames(1);
        h.adRequests();
        (h.hub().*GetParam().operation)();
        const std::vector<std::string> asked = h.adRequests();
        EXPECT_EQ(asked, noAds ? std::vector<std::string>{} : std::vector<std::string>{"load interstitial"})
            << "asked in the same step, before the next scene starts";
        if (GetParam().scene) {
            EXPECT_FALSE(h.rt.device().quitRequested());
            h.frames(1);
            EXPECT_EQ(h.scene(), GetParam().scene);
        } else {
            EXPECT_TRUE(h.rt.device().quitRequested());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Hub, HubTravel,
                         ::testing::Values(Travel{&StartAppBackPlugin::Load_City, "Rove Divi"},
                                           Travel{&StartAppBackPlugin::Load_Club, "Depi Club_SCI"},
                                           Travel{&StartAppBackPlugin::Load_BarClub, "Depi BarClub"},
                                           Travel{&StartAppBackPlugin::Load_Home, "SCI_Home"},
                                           Travel{&StartAppBackPlugin::Quit_game, nullptr}));

TEST(Hub, WithoutAnAdManagerTheLoadStillHappens) {
    Runtime rt;
    LogCapture capture(rt.log());
    rt.content().addScene("SCI_Home", R"({"objects": [{"name": "Hub", "components": [{"type": "StartAppBackPlugin"}]}]})");
    rt.content().addScene("Rove Divi", R"({"objects": []})");
    rt.scenes().loadScene(0);
    rt.scenes().processRequests();
    rt.advance(kFrame);
    // Every reference unset: the menu's steps are skipped, the travel still goes.
    StartAppBackPlugin& hub = *rt.findObjectOfType<StartAppBackPlugin>();
    for (auto op : {&StartAppBackPlugin::CamAnim, &StartAppBackPlugin::Mard, &StartAppBackPlugin::Cam_Zoom,
                    &StartAppBackPlugin::Talk_Anim, &StartAppBackPlugin::StartButton})
        (hub.*op)();
    // 150 frames are 2.5 s, beyond the delays of both CamAnim and Mard, so their late steps also
    // run with the references unset.
    for (int i = 0; i < 150; ++i) rt.advance(kFrame);
    hub.Load_City();
    rt.advance(kFrame);
    EXPECT_EQ(rt.scenes().activeScene().name, "Rove Divi");
    EXPECT_TRUE(capture.lines(LogLevel::Error).empty());
}

// The reload replaces the component, so hub() returns a new object after the frame. Had the toggle
// survived, the last press would give 3.18 instead of -0.45.
TEST(Hub, TheZoomStartsAfreshInEveryNewScene) {
    Hub h;
    h.hub().Cam_Zoom();
    ASSERT_TRUE(h.hub().state);
    h.hub().Load_Home();
    h.frames(1);
    EXPECT_FALSE(h.hub().state);
    h.hub().Cam_Zoom();
    EXPECT_FLOAT_EQ(h.orbit().distance, -0.45f);
}
