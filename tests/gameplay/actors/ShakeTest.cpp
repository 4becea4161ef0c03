/*
 * Runs a small scene holding a Shake component and checks its walk towards a target and the
 * operations that animation events call on it. The fixture opens the scene without running a
 * frame. One test drives uneven frames and compares the positions with a walk it recomputes; the
 * other calls operations by name and looks at the objects they show or spawn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ClassRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/actors/Shake.h"
#include "tests/engine/math/MathPrinters.h"

using namespace engine;

namespace {

// The giant at the origin walking to a target 100 m off on x and 50 on z, 10 m up.
constexpr const char* kScene = R"({"objects": [
  {"name": "Target", "position": [100, 10, 50]},
  {"name": "Giant", "components": [{"type": "Shake", "target": "Target", "speed": 1, "ShakeCam": "ShakeCam",
     "Trans": "Hand", "Qar": {"template": "Boulder"}, "XlinqTrans1": "Left", "XlinqTrans2": "Right",
     "Xlinq": {"template": "Xlinq"}}]},
  {"name": "ShakeCam", "active": false},
  {"name": "Hand", "position": [1, 2, 3], "rotation": [0, 40, 0]},
  {"name": "Left", "position": [-4, 5, 6], "rotation": [10, 0, 0]},
  {"name": "Right", "position": [7, 8, 9]}]})";

// The scene open, before its first frame.
class GiantTest : public ::testing::Test {
protected:
    Runtime rt;
    // Built from rt's log, so it must be declared after rt: members are constructed in declaration
    // order and destroyed in reverse.
    LogCapture logs{rt.log()};

    GiantTest() {
        rt.content().addTemplate("Boulder", R"({"name": "Boulder"})");
        rt.content().addTemplate("Xlinq", R"({"name": "Xlinq", "tag": "Xlinq"})");
        rt.content().addScene("Giant", kScene);
        rt.scenes().loadScene(0);
        rt.scenes().processRequests();
    }
    SceneObject& giant() { return *rt.find("Giant"); }
    // Looks the operation up by its registered name and calls it with an empty Value. The lookup
    // result is used unchecked, so op must be a registered name.
    void call(const char* op) {
        Shake& shake = *giant().getComponent<Shake>();
        shake.classInfo()->operation(op)->call(shake, Value());
    }
    std::vector<SceneObject*> copies(const std::string& name) {
        std::vector<SceneObject*> out;
        for (SceneObject* o : rt.allObjects())
            if (!o->isTemplate() && o->name() == name + "(Clone)") out.push_back(o);
        return out;
    }
};

TEST_F(GiantTest, EachStepClosesTheShareSpeedTimesStepOfTheGroundDistance) {
    SceneObject* giant = &this->giant();
    // Frames that are not one fixed step long: the giant moves once per owed physics step (2 % of
    // what is left each), never by the frame's length.
    struct Frame {
        float seconds;
        int steps;
    };
    // Steps follow the total time owed at 0.02 s each: 0.05 s gives 2 with 0.01 s left over, the
    // next 0.05 s makes 0.06 s and gives 3, 0.01 s gives none, and 0.03 s with that rest gives 2.
    const Frame frames[] = {{0.05f, 2}, {0.05f, 3}, {0.01f, 0}, {0.03f, 2}};
    Vector3 p = giant->transform().position();
    for (const Frame& f : frames) {
        rt.advance(f.seconds);
        // From the origin the first step adds 100 * 0.02 = 2 on x, the second 98 * 0.02 = 1.96.
        for (int i = 0; i < f.steps; ++i) p += Vector3{(100.0f - p.x) * 0.02f, 0.0f, (50.0f - p.z) * 0.02f};
        const Vector3 now = giant->transform().position();
        EXPECT_NEAR(now.x, p.x, 1e-3f) << f.seconds << " s frame";
        EXPECT_NEAR(now.z, p.z, 1e-3f) << f.seconds << " s frame";
        EXPECT_EQ(now.y, 0.0f) << "it never moves vertically";
        // Going on from the measured position keeps rounding differences from adding up over the
        // frames.
        p = now;
    }
    // It faces the target, tilted up towards its height.
    const Vector3 toTarget = (Vector3(100.0f, 10.0f, 50.0f) - p).normalized();
    EXPECT_TRUE(near(giant->transform().forward(), toTarget, 1e-4f));
}

TEST_F(GiantTest, AnimationEventsShakeTheCameraAndSpawnCopies) {
    rt.advance(0.02f);
    call("ShakeCamera");
    EXPECT_TRUE(rt.find("ShakeCam") != nullptr);
    call("ShakeCamerafales");
    EXPECT_TRUE(rt.find("ShakeCam") == nullptr);

    call("Boxel");
    std::vector<SceneObject*> boulders = copies("Boulder");
    ASSERT_EQ(boulders.size(), 1u);
    EXPECT_EQ(boulders[0]->transform().position(), Vector3(1.0f, 2.0f, 3.0f));
    // Hand is turned 40 degrees, so this shows that the copy takes its position but not its
    // rotation.
    EXPECT_TRUE(sameRotation(boulders[0]->transform().rotation(), Quaternion::identity()));

    call("Xlinqner");
    std::vector<SceneObject*> sparks = copies("Xlinq");
    ASSERT_EQ(sparks.size(), 2u);
    EXPECT_EQ(sparks[0]->transform().position(), Vector3(-4.0f, 5.0f, 0.0f)) << "at world z 0";
    EXPECT_EQ(sparks[1]->transform().position(), Vector3(7.0f, 8.0f, 0.0f));
    for (SceneObject* s : sparks) {
        EXPECT_TRUE(sameRotation(s->transform().rotation(), Quaternion::identity()));
        EXPECT_TRUE(s->compareTag("Xlinq"));
    }
    EXPECT_EQ(logs.lines(LogLevel::Error).size(), 0u);
}

}  // namespace
