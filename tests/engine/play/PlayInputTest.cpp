/*
 * Checks how waits and input commands line up with frames: pointer, key, axis, touch, move and
 * type. Most tests play a script on the fixture's scene and compare the journal lines of the probe
 * on Canvas/Play, whose "@N" ending tells the frame in which something arrived. Pointer commands,
 * a key tap and typing run a frame of their own, whereas key down, key up, axis and touch commands
 * take effect in the next frame that a later command runs. Expected frame numbers therefore depend
 * on the exact order of the script's lines.
 */
#include "engine/play/PlayFixture.h"

using namespace engine;
using enginetest::PlayTest;
using Lines = std::vector<std::string>;

namespace {
// A script and the number of frames it must run at 60 frames per second.
struct WaitCase {
    const char* script;
    std::int64_t frames;
};
class PlayWait : public PlayTest, public testing::WithParamInterface<WaitCase> {};
}  // namespace

TEST_P(PlayWait, RunsFramesAtTheFrameRate) {
    PlayResult r = play(GetParam().script);
    ASSERT_TRUE(r.passed()) << r.message;
    EXPECT_EQ(r.frames, GetParam().frames);
    // The runtime's counter equals the run's own count because the fixture loads its scene without
    // running a frame.
    EXPECT_EQ(rt.time().frameCount(), static_cast<std::uint64_t>(GetParam().frames));
    EXPECT_NEAR(rt.time().unscaledTimeExact(), static_cast<double>(GetParam().frames) / 60.0, 1e-5);
}

// A wait of 0.01 s is 0.6 of a frame and still runs a whole one. A wait of 1.8 s must come to
// exactly 108, with no extra frame from rounding. Waits add up: 60 and 2 give 62.
INSTANTIATE_TEST_SUITE_P(Waits, PlayWait,
                         testing::Values(WaitCase{"wait 0.5", 30}, WaitCase{"wait 0", 0}, WaitCase{"wait 1.8", 108},
                                         WaitCase{"wait 0.01", 1}, WaitCase{"wait 7 frames", 7},
                                         WaitCase{"wait 0 frames", 0}, WaitCase{"wait 1\nwait 2 frames", 62}));

TEST_F(PlayTest, WaitCountsFrameTimeNotScaledTime) {
    // One second is 60 frames whatever the timescale; at 0.5 the scaled clock reaches half a
    // second in that time.
    EXPECT_PLAYS(play("timescale 0.5\nwait 1"));
    EXPECT_EQ(rt.time().frameCount(), 60u);
    EXPECT_NEAR(rt.time().timeExact(), 0.5, 1e-5);
}

TEST_F(PlayTest, PointerCommandsReachTheActiveObjectInOneFrame) {
    EXPECT_PLAYS(play("click Canvas/Play\npress Canvas/Play\nrelease Canvas/Play"));
    // Each command takes one frame, so the three lines carry 1, 2 and 3. A click arrives as a
    // click alone, without pointer down and up lines.
    EXPECT_EQ(linesOf("Play"), (Lines{"click Play @1", "pointer down Play @2", "pointer up Play @3"}));
}

TEST_F(PlayTest, PointerCommandsRefuseInactiveAndMissingObjects) {
    PlayResult r = play("click Canvas/Panel/Close");
    EXPECT_EQ(r.message, "t.play:1: click Canvas/Panel/Close: Canvas/Panel/Close is inactive");
    EXPECT_EQ(r.exitCode(), 1);
    EXPECT_EQ(play("press Canvas/Nothing").message, "t.play:1: press Canvas/Nothing: no object Canvas/Nothing");
    EXPECT_TRUE(linesOf("Close").empty());
}

TEST_F(PlayTest, KeysHeldFromTheNextFrameUntilLetGo) {
    EXPECT_PLAYS(play("key down Space\nwait 3 frames\nkey up Space\nwait 2 frames"));
    // The key goes down in frame 1 and stays held through frame 3, which adds no lines because the
    // probe writes edges. The release is seen in the first frame after it, frame 4.
    EXPECT_EQ(linesOf("Play"), (Lines{"down Space Play @1", "up Space Play @4"}));
}

TEST_F(PlayTest, KeyTapIsDownForOneFrame) {
    PlayResult r = play("key tap Space\nwait 2 frames");
    ASSERT_TRUE(r.passed()) << r.message;
    // The tap's own frame plus the two waited for make three. The release shows in frame 2, the
    // first of the wait.
    EXPECT_EQ(r.frames, 3) << "the tap runs its frame";
    EXPECT_EQ(linesOf("Play"), (Lines{"down Space Play @1", "up Space Play @2"}));
    EXPECT_FALSE(rt.input().getKey("Space"));
}

