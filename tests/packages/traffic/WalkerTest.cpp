/*
 * Checks that the user control turns the move axes into walking by the character, at the right
 * speed and facing. Walker puts both components on one object and advances whole frames of 0.02 s,
 * so 50 frames at a speed of 2 cover 2 units.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "packages/traffic/WalkerCharacter.h"
#include "packages/traffic/WalkerUserControl.h"
#include "tests/engine/math/MathPrinters.h"

using namespace engine;

namespace {

struct Walker {
    Runtime rt;
    SceneObject& body = rt.createObject("Mard");
    WalkerUserControl& control = *body.addComponent<WalkerUserControl>();
    WalkerCharacter& character = *body.addComponent<WalkerCharacter>();

    Walker() {
        character.moveSpeed = 2.0f;
        rt.advance(0.02f);  // set-up frame
        // The tests measure from the origin, so the position is put back after the set-up frame.
        body.transform().setPosition({});
    }
    // The axes stay set after the walk, but the next call replaces both.
    void walk(float h, float v, int frames) {
        rt.input().setAxis("Horizontal", h);
        rt.input().setAxis("Vertical", v);
        for (int i = 0; i < frames; ++i) rt.advance(0.02f);
    }
};

}  // namespace

TEST(Walker, TheMoveAxesWalkItAtItsSpeedFacingTheWayItGoes) {
    Walker w;
    w.walk(0.0f, 1.0f, 50);
    EXPECT_TRUE(near(w.body.transform().position(), {0.0f, 0.0f, 2.0f}, 1e-4f));
    // Half input gives half speed: -0.5 x 2 for one second is -1 along x, added to the earlier 2
    // along z.
    w.walk(-0.5f, 0.0f, 50);
    EXPECT_TRUE(near(w.body.transform().position(), {-1.0f, 0.0f, 2.0f}, 1e-4f));
    EXPECT_TRUE(near(w.body.transform().forward(), {-1.0f, 0.0f, 0.0f}, 1e-5f));
}

TEST(Walker, AFullDiagonalIsNoFasterThanAFullStraightMove) {
    Walker w;
    w.walk(1.0f, 1.0f, 50);
    // Without a limit on the input's length, the diagonal would cover 2 x 1.414, about 2.83.
    EXPECT_NEAR(w.body.transform().position().magnitude(), 2.0f, 1e-4f);
}

TEST(Walker, DisablingEitherComponentStopsTheWalkAndEnablingResumesIt) {
    // Each component is switched off in turn while the other stays on, so the walk is shown to
    // need both.
    for (bool controlOff : {true, false}) {
        Walker w;
        (controlOff ? static_cast<Component&>(w.control) : w.character).setEnabled(false);
        w.walk(0.0f, 1.0f, 25);
        EXPECT_TRUE(near(w.body.transform().position(), {})) << (controlOff ? "control" : "character") << " off";
        w.control.setEnabled(true);
        w.character.setEnabled(true);
        w.walk(0.0f, 1.0f, 25);
        EXPECT_TRUE(near(w.body.transform().position(), {0.0f, 0.0f, 1.0f}, 1e-4f));
    }
}

TEST(Walker, NoInputLeavesPoseAlone) {
    Walker w;
    // A heading other than the default shows that standing still does not turn it back.
    w.body.transform().setRotation(Quaternion::euler(0.0f, 40.0f, 0.0f));
    w.walk(0.0f, 0.0f, 10);
    EXPECT_TRUE(sameRotation(w.body.transform().rotation(), Quaternion::euler(0.0f, 40.0f, 0.0f)));
    EXPECT_TRUE(near(w.body.transform().position(), {}));
}
