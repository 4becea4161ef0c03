/*
 * Checks that an image's fill amount stays within 0 to 1 however it is set: from code, from scene
 * content, by repeated subtraction or by copying an object. The held value is read back through
 * fillAmount, never assumed from what was given.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

struct FillCase {
    const char* name;
    float given;
    float held;
};

// NaN needs its own row because each ordered comparison with it is false, so a clamp built on
// plain comparisons can let it through; here it must become 0.
const FillCase kFillCases[] = {
    {"negative", -0.25f, 0.0f},
    {"zero", 0.0f, 0.0f},
    {"inside", 0.35f, 0.35f},
    {"one", 1.0f, 1.0f},
    {"above one", 1.7f, 1.0f},
    {"NaN", std::numeric_limits<float>::quiet_NaN(), 0.0f},
    {"minus infinity", -std::numeric_limits<float>::infinity(), 0.0f},
    {"infinity", std::numeric_limits<float>::infinity(), 1.0f},
};

}  // namespace

TEST(ImageFill, EverySetIsClampedToTheUnitRange) {
    Runtime rt;
    Image* image = rt.createObject("Bar").addComponent<Image>();
    for (const FillCase& c : kFillCases) {
        SCOPED_TRACE(c.name);
        // No case expects 0.5, so a set that was ignored would show instead of passing on the
        // previous case's value.
        image->setFillAmount(0.5f);
        image->setFillAmount(c.given);
        EXPECT_EQ(image->fillAmount(), c.held);
    }
}

TEST(ImageFill, ContentValuesAreClampedOnLoad) {
    struct Loaded {
        const char* json;
        float held;
    };
    const Loaded cases[] = {{"-2", 0.0f}, {"0.4", 0.4f}, {"7", 1.0f}, {"1", 1.0f}};
    for (const Loaded& c : cases) {
        SCOPED_TRACE(c.json);
        // A new runtime per case makes scene 0 the one just added.
        Runtime rt;
        rt.content().addScene("S", std::string(R"({"objects": [{"name": "Bar", "components": [
            {"type": "Image", "imageType": "Filled", "fillAmount": )") + c.json + "}]}]}");
        rt.scenes().loadScene(0);
        rt.scenes().processRequests();
        Image* image = rt.findObjectOfType<Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_FLOAT_EQ(image->fillAmount(), c.held);
        // An out-of-range number is clamped quietly and does not count as a content error.
        EXPECT_EQ(rt.content().errorCount(), 0);
    }
}

TEST(ImageFill, ABarLosingAFixedShareEmptiesToExactlyZero) {
    // A health bar that loses 0.03 a hit ends at 0, not at a small negative rest.
    Runtime rt;
    Image* bar = rt.createObject("Health").addComponent<Image>();
    int hits = 0;
    // The cap ends the loop should the fill never reach exactly 0.
    while (bar->fillAmount() != 0.0f && hits < 1000) {
        bar->setFillAmount(bar->fillAmount() - 0.03f);
        ++hits;
    }
    EXPECT_EQ(bar->fillAmount(), 0.0f);
    // From a full bar, 33 hits take 0.99 and leave about 0.01; the 34th would give -0.02 and is
    // clamped to 0.
    EXPECT_EQ(hits, 34);
}

TEST(ImageFill, ACopyKeepsTheFill) {
    Runtime rt;
    SceneObject& original = rt.createObject("Bar");
    original.addComponent<Image>()->setFillAmount(0.3f);
    SceneObject* copy = rt.instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->getComponent<Image>()->fillAmount(), 0.3f);
}