TEST_F(PlayTest, AxisIsReadFromTheNextFrame) {
    // The probe copies the axis in its update, so its field still holds 0 until a frame has run.
    EXPECT_PLAYS(play("axis Horizontal -0.5\nexpect field Canvas/Play InputProbe.axis = 0\nwait 1 frames\n"
                      "expect field Canvas/Play InputProbe.axis = -0.5"));
}

TEST_F(PlayTest, TouchesBeginMoveStandStillAndEnd) {
    EXPECT_PLAYS(play("touch begin 1 10 20\nwait 1 frames\ntouch move 1 15 20\nwait 2 frames\n"
                      "touch end 1\nwait 2 frames"));
    // The move from x 10 to 15 gives the delta of 5 in frame 2. In frame 3 nothing moves, so the
    // touch is stationary with delta 0. The end is seen in frame 4, and by frame 5 the touch is
    // gone.
    EXPECT_EQ(linesOf("Play"), (Lines{"touch 1 began 10 20 d 0 Play @1", "touch 1 moved 15 20 d 5 Play @2",
                                      "touch 1 stationary 15 20 d 0 Play @3", "touch 1 ended 15 20 d 0 Play @4"}));
    EXPECT_EQ(rt.input().touchCount(), 0);
}

TEST_F(PlayTest, TwoFingersKeepTheirOwnPhases) {
    // Finger 1 has had its first frame before it moves, so frame 2 shows it as moved while finger
    // 2 is just beginning. Touches are reached by index, so finger 2 is at index 1.
    EXPECT_PLAYS(play("touch begin 1 0 0\nwait 1 frames\ntouch begin 2 5 5\ntouch move 1 3 0\nwait 1 frames"));
    ASSERT_EQ(rt.input().touchCount(), 2);
    EXPECT_EQ(rt.input().getTouch(0)->phase, TouchPhase::Moved);
    EXPECT_EQ(rt.input().getTouch(1)->phase, TouchPhase::Began);
    EXPECT_EQ(rt.input().getTouch(1)->fingerId, 2);
}

TEST_F(PlayTest, TouchOfAFingerInTheWrongStateFails) {
    EXPECT_EQ(play("touch move 2 1 1").message, "t.play:1: touch move 2 1 1: finger 2 is not down");
    EXPECT_EQ(play("touch end 3").message, "t.play:1: touch end 3: finger 3 is not down");
    // No frame runs between the two lines, so a finger counts as down as soon as its begin command
    // has been carried out.
    EXPECT_EQ(play("touch begin 1 0 0\ntouch begin 1 4 4").message,
              "t.play:2: touch begin 1 4 4: finger 1 is down already");
}

TEST_F(PlayTest, MovePutsAnObjectAtAWorldPosition) {
    rt.find("Crate")->transform().setParent(&rt.find("Canvas")->transform());
    rt.find("Canvas")->transform().setPosition({10, 0, 0});
    EXPECT_PLAYS(play("move Canvas/Crate 4 5 6\nexpect position Canvas/Crate 4 5 6"));
    // With the parent at x 10, a world position of 4 is a local x of 4 - 10 = -6.
    EXPECT_EQ(rt.find("Canvas/Crate")->transform().localPosition(), Vector3(-6, 5, 6));
    // Hiding Canvas makes the crate inactive as well; unlike a click, a move is not refused for
    // that.
    EXPECT_PLAYS(play("hide Canvas\nmove Canvas/Crate 0 0 0\nexpect position Canvas/Crate 0 0 0"))
        << "an inactive object can be moved";
}

TEST(PlayType, TypesIntoTheFieldAsThePlayerAndRunsAFrame) {
    Runtime rt;
    rt.content().addScene("Start", R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Name", "components": [{"type": "InputField", "characterLimit": 4}]},
        {"name": "Locked", "components": [{"type": "InputField", "interactable": false}]},
        {"name": "Label"}]}]})");
    rt.scenes().loadScene(0);
    rt.scenes().processRequests();
    // The limit of four characters cuts "Ann Lee" to "Ann " with its space. Typing into the locked
    // field changes nothing but does not fail the command, and it still takes its frame, which
    // makes two.
    PlayResult r = runPlay(rt, "type Canvas/Name \"Ann Lee\"\ntype Canvas/Locked x\n"
                               "expect field Canvas/Name InputField.text = \"Ann \"\n"
                               "expect field Canvas/Locked InputField.text = \"\"",
                           "t.play", 60.0f);
    EXPECT_TRUE(r.passed()) << r.message;
    EXPECT_EQ(r.frames, 2);
    EXPECT_EQ(runPlay(rt, "type Canvas/Label x", "t.play", 60.0f).message,
              "t.play:1: type Canvas/Label x: found no input field on Canvas/Label");
    // Leaving out the text is an error of form and gives exit code 2; the label without an input
    // field above is reported when the command runs.
    EXPECT_EQ(runPlay(rt, "type Canvas/Name", "t.play", 60.0f).exitCode(), 2);
}
