/*
 * Checks a pop animation that starts a panel above its own scale and eases it back, and the
 * outline and shadow that come with it. Panel wraps the given objects in a scene, loads it and
 * leaves the clock to the test, so the scale can be read right after activation and after each
 * frame. Scales along the way are compared with a tolerance, while the end scale must equal the
 * original exactly.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Shadow.h"
#include "shell/settings/CartoonUIBounce.h"

using namespace engine;

namespace {

struct Panel {
    Runtime rt;
    // Takes one or more JSON objects separated by commas; one of them must be named Panel, or
    // panel() has nothing to refer to.
    explicit Panel(const char* panel) {
        rt.content().addScene("UI", std::string(R"({"objects": [)") + panel + "]}");
        rt.scenes().loadScene("UI");
        rt.scenes().processRequests();
        panel_ = rt.find("Panel");
    }
    // Found once and kept, so that the panel can still be reached while a test has it inactive.
    SceneObject* panel_ = nullptr;
    SceneObject& panel() { return *panel_; }
    Vector3 scale() { return panel().transform().localScale(); }
};

void expectScale(const Vector3& got, const Vector3& want, const char* when) {
    EXPECT_NEAR(got.x, want.x, 1e-5f) << when;
    EXPECT_NEAR(got.y, want.y, 1e-5f) << when;
    EXPECT_NEAR(got.z, want.z, 1e-5f) << when;
}

}  // namespace

TEST(CartoonUIBounce, PopsFromItsPopScaleBackWithinAQuarterSecondOfRealTime) {
    Panel p(R"({"name": "Panel", "scale": [2, 2, 1], "components": [{"type": "Image"}, {"type": "CartoonUIBounce"}]})");
    // The scene's scale times 1.25 on all three axes, before any frame has run.
    expectScale(p.scale(), {2.5f, 2.5f, 1.25f}, "when shown");
    p.rt.time().setTimeScale(0);  // real time drives it
    p.rt.advance(0.125f);
    // The factor goes from 1.25 to 1, so half way it is 1.25 - 0.25 * 0.5 = 1.125, and x is 2 *
    // 1.125 = 2.25.
    expectScale(p.scale(), {2.25f, 2.25f, 1.125f}, "half way, e = 0.5");
    p.rt.advance(0.125f);
    EXPECT_EQ(p.scale(), (Vector3{2.0f, 2.0f, 1.0f}));
    p.rt.advance(0.125f);
    EXPECT_EQ(p.scale(), (Vector3{2.0f, 2.0f, 1.0f})) << "idle again";
}

TEST(CartoonUIBounce, EveryActivationPopsAgainFromTheScaleAtCreation) {
    Panel p(R"({"name": "Panel", "components": [{"type": "CartoonUIBounce"}]})");
    p.rt.advance(0.1f);
    p.panel().setActive(false);
    // 0.1 s into a 0.25 s pop the scale is still on its way. If this leftover were taken as the
    // normal scale, the next pop would neither start at 1.25 nor end at 1.
    const Vector3 left = p.scale();
    p.rt.advance(0.1f);
    EXPECT_EQ(p.scale(), left) << "hidden mid-pop it stays where it was";
    p.panel().setActive(true);
    expectScale(p.scale(), {1.25f, 1.25f, 1.25f}, "shown again");
    p.rt.advance(0.3f);
    EXPECT_EQ(p.scale(), (Vector3{1.0f, 1.0f, 1.0f})) << "no drift";
}

TEST(CartoonUIBounce, ADurationOfZeroEndsAtTheFirstFrame) {
    Panel p(R"({"name": "Panel", "components": [{"type": "CartoonUIBounce", "duration": 0}]})");
    // With a duration of 0 there is no fraction of the way to compute, so one frame of any length
    // has to land on the normal scale.
    p.rt.advance(1.0f / 60.0f);
    EXPECT_EQ(p.scale(), (Vector3{1.0f, 1.0f, 1.0f}));
}

TEST(CartoonUIBounce, AnImageGetsAnOutlineAndASeparateDropShadowWithoutAnImageNeither) {
    Panel p(R"({"name": "Panel", "components": [{"type": "Image"}, {"type": "CartoonUIBounce"}]},
               {"name": "Bare", "components": [{"type": "CartoonUIBounce"}]})");
    const Outline* outline = p.panel().getComponent<Outline>();
    // Must be a different component from the outline: if this lookup gave the outline back, the
    // alpha of 0.45 below would fail.
    const engine::Shadow* shadow = p.panel().getComponent<engine::Shadow>();
    ASSERT_NE(outline, nullptr);
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(outline->effectColor, (Color{0, 0, 0, 1}));
    EXPECT_EQ(outline->effectDistance, (Vector2{2, 2}));
    EXPECT_EQ(shadow->effectColor, (Color{0, 0, 0, 0.45f}));
    EXPECT_EQ(shadow->effectDistance, (Vector2{4, -4}));
    SceneObject* bare = p.rt.find("Bare");
    EXPECT_EQ(bare->getComponent<Outline>(), nullptr);
    EXPECT_EQ(bare->getComponent<engine::Shadow>(), nullptr);
    expectScale(bare->transform().localScale(), {1.25f, 1.25f, 1.25f}, "it still pops");
}

TEST(CartoonUIBounce, AnOvershootingCurveShrinksBelowTheNormalScale) {
    // The middle key is 1.5 at half the duration, which makes the factor 1.25 - 0.25 * 1.5 =
    // 0.875. A curve clamped to 1 would stop at the normal scale and fail.
    Panel p(R"({"name": "Panel", "components": [{"type": "CartoonUIBounce",
                 "ease": [[0, 0], [0.5, 1.5], [1, 1]]}]})");
    p.rt.advance(0.125f);
    EXPECT_LT(p.scale().x, 1.0f);
}
