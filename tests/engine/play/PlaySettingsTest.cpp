/*
 * Covers the script commands that change the player's surroundings: prefs, device, display, time
 * scale, visibility, operation calls and scene loads. Tests either run a command and then read the
 * Runtime directly, or set up the Runtime and check what an expect line reports. Several play
 * calls in one test share the same rt, so later scripts start from the state that earlier ones
 * left. A failed expectation is checked by its full message, which names the file, line, command
 * and what was found.
 */
#include "engine/play/PlayFixture.h"
#include "engine/prefs/Prefs.h"

using namespace engine;
using enginetest::journal;
using enginetest::PlayTest;
using Lines = std::vector<std::string>;

TEST_F(PlayTest, PrefsAreSetDeletedAndCleared) {
    // Float prefs are compared with a small tolerance, so a stored 0.5 matches 0.50001.
    EXPECT_PLAYS(play("pref set Coins int 5\npref set Volume float 0.5\npref set Name string \"Ann Lee\"\n"
                      "expect pref Coins = 5\nexpect pref Volume = 0.50001\nexpect pref Name = \"Ann Lee\"\n"
                      "pref delete Coins\nexpect pref Coins absent\nexpect pref Name = \"Ann Lee\""));
    EXPECT_EQ(rt.prefs().typeOf("Volume"), PrefType::Float);
    EXPECT_PLAYS(play("pref clear\nexpect pref Name absent\nexpect pref Volume absent"));
    EXPECT_TRUE(rt.prefs().keys().empty());
}

TEST_F(PlayTest, PrefExpectationsSayWhatTheyFound) {
    rt.prefs().setInt("Coins", 5);
    rt.prefs().setString("Name", "Ann");
    EXPECT_EQ(play("expect pref Coins = 6").message, "t.play:1: expect pref Coins = 6: found 5");
    EXPECT_EQ(play("expect pref Name absent").message, "t.play:1: expect pref Name absent: found Ann");
    EXPECT_EQ(play("expect pref Lives = 1").message, "t.play:1: expect pref Lives = 1: found absent");
    // String prefs are compared with regard to case, so ann does not match Ann.
    EXPECT_EQ(play("expect pref Name = ann").message, "t.play:1: expect pref Name = ann: found Ann");
}

TEST_F(PlayTest, DeviceReportsWhatTheScriptSets) {
    EXPECT_PLAYS(play("device memory 1024\ndevice reachability none\ndevice touch no\ndevice screen 800 600"));
    // A reference, not a copy, so the checks after each later play see the new values.
    const Device& d = rt.device();
    EXPECT_EQ(d.systemMemorySize(), 1024);
    EXPECT_EQ(d.internetReachability(), Reachability::NotReachable);
    EXPECT_FALSE(d.touchSupported());
    EXPECT_EQ(d.screenWidth(), 800);
    EXPECT_EQ(d.screenHeight(), 600);
    // The opposite values are set as well, so the checks cannot pass merely because a value was
    // the default.
    EXPECT_PLAYS(play("device reachability carrier\ndevice touch yes"));
    EXPECT_EQ(d.internetReachability(), Reachability::ViaCarrierDataNetwork);
    EXPECT_TRUE(d.touchSupported());
    EXPECT_PLAYS(play("device reachability wifi"));
    EXPECT_EQ(d.internetReachability(), Reachability::ViaLocalAreaNetwork);
}

TEST_F(PlayTest, TheDisplayKeepsItsOwnResolutionApartFromTheScreens) {
    // The display grows to 2400 wide while the screen stays at 1920 1080; the screen's rate reads
    // as the display's 90.
    EXPECT_PLAYS(play("device display 2400 1080 90\nexpect screen 1920 1080 full 90"));
    Device& d = rt.device();
    d.setResolution(800, 480, true, 30);
    EXPECT_EQ(d.currentResolution(), (Resolution{2400, 1080, 90}));
    // Mode and rate are optional: the size may stand alone, or be followed by a rate with or
    // without a mode.
    EXPECT_PLAYS(play("expect screen 800 480\nexpect screen 800 480 full 30\nexpect screen 800 480 30"));
    d.setResolution(1200, 540, false);  // no preferred rate: the display's
    EXPECT_PLAYS(play("expect screen 1200 540 windowed 90"));
    EXPECT_EQ(play("expect screen 1200 540 full").message,
              "t.play:1: expect screen 1200 540 full: found 1200 540 windowed");
    // A width of 0 is refused as a bad line, and the check below shows that the display keeps its
    // former size.
    EXPECT_EQ(play("device display 0 1080").message,
              "t.play:1: device display 0 1080: not a size or rate: 0 (usage: device display W H [HZ])");
    EXPECT_EQ(d.currentResolution(), (Resolution{2400, 1080, 90}));
}

