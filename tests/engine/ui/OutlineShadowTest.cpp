#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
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

    EXPECT_EQ(outlined.getComponent<Shadow>(), nullptr);
    EXPECT_EQ(outlined.getComponent("Shadow"), nullptr);
    EXPECT_NE(outlined.getComponent("Outline"), nullptr);
    EXPECT_EQ(shadowed.getComponent<Outline>(), nullptr);
    EXPECT_EQ(shadowed.getComponent("Outline"), nullptr);
    EXPECT_NE(shadowed.getComponent("Shadow"), nullptr);
}

TEST(Effects, AnElementWithBothKeepsEachOnesSettings) {
    Runtime rt;
    SceneObject& button = rt.createObject("Button");
    button.addComponent<Image>();
    Outline* outline = button.addComponent<Outline>();
    outline->effectColor = Color::black();
    outline->effectDistance = {2.0f, 2.0f};
    Shadow* shadow = button.getComponent<Shadow>();
    ASSERT_EQ(shadow, nullptr) << "an outline is no shadow";
    shadow = button.addComponent<Shadow>();
    shadow->effectColor = Color(0.0f, 0.0f, 0.0f, 0.45f);
    shadow->effectDistance = {4.0f, -4.0f};

    EXPECT_EQ(button.getComponent<Outline>(), outline);
    EXPECT_EQ(button.getComponent<Shadow>(), shadow);
    EXPECT_EQ(outline->effectColor, Color::black());
    EXPECT_EQ(outline->effectDistance, Vector2(2.0f, 2.0f));
    EXPECT_EQ(button.getComponents<Shadow>().size(), 1u);
}
