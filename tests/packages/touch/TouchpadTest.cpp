/*
 * Checks where a touchpad lies on the screen and which finger drives its axes. Screen builds a
 * canvas, a panel and a pad from pieces of scene text, then feeds touches frame by frame. The box
 * test compares the computed rectangle with values worked out by hand; the finger test follows one
 * pad through press, drag, lift and disabling, and reads the result through the shared touch
 * controls as a game would.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "packages/touch/TouchControls.h"
#include "tests/support/Fingers.h"
#include "packages/touch/Touchpad.h"

using namespace engine;

namespace {

constexpr float kFrame = 0.02f;

// A pad inside a panel inside a canvas on an 800 x 480 screen.
struct Screen {
    Runtime rt;
    Touchpad* pad = nullptr;

    // Both arguments are pasted into the scene text as component objects. The rect of the pad must
    // come without a trailing comma, since one is added before the Touchpad.
    explicit Screen(const std::string& panel, const std::string& padRect) {
        rt.device().setResolution(800, 480, true);
        rt.content().addScene("Ui", R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}],
          "children": [{"name": "Panel", "components": [)" + panel + R"(], "children": [
            {"name": "Pad", "components": [)" + padRect + R"(, {"type": "Touchpad"}]}]}]}]})");
        rt.scenes().loadScene("Ui");
        rt.scenes().processRequests();
        pad = rt.findObjectOfType<Touchpad>();
    }
    // The touches must be set before the advance that reads them. A finger still down is passed
    // again in each frame, as Stationary if it did not move.
    void frame(std::vector<Touch> touches) {
        rt.input().setTouches(std::move(touches));
        rt.advance(kFrame);
    }
    Vector2 axes() { return {TouchControls::getAxis(rt, "Horizontal"), TouchControls::getAxis(rt, "Vertical")}; }
};

}  // namespace

TEST(Touchpad, ItsBoxOnTheScreenFollowsTheAnchorsOfEveryElementAboveIt) {
    struct Case {
        const char* what;
        std::string panel, pad;
        Touchpad::Box box;
    };
    // The size is added to the span between the anchors, so anchors from 0 to 1 with a size of 0
    // fill the parent exactly.
    const std::string stretch =
        R"({"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})";
    // The centred box starts at (800 - 200) / 2 = 300 and (480 - 100) / 2 = 190. In the last case
    // the panel starts at x = 400, so the pad's corner lies at 400 + 10 = 410 and 0 + 20 = 20.
    const std::vector<Case> cases = {
        {"the whole screen", stretch, stretch, {{0, 0}, {800, 480}}},
        {"the left half", stretch,
         R"({"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0.5, 1], "sizeDelta": [0, 0]})",
         {{0, 0}, {400, 480}}},
        {"a 200 x 100 box centred in a panel without a rect", R"({"type": "Image"})",
         R"({"type": "RectTransform", "sizeDelta": [200, 100]})", {{300, 190}, {200, 100}}},
        {"inside the right half, pivot at its corner, moved up", 
         R"({"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})",
         R"({"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
             "anchoredPosition": [10, 20], "sizeDelta": [50, 60]})",
         {{410, 20}, {50, 60}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen s(c.panel, c.pad);
        const Touchpad::Box box = s.pad->screenBox();
        EXPECT_FLOAT_EQ(box.min.x, c.box.min.x);
        EXPECT_FLOAT_EQ(box.min.y, c.box.min.y);
        EXPECT_FLOAT_EQ(box.size.x, c.box.size.x);
        EXPECT_FLOAT_EQ(box.size.y, c.box.size.y);
    }
}

TEST(Touchpad, AFingerThatWentDownOnThePadDrivesItsAxesUntilItLifts) {
    // The pad covers x from 0 to 400, so a touch at 600 is outside it and one at 300 or 100
    // inside.
    Screen s(R"({"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})",
             R"({"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0.5, 1], "sizeDelta": [0, 0]})");
    s.pad->sensitivity = 0.5f;
    // A finger down outside the pad is not the pad's, even when it moves over it later.
    s.frame({finger(4, {600, 100}, {}, TouchPhase::Began)});
    s.frame({finger(4, {300, 100}, {-300, 0})});
    EXPECT_EQ(s.pad->finger(), -1);
    EXPECT_EQ(s.axes(), (Vector2{0, 0}));
    // One that goes down inside is, and moves the axes by its movement x the sensitivity.
    s.frame({finger(4, {300, 100}, {}, TouchPhase::Stationary), finger(7, {100, 100}, {}, TouchPhase::Began)});
    EXPECT_EQ(s.pad->finger(), 7);
    // Finger 4 moves over the pad as well, but only finger 7 counts: 800 x 0.5 = 400 and -60 x 0.5
    // = -30.
    s.frame({finger(4, {200, 100}, {-100, 0}), finger(7, {900, 40}, {800, -60})});
    EXPECT_EQ(s.axes(), (Vector2{400, -30}));  // the pad's finger counts wherever it is
    // A second finger down on the pad meanwhile is ignored.
    s.frame({finger(7, {900, 40}, {}, TouchPhase::Stationary), finger(8, {50, 50}, {}, TouchPhase::Began)});
    // Were finger 8 followed, its movement of 30 would show as 15 on the horizontal axis.
    s.frame({finger(7, {900, 40}, {}, TouchPhase::Stationary), finger(8, {80, 50}, {30, 0})});
    EXPECT_EQ(s.pad->finger(), 7);
    EXPECT_EQ(s.axes(), (Vector2{0, 0}));
    // Lifted: the axes are 0 and the pad is free again.
    s.frame({finger(7, {900, 40}, {}, TouchPhase::Ended)});
    EXPECT_EQ(s.pad->finger(), -1);
    s.frame({finger(8, {80, 50}, {}, TouchPhase::Began)});
    EXPECT_EQ(s.pad->finger(), 8);
    // Disabled while held: its axes go back to 0.
    s.frame({finger(8, {90, 50}, {10, 2})});
    EXPECT_EQ(s.axes(), (Vector2{5, 1}));
    // No frame runs between this and the checks, so disabling itself has to zero the axes and let
    // go of the finger.
    s.pad->setEnabled(false);
    EXPECT_EQ(s.axes(), (Vector2{0, 0}));
    EXPECT_EQ(s.pad->finger(), -1);
}