TEST_F(PlayTest, TimeScaleIsSetAndExpected) {
    // No line here needs a frame, so the script can go on although game time stands still at scale
    // 0.
    EXPECT_PLAYS(play("expect timescale 1\ntimescale 0\nexpect timescale 0"));
    EXPECT_EQ(rt.time().timeScale(), 0.0f);
    EXPECT_EQ(play("timescale 0.25\nexpect timescale 1").message, "t.play:2: expect timescale 1: found 0.25");
}

TEST_F(PlayTest, ShowAndHideReachInactiveObjects) {
    // Close is inactive only through its parent: showing Panel is enough to make it active, and
    // hiding Canvas turns off everything below it in the same way. Showing Canvas again requires a
    // lookup that also reaches inactive objects.
    EXPECT_PLAYS(play("expect inactive Canvas/Panel/Close\nshow Canvas/Panel\nexpect active Canvas/Panel/Close\n"
                      "hide Canvas\nexpect inactive Canvas/Play\nexpect inactive Canvas\nshow Canvas\n"
                      "expect active Canvas/Play"));
    EXPECT_EQ(play("show Canvas/Gone").message, "t.play:1: show Canvas/Gone: no object Canvas/Gone");
}

TEST_F(PlayTest, BareNamesFindObjectsAnywhere) {
    EXPECT_PLAYS(play("expect inactive Close\nshow Panel\nexpect active Close\nclick Close"));
    EXPECT_EQ(linesOf("Close"), (Lines{"click Close @1"}));
}

TEST_F(PlayTest, CallRunsARegisteredOperationAtOnce) {
    PlayResult r = play("call Menu Probe.Ping\ncall Menu Probe.PingWith 3\n"
                        "call Canvas/Play InputProbe.SetText \"$ 200\"\n"
                        "expect text Canvas/Play = \"$ 200\"\ncall Canvas SceneObject.SetActive false");
    ASSERT_TRUE(r.passed()) << r.message;
    // Calls take effect without a frame passing, so the text set on one line is already there for
    // the expect that follows.
    EXPECT_EQ(r.frames, 0);
    EXPECT_EQ(journal(rt).lines, (Lines{"Ping menu", "Ping 3 menu"}));
    // rt.find passes over inactive objects, so after SetActive false it returns null, while the
    // script's own paths still reach such objects.
    EXPECT_EQ(rt.find("Canvas"), nullptr);
}

TEST_F(PlayTest, CallOnAnObjectWithoutTheComponentFails) {
    // Probe.Ping is a registered operation, so the line itself is valid; the missing component or
    // object comes to light when the call runs.
    EXPECT_EQ(play("call Crate Probe.Ping").message, "t.play:1: call Crate Probe.Ping: no component Probe on Crate");
    EXPECT_EQ(play("call Nowhere Probe.Ping").message, "t.play:1: call Nowhere Probe.Ping: no object Nowhere");
}

TEST_F(PlayTest, LoadOpensASceneByIndexOrNameInOneFrame) {
    PlayResult r = play("load 1\nexpect scene name Second\nexpect active Gate\nload Start\nexpect scene index 0\n"
                        "load \"Second\"\nexpect missing Crate");
    ASSERT_TRUE(r.passed()) << r.message;
    // Three loads make three frames. Each expect already sees the scene opened by the load before
    // it.
    EXPECT_EQ(r.frames, 3);
}

TEST_F(PlayTest, LoadOfASceneOutsideTheBuildFails) {
    // The build has indexes 0 and 1, so 2 is the first one past the end. A whole number is taken
    // as an index even when negative, and another word as a scene name.
    EXPECT_EQ(play("load 2").message, "t.play:1: load 2: no scene with build index 2");
    EXPECT_EQ(play("load -1").message, "t.play:1: load -1: no scene with build index -1");
    EXPECT_EQ(play("load Third").message, "t.play:1: load Third: no scene Third in the build");
    EXPECT_EQ(play("load").status, PlayResult::Status::BadScript);
    EXPECT_EQ(rt.scenes().activeScene().name, "Start");
}
