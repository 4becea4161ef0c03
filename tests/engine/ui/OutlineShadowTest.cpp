/*
 * Checks that the outline and shadow effects stay separate classes although they share a base.
 * Lookups by type and by class name must find only the exact effect, and an element carrying both
 * must keep two independent sets of values, in the original and in a copy.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Shadow.h"

using namespace engine;

TEST(Effects, LookingForOneEffectNeverFindsTheOther) {
    Runtime rt;
    SceneObject& outlined = rt.createObject("Outlined");
    outlined.addComponent<Outline>();
    SceneObject& shadowed = rt.createObject("Shadowed");
    shadowed.addComponent<Shadow>();

    // Were one effect derived from the other, a search for the base one would also return the
    // derived one; both directions are checked, by type and by name.
    EXPECT_EQ(outlined.getComponent<Shadow>(), nullptr);
    EXPECT_EQ(outlined.getComponent("Shadow"), nullptr);
    EXPECT_NE(outlined.getComponent("Outline"), nullptr);
    EXPECT_EQ(shadowed.getComponent<Outline>(), nullptr);
    EXPECT_EQ(shadowed.getComponent("Outline"), nullptr);
    EXPECT_NE(shadowed.getComponent("Shadow"), nullptr);
}

// Both effects on one element, from the scene by their fields' names: each keeps its own values
// (they share a base, not their state), each class finds only its own, and a copy keeps both.
TEST(Effects, AnElementWithBothKeepsEachOnesSettings) {
    Runtime rt;
    // The outline leaves out useGraphicAlpha, so it shows the default of true beside the shadow's
    // explicit false.
    rt.content().addScene("S", R"({"objects": [{"name": "Button", "components": [{"type": "Image"},
        {"type": "Outline", "effectColor": [0, 0, 0, 1], "effectDistance": [2, 2]},
        {"type": "Shadow", "effectColor": [0, 0, 0, 0.45], "effectDistance": [4, -4], "useGraphicAlpha": false}]}]})");
    rt.scenes().loadScene(0);
    rt.scenes().processRequests();
    EXPECT_EQ(rt.content().errorCount(), 0);
    SceneObject* button = rt.find("Button");
    ASSERT_NE(button, nullptr);
    // The copy is made before the first pass, and the same checks then run on the original and on
    // the copy.
    for (SceneObject* o : {button, rt.instantiate(*button)}) {
        // Exactly one of each: a lookup that mixed the two classes would count 2.
        ASSERT_EQ(o->getComponents<Outline>().size(), 1u);
        ASSERT_EQ(o->getComponents<Shadow>().size(), 1u);
        const Outline& outline = *o->getComponent<Outline>();
        const Shadow& shadow = *o->getComponent<Shadow>();
        EXPECT_EQ(outline.effectColor, Color::black());
        EXPECT_EQ(outline.effectDistance, Vector2(2.0f, 2.0f));
        EXPECT_TRUE(outline.useGraphicAlpha);
        EXPECT_EQ(shadow.effectColor, Color(0.0f, 0.0f, 0.0f, 0.45f));
        EXPECT_EQ(shadow.effectDistance, Vector2(4.0f, -4.0f));
        EXPECT_FALSE(shadow.useGraphicAlpha);
    }
}
