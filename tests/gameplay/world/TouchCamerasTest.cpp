/*
 * Drives the touch-controlled cameras through whole Runtime objects: a fixture builds the scene, a
 * test feeds fingers or axes into the input, and a frame carries them through the component to a
 * camera, whose values are compared with numbers worked out by hand. Input is set first and then
 * taken over by latch() or by the frame itself. Controller and MapCamera have already run a frame
 * when their constructors return, while PadRig and Lens leave the first frame to the test. No
 * state passes from one test to the next, as each makes its own Runtime.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/world/CMFreeLookTouchCtrl.h"
#include "gameplay/world/CinemTouch.h"
#include "gameplay/world/ExampleClass.h"
#include "gameplay/world/TouchScale.h"
#include "gameplay/world/Touch_Zoom.h"
#include "packages/touch/TouchControls.h"
#include "tests/support/Fingers.h"
#include "packages/touch/Touchpad.h"
#include "packages/vcam/CameraInput.h"
#include "packages/vcam/FreeLookCamera.h"
#include "tests/engine/math/MathPrinters.h"

using namespace engine;

namespace {

// The expected turns are worked out from this step, such as 300 degrees a second x 0.02 s = 6
// degrees, so a change here means working them out again.
constexpr float kFrame = 0.02f;

// The touch controller installed by a scene of its own, the way the game has it.
struct Controller {
    // Declared before logs, which is built from its log and so must be constructed after it and
    // destroyed before it.
    Runtime rt;
    LogCapture logs{rt.log()};

    explicit Controller(float sensitivityX = 10.0f, float sensitivityY = 10.0f) {
        // The sensitivities travel through the scene text, where std::to_string writes six
        // decimals; a finer value would reach the component rounded.
        rt.content().addScene("Look", R"({"objects": [{"name": "LookControl", "components": [
            {"type": "CMFreeLookTouchCtrl", "TouchSensitivity_x": )" + std::to_string(sensitivityX) +
                                         R"(, "TouchSensitivity_y": )" + std::to_string(sensitivityY) + "}]}]}");
        // Has no controller, so loading it takes away the one from Look and leaves just the
        // installed provider behind.
        rt.content().addScene("Elsewhere", R"({"objects": [{"name": "Nothing"}]})");
        rt.content().addScene("Other", R"({"objects": [{"name": "OtherControl", "components": [
            {"type": "CMFreeLookTouchCtrl", "TouchSensitivity_x": 10}]}]})");
        rt.scenes().loadScene("Look");
        // Carries out the load at once, so that the frame after it finds the component and can
        // start it.
        rt.scenes().processRequests();
        rt.advance(kFrame);  // starts: the provider is installed
    }
    float ask(std::string_view axis) { return CameraInput::getAxis(rt, axis); }
    int errors() const {
        // Adds 1 or 0 for each entry, so lines of any other level do not show in this count.
        int n = 0;
        for (const LogEntry& e : logs.entries()) n += e.level == LogLevel::Error;
        return n;
    }
};

}  // namespace

TEST(CMFreeLookTouchCtrl, AnswersTheLookAxesFromTheFirstTouchOrTheMouse) {
    struct Case {
        const char* what;
        std::vector<Touch> touches;
        float mouseX, mouseY;
        float sensitivityX, sensitivityY;
        float x, y;
    };
    // First means first in the list, whatever the finger's number: number 3 alone is answered.
    // With sensitivities 10 and 5 its motion (30, -20) gives 30 / 10 = 3 and -20 / 5 = -4. The
    // mouse values differ from the expected ones in the touch cases, so an answer taken from the
    // wrong source is noticed.
    const std::vector<Case> cases = {
        {"no touch: the engine's mouse axes", {}, 0.25f, -0.5f, 10, 10, 0.25f, -0.5f},
        {"one drag, divided by the sensitivities", {finger(3, {200, 100}, {30, -20})}, 0.25f, -0.5f, 10, 5, 3.0f, -4.0f},
        {"two fingers: only the first counts", {finger(0, {50, 50}, {-12, 8}), finger(1, {400, 60}, {90, 90})},
         1, 1, 4, 2, -3.0f, 4.0f},
        {"a finger held still reads 0, not the mouse", {finger(0, {50, 50}, {}, TouchPhase::Stationary)}, 1, 1, 10,
         10, 0.0f, 0.0f},
        {"a sensitivity of 0 gives no turn instead of an endless one", {finger(0, {1, 1}, {30, 30})}, 0, 0, 0, 10,
         0.0f, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Controller k(c.sensitivityX, c.sensitivityY);
        k.rt.input().setAxis("Mouse X", c.mouseX);
        k.rt.input().setAxis("Mouse Y", c.mouseY);
        k.rt.input().setTouches(c.touches);
        // Takes over the values set above without running a frame, so the provider can be asked
        // straight away.
        k.rt.input().latch();
        EXPECT_FLOAT_EQ(k.ask("Mouse X"), c.x);
        EXPECT_FLOAT_EQ(k.ask("Mouse Y"), c.y);
        EXPECT_EQ(k.errors(), 0);
    }
}

// Repeats are not merged: two requests for the same name and one for an empty name make three
// lines, and the empty name is treated like any other unknown one.
TEST(CMFreeLookTouchCtrl, AnyOtherAxisIsZeroWithOneErrorLineARequest) {
    Controller k;
    k.rt.input().setAxis("Horizontal", 0.8f);
    EXPECT_EQ(k.ask("Horizontal"), 0.0f);
    EXPECT_EQ(k.ask("Horizontal"), 0.0f);
    EXPECT_EQ(k.ask(""), 0.0f);
    ASSERT_EQ(k.errors(), 3);
    // The text is compared letter by letter, spelling included, and the context is the name of the
    // object that carries the component.
    EXPECT_EQ(k.logs.entries()[0].text, "Input <Horizontal> not recognyzed.");
    EXPECT_EQ(k.logs.entries()[0].context, "LookControl");
    EXPECT_EQ(k.logs.entries()[2].text, "Input <> not recognyzed.");
}

// The provider belongs to the rig for the whole game: it must go on answering, with the sensitivities it
// was installed with, after its component and the whole scene are gone (under the sanitizers this
// catches a provider that kept the component).
TEST(CMFreeLookTouchCtrl, ItsProviderAnswersAfterTheComponentAndItsSceneAreGone) {
    // Neither value is the fixture's default of 10, so the answers 20 / 5 = 4 and 6 / 2 = 3 show
    // that these sensitivities were kept.
    Controller k(5.0f, 2.0f);
    k.rt.scenes().loadScene("Elsewhere");
    k.rt.advance(kFrame);
    ASSERT_EQ(k.rt.findObjectOfType<CMFreeLookTouchCtrl>(true), nullptr);
    // Without a provider a look axis is read from the engine, as the PadRig scene shows, so this
    // settles who answers below.
    ASSERT_TRUE(CameraInput::hasCustomProvider(k.rt));
    k.rt.input().setTouches({finger(0, {10, 10}, {20, 6})});
    k.rt.advance(kFrame);
    EXPECT_FLOAT_EQ(k.ask("Mouse X"), 4.0f);
    EXPECT_FLOAT_EQ(k.ask("Mouse Y"), 3.0f);
    // An unknown name makes the provider log, and the line still carries the object's name
    // although the object went with its scene.
    EXPECT_EQ(k.ask("Fire"), 0.0f);
    EXPECT_EQ(k.logs.entries().back().context, "LookControl");

    // A later controller replaces it.
    k.rt.scenes().loadScene("Other");
    // The load is carried out within a frame here, not by processRequests(), so a second frame
    // gives the new component time to start before the touch arrives. Its x sensitivity is 10,
    // which turns the same 20 pixels into 2 instead of 4.
    k.rt.advance(kFrame);
    k.rt.advance(kFrame);
    k.rt.input().setTouches({finger(0, {10, 10}, {20, 6})});
    k.rt.advance(kFrame);
    EXPECT_FLOAT_EQ(k.ask("Mouse X"), 2.0f);
}

// A drag of the first finger turns the free-look camera: pixels / sensitivity x the camera's largest
// speed x the frame time, the heading kept within -180..180 degrees.
TEST(CMFreeLookTouchCtrl, ADragTurnsTheFreeLookCameraByItsLength) {
    // From 175 a drag of 30 is 3 units or 18 degrees: 175 + 18 = 193, which wraps to 193 - 360 =
    // -167. On the vertical axis 50 / 10 x 2 x 0.02 = 0.2 is added to 0.5, while -500 would lead
    // to 0.5 - 2 = -1.5 and is held at 0.
    struct Case {
        float startHeading;
        float dragX;
        float dragY;
        float heading;
        float height;  // the vertical axis, from 0.5
    };
    // 300 degrees a second x 0.02 s: 6 degrees per unit of axis, a unit being 10 pixels.
    for (const Case& c : {Case{0, 0, 0, 0, 0.5f}, Case{0, 30, 0, 18, 0.5f}, Case{0, -30, 0, -18, 0.5f},
                          Case{175, 30, 0, -167, 0.5f}, Case{-178, -5, 0, 179, 0.5f}, Case{0, 0, 50, 0, 0.7f},
                          Case{0, 0, -500, 0, 0.0f}}) {
        Controller k;
        SceneObject& target = k.rt.createObject("Target");
        target.transform().setPosition({0, 0, 10});
        SceneObject& cam = k.rt.createObject("FreeLook");
        auto& look = *cam.addComponent<FreeLookCamera>();
        look.Follow = &target;
        look.xAxisValue = c.startHeading;
        look.yAxisMaxSpeed = 2.0f;
        // The camera was added after the controller's own frame, so the single frame below has to
        // start it and apply the drag as well.
        k.rt.input().setTouches({finger(0, {300, 300}, {c.dragX, c.dragY})});
        k.rt.advance(kFrame);
        SCOPED_TRACE(testing::Message() << "from " << c.startHeading << " drag " << c.dragX << "," << c.dragY);
        EXPECT_NEAR(look.xAxisValue, c.heading, 1e-3f);
        EXPECT_NEAR(look.yAxisValue, c.height, 1e-5f);
    }
}

// The radius is measured level: the camera ends 4 to the side of the target and 2 above it, so the
// straight distance is more than 4. It looks at the target's own position, (10, 1, 10) - (6, 3,
// 10) = (4, -2, 0).
TEST(FreeLookCamera, StandsRadiusFromItsTargetAtItsHeadingAndHeight) {
    Runtime rt;
    SceneObject& target = rt.createObject("Target");
    target.transform().setPosition({10, 1, 10});
    auto& look = *rt.createObject("FreeLook").addComponent<FreeLookCamera>();
    look.Follow = &target;
    // With no input names the axes keep the values assigned below, so nothing but the test decides
    // heading and height.
    look.xAxisInputName = look.yAxisInputName = "";
    look.radius = 4;
    look.bottomHeight = 1;
    look.topHeight = 3;
    look.xAxisValue = 90;
    look.yAxisValue = 0.5f;
    rt.advance(kFrame);
    // Heading 90: behind the target is -x; height halfway between 1 and 3.
    EXPECT_NEAR((look.transform().position() - Vector3{6, 3, 10}).magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR((look.transform().forward() - Vector3{4, -2, 0}.normalized()).magnitude(), 0.0f, 1e-4f);
}

namespace {

// A touchpad on the left half of an 800 x 480 screen, turning a free-look camera through CinemTouch.
struct PadRig {
    Runtime rt;
    LogCapture logs{rt.log()};
    // Filled in after the load; the objects belong to the runtime's scene, so these pointers hold
    // only as long as that scene stays loaded.
    Touchpad* pad = nullptr;
    FreeLookCamera* look = nullptr;
    CinemTouch* cinem = nullptr;

    explicit PadRig(float speed) {
        // At 800 pixels wide the pad's anchors from 0 to 0.5 cover x from 0 to 400, so the first
        // touch of the tests at (100, 200) lands on it.
        rt.device().setResolution(800, 480, true);
        // FreeLook has empty axis names, which leaves its heading to CinemTouch. Orbit keeps the
        // default names and shows what a camera reading the mouse axes gets in the same frame. The
        // objects refer to each other by name or path, so renaming one here breaks the wiring.
        rt.content().addScene("Pad", R"({"objects": [
          {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "LookPad", "components": [
              {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0.5, 1], "sizeDelta": [0, 0]},
              {"type": "Touchpad", "horizontalAxisName": "LookX", "verticalAxisName": "LookY", "sensitivity": 0.5}]}]},
          {"name": "Turner", "components": [{"type": "CinemTouch", "touchpad": "Canvas/LookPad",
             "freeLook": "FreeLook", "speed": )" + std::to_string(speed) + R"(}]},
          {"name": "FreeLook", "components": [{"type": "FreeLookCamera", "xAxisInputName": "",
             "yAxisInputName": "", "xAxisMaxSpeed": 100}]},
          {"name": "Orbit", "components": [{"type": "FreeLookCamera"}]}]})");
        rt.scenes().loadScene("Pad");
        rt.scenes().processRequests();
        pad = rt.findObjectOfType<Touchpad>();
        // The scene holds two cameras of this type and the lookup names no object, while the tests
        // need FreeLook and not Orbit; keep that in mind when adding or reordering cameras.
        look = rt.findObjectOfType<FreeLookCamera>();
        cinem = rt.findObjectOfType<CinemTouch>();
    }
    void frame(std::vector<Touch> touches) {
        rt.input().setTouches(std::move(touches));
        rt.advance(kFrame);
    }
};

}  // namespace

TEST(CinemTouch, SetsTheFreeLookHorizontalAxisFromThePadEachFrameWithoutAddingUp) {
    PadRig r(2.0f);
    // This frame also starts the components. The finger has to land before it drags, since the pad
    // follows the finger it took, here number 0.
    r.frame({finger(0, {100, 200}, {}, TouchPhase::Began)});
    EXPECT_EQ(r.pad->finger(), 0);
    EXPECT_EQ(r.look->xAxisValue, 0.0f);
    // 40 pixels x 0.5 = 20 on the pad's axis; x 0.02 s x speed 2 = 0.8 on the camera's axis.
    r.frame({finger(0, {140, 200}, {40, 0})});
    EXPECT_FLOAT_EQ(TouchControls::getAxis(r.rt, "LookX"), 20.0f);
    EXPECT_FLOAT_EQ(r.look->xAxisValue, 0.8f);
    // The turn is written straight into the heading and does not pass through the camera's own
    // input, which stays 0.
    EXPECT_EQ(r.look->xAxisInputValue, 0.0f);
    // The same drag again: set to the same value, not added to the last one.
    r.frame({finger(0, {180, 200}, {40, 0})});
    EXPECT_FLOAT_EQ(r.look->xAxisValue, 0.8f);
    // A drag the other way sets it the other way; held still, it is set back to 0.
    r.frame({finger(0, {170, 200}, {-10, 0})});
    // -10 pixels x 0.5 x 0.02 s x 2 = -0.2, with nothing left of the earlier 0.8.
    EXPECT_FLOAT_EQ(r.look->xAxisValue, -0.2f);
    r.frame({finger(0, {170, 200}, {}, TouchPhase::Stationary)});
    EXPECT_EQ(r.look->xAxisValue, 0.0f);
    EXPECT_TRUE(r.logs.entries().empty());
    // The pad's axes and the rig's provider live side by side in the game: a camera reading the rig's
    // axes gets the engine's mouse axes here, untouched by the pad.
    r.rt.input().setAxis("Mouse X", 0.25f);
    r.frame({finger(0, {180, 200}, {10, 0})});
    EXPECT_FLOAT_EQ(r.rt.find("Orbit")->getComponent<FreeLookCamera>()->xAxisInputValue, 0.25f);
    EXPECT_FLOAT_EQ(TouchControls::getAxis(r.rt, "LookX"), 5.0f);
}

TEST(CinemTouch, WithSpeedZeroTheHorizontalAxisStaysZeroWhateverThePadDoes) {
    PadRig r(0.0f);
    r.frame({finger(0, {100, 200}, {}, TouchPhase::Began)});
    // A step of -300 puts the finger at x = -200, off the pad, yet the axis must still move
    // because the pad keeps the finger it took. The non-zero check stops the test from passing
    // just because the pad was silent.
    for (float dx : {40.0f, -300.0f, 5.0f}) {
        r.frame({finger(0, {100 + dx, 200}, {dx, 7})});
        EXPECT_NE(TouchControls::getAxis(r.rt, "LookX"), 0.0f);
        EXPECT_EQ(r.look->xAxisInputValue, 0.0f);
        EXPECT_EQ(r.look->xAxisValue, 0.0f);
    }
}

TEST(CinemTouch, AMissingPadOrCameraIsOneLineAFrameNamingTheField) {
    PadRig r(1.0f);
    // Emptied before the first frame, so the component meets the missing camera from its start,
    // and one frame must leave exactly one line.
    r.cinem->freeLook = {};
    r.rt.advance(kFrame);
    ASSERT_EQ(r.logs.entries().size(), 1u);
    EXPECT_EQ(r.logs.entries()[0].text, "The field freeLook of CinemTouch has not been assigned (object Turner)");
}

namespace {

// An orthographic map camera with Touch_Zoom, started.
struct MapCamera {
    Runtime rt;
    // These references are set up in the order of declaration, each from members above it, so rt,
    // o and camera must keep this order.
    SceneObject& o = rt.createObject("MapCamera");
    Camera& camera = *o.addComponent<Camera>();
    Touch_Zoom& zoom = *o.addComponent<Touch_Zoom>();

    explicit MapCamera(float size = 100.0f) {
        // Size and position are set before the first frame, in which Touch_Zoom already holds the
        // size to its range: a MapCamera made with 950 comes out at 900.
        camera.setOrthographic(true);
        camera.setOrthographicSize(size);
        o.transform().setPosition({0, 500, 0});
        rt.advance(kFrame);
    }
    void frame(std::vector<Touch> touches) {
        rt.input().setTouches(std::move(touches));
        rt.advance(kFrame);
    }
};

}  // namespace

TEST(Touch_Zoom, OneFingerPansTheOtherWayAfterTheFirstTouchSetsTheReference) {
    MapCamera m;
    // The first touch only sets where the finger is, moved phase or not.
    m.frame({finger(0, {100, 100}, {100, 100}, TouchPhase::Moved)});
    EXPECT_EQ(m.o.transform().position(), (Vector3{0, 500, 0}));
    EXPECT_EQ(m.zoom.oldMidpointForTest(), (Vector3{100, 100, 0}));
    // Then each moved frame drags the camera by the finger's way back, one unit a pixel, over x and z.
    m.frame({finger(0, {130, 90}, {30, -10})});
    // Screen x goes to world x and screen y to world z, both reversed: 30 to the right gives -30
    // and 10 down gives +10. The height of 500 is left alone.
    EXPECT_EQ(m.o.transform().position(), (Vector3{-30, 500, 10}));
    // A finger that is down at a new place without having moved (began) only moves the reference.
    m.frame({finger(0, {200, 200}, {}, TouchPhase::Began)});
    EXPECT_EQ(m.o.transform().position(), (Vector3{-30, 500, 10}));
    // Measured from the new reference (200, 200): 190 - 200 = -10 moves x from -30 to -20, and 230
    // - 200 = 30 moves z from 10 to -20.
    m.frame({finger(0, {190, 230}, {-10, 30})});
    EXPECT_EQ(m.o.transform().position(), (Vector3{-20, 500, -20}));
    // Lifted: nothing moves.
    m.frame({});
    EXPECT_EQ(m.o.transform().position(), (Vector3{-20, 500, -20}));
    EXPECT_FLOAT_EQ(m.camera.orthographicSize(), 100.0f);
}

// The size changes by 0.1 for each pixel of difference between the two motions, down when the
// fingers close and up when they part. One still finger and one moving by -30 give 100 - 3 = 97,
// while equal motions cancel out.
TEST(Touch_Zoom, TwoFingersZoomByTheirRelativeMotionWithinTheSizeRange) {
    struct Case {
        const char* what;
        float size;
        Vector2 a, aMoved, b, bMoved;
        float expected;
    };
    const std::vector<Case> cases = {
        {"closer: smaller by |10 - -10| x 0.1", 100, {110, 100}, {10, 0}, {290, 100}, {-10, 0}, 98},
        {"apart: larger", 100, {90, 100}, {-10, 0}, {310, 100}, {10, 0}, 102},
        {"one finger still, the other closer", 100, {100, 100}, {}, {270, 100}, {-30, 0}, 97},
        {"both the same way: no zoom", 100, {120, 100}, {20, 0}, {320, 100}, {20, 0}, 100},
        {"apart near the top: held at 900", 899, {90, 100}, {-10, 0}, {310, 100}, {10, 0}, 900},
        {"closer near the bottom: held at -850", -849, {110, 100}, {10, 0}, {290, 100}, {-10, 0}, -850},
        {"closer into negative sizes, as the range allows", 1, {110, 100}, {10, 0}, {290, 100}, {-10, 0}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MapCamera m(c.size);
        // Puts both fingers where their drags begin, at x = 100 and 300 in the first case, so that
        // the next frame's positions and motions agree. Landing must not zoom by itself.
        m.frame({finger(0, c.a - c.aMoved, {}, TouchPhase::Began), finger(1, c.b - c.bMoved, {}, TouchPhase::Began)});
        EXPECT_FLOAT_EQ(m.camera.orthographicSize(), c.size);
        m.frame({finger(0, c.a, c.aMoved), finger(1, c.b, c.bMoved)});
        EXPECT_NEAR(m.camera.orthographicSize(), c.expected, 1e-4f);
    }
}

TEST(Touch_Zoom, TheSizeIsHeldWithinMinus850And900EveryFrameAlsoWithoutTouches) {
    for (auto [from, to] : {std::pair{950.0f, 900.0f}, {-900.0f, -850.0f}, {-850.0f, -850.0f}, {0.0f, 0.0f}}) {
        // The constructor's frame has no touches, so the range alone cuts the size here.
        MapCamera m(from);
        EXPECT_FLOAT_EQ(m.camera.orthographicSize(), to);
    }
    MapCamera m(50);
    m.frame({finger(0, {1, 1}, {}, TouchPhase::Began), finger(1, {2, 2}, {}, TouchPhase::Began),
             finger(2, {3, 3}, {}, TouchPhase::Began)});
    // Were the first two of the three fingers used, 898 pixels of motion would change the size by
    // 89.8.
    m.frame({finger(0, {1, 1}), finger(1, {900, 2}, {898, 0}), finger(2, {3, 3})});
    EXPECT_FLOAT_EQ(m.camera.orthographicSize(), 50.0f);  // three fingers do not zoom
}

namespace {

struct Lens {
    Runtime rt;
    SceneObject& o = rt.createObject("Lens");
    Camera& camera = *o.addComponent<Camera>();
    TouchScale& scale = *o.addComponent<TouchScale>();

    // Runs no frame, so touch support and the starting view are in place before the component
    // starts and the caller can still set the input.
    Lens(bool touchScreen, float fov) {
        rt.device().setTouchSupported(touchScreen);
        camera.setFieldOfView(fov);
    }
};

}  // namespace

// A pinch works the other way round from Touch_Zoom: closing fingers raise the field of view,
// while there they lower the size. The bounds hold after a change and also without input: 10 + 15
// = 25 is cut to 20, 10 - 30 = -20 is raised to 5, and 60 or 1 is brought into range by the frame
// alone.
TEST(TouchScale, PinchOrWheelZoomsTheFieldOfViewWithin5And20) {
    struct Case {
        const char* what;
        bool touchScreen;
        float wheel;
        std::vector<Touch> touches;
        float fov, expected;
    };
    const std::vector<Case> cases = {
        {"wheel 1 adds 15 degrees, cut to 20", false, 1, {}, 10, 20},
        {"wheel 0.2 adds 3", false, 0.2f, {}, 10, 13},
        {"wheel -1 cut to 5", false, -1, {}, 10, 5},
        {"no wheel: a view of 60 is set to 20", false, 0, {}, 60, 20},
        {"a touch screen ignores the wheel", true, 1, {}, 10, 10},
        {"pinched together by 20 pixels: 2 degrees wider", true, 0,
         {finger(0, {110, 0}, {10, 0}), finger(1, {290, 0}, {-10, 0})}, 10, 12},
        {"spread by 20 pixels: 2 degrees narrower", true, 0,
         {finger(0, {90, 0}, {-10, 0}), finger(1, {310, 0}, {10, 0})}, 10, 8},
        {"spread far: held at 5", true, 0, {finger(0, {0, 0}, {-300, 0}), finger(1, {600, 0}, {0, 0})}, 10, 5},
        {"one finger: no zoom", true, 0, {finger(0, {0, 0}, {-300, 0})}, 10, 10},
        {"a narrow view below the bound is set to 5", true, 0, {}, 1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lens l(c.touchScreen, c.fov);
        l.rt.input().setAxis("Mouse ScrollWheel", c.wheel);
        l.rt.input().setTouches(c.touches);
        // One frame is enough for a pinch, since the touches carry their own motion and no earlier
        // frame has to set a reference.
        l.rt.advance(kFrame);
        EXPECT_NEAR(l.camera.fieldOfView(), c.expected, 1e-4f);
    }
    Lens l(true, 10);
    l.rt.advance(kFrame);
    // Called directly, with no frame before the checks: 10 + 3 x 2 = 16, then 16 - 100 = -84 is
    // held at 5, so Zoom applies the bounds itself.
    l.scale.Zoom(3, 2);
    EXPECT_FLOAT_EQ(l.camera.fieldOfView(), 16.0f);
    l.scale.Zoom(-100, 1);
    EXPECT_FLOAT_EQ(l.camera.fieldOfView(), 5.0f);
}

TEST(ExampleClass, OnlyLayer10IsCutAt15Units) {
    Runtime rt;
    SceneObject& o = rt.createObject("Camera");
    Camera& camera = *o.addComponent<Camera>();
    o.addComponent<ExampleClass>();
    rt.advance(kFrame);
    // Goes through all 32 layers, so a distance set on a neighbour of layer 10 is caught too.
    for (int layer = 0; layer < 32; ++layer)
        EXPECT_EQ(camera.layerCullDistances()[static_cast<std::size_t>(layer)], layer == 10 ? 15.0f : 0.0f) << layer;

    // A second runtime has a log of its own, so the one line counted below belongs to the missing
    // camera.
    Runtime bare;
    LogCapture logs(bare.log());
    bare.createObject("NoCamera").addComponent<ExampleClass>();
    bare.advance(kFrame);
    ASSERT_EQ(logs.entries().size(), 1u);
    EXPECT_EQ(logs.entries()[0].text, "The object of ExampleClass has no Camera (object NoCamera)");
}
