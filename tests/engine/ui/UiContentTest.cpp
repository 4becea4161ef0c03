/*
 * Declares the UI components in scene text, loads it and checks that the values arrive in their
 * fields. One scene holds valid values and must load without a content error or log entry; the
 * other holds two wrong ones, which must be counted while the fields keep their defaults. Bound
 * button calls are checked last by clicking.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Probe.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

using namespace engine;
using enginetest::journal;

namespace {

// Finds the component T on the object at the path and names the path in the failure message. The
// path must lead to a shown object that has a T, since a reference is returned; a disabled
// component is found as well.
template <class T>
T& part(Runtime& rt, const char* path) {
    SceneObject* o = rt.find(path);
    EXPECT_NE(o, nullptr) << path;
    T* c = o ? o->getComponent<T>() : nullptr;
    EXPECT_NE(c, nullptr) << path;
    return *c;
}

}  // namespace

TEST(UiContent, EveryUiClassIsDeclaredInAScene) {
    Runtime rt;
    // Set up before the load, so that messages logged while reading the scene are caught.
    LogCapture log(rt.log());
    rt.content().addScene("Shop", R"({"objects": [
        {"name": "Canvas", "components": [{"type": "Canvas", "sortingOrder": 3}], "children": [
            {"name": "Dialog", "components": [
                {"type": "RectTransform", "anchoredPosition": [10, -20], "sizeDelta": [300, 120],
                 "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 1]},
                {"type": "Image", "sprite": "panel", "color": "#FF000080", "imageType": "Filled",
                 "fillMethod": "Horizontal", "fillAmount": 1.5, "enabled": false},
                {"type": "Outline", "effectColor": [0, 0, 0, 1], "effectDistance": [2, 2]},
                {"type": "Shadow", "effectDistance": [4, -4], "useGraphicAlpha": false}]},
            {"name": "Title", "components": [
                {"type": "Text", "text": "Shop", "fontSize": 24, "color": [1, 1, 1], "alignment": "MiddleCenter"}]},
            {"name": "Name", "components": [
                {"type": "InputField", "text": "abcdefgh", "characterLimit": 4, "interactable": false}]},
            {"name": "Buy", "components": [{"type": "Button", "interactable": true, "onClick": [
                {"target": "Canvas/Dialog", "component": "SceneObject", "operation": "SetActive", "argument": false},
                {"target": "Shopkeeper", "component": "Probe", "operation": "PingWith", "argument": 7}]}]}]},
        {"name": "Shopkeeper", "components": [{"type": "Probe", "label": "k"}]}]})");
    rt.scenes().loadScene(0);
    rt.scenes().processRequests();
    EXPECT_EQ(rt.content().errorCount(), 0);
    // Turns each captured log entry into a failure that shows its text.
    for (const auto& e : log.entries()) ADD_FAILURE() << e.text;

    EXPECT_EQ(part<Canvas>(rt, "Canvas").sortingOrder, 3);
    auto& box = part<RectTransform>(rt, "Canvas/Dialog");
    EXPECT_EQ(box.anchoredPosition, Vector2(10, -20));
    EXPECT_EQ(box.sizeDelta, Vector2(300, 120));
    EXPECT_EQ(box.anchorMax, Vector2(1, 1));
    EXPECT_EQ(box.pivot, Vector2(0, 1));
    auto& image = part<Image>(rt, "Canvas/Dialog");
    EXPECT_EQ(image.sprite, "panel");
    EXPECT_EQ(image.imageType, ImageType::Filled);
    EXPECT_EQ(image.fillMethod, FillMethod::Horizontal);
    // The scene gives 1.5, which is clamped to a full bar without an error.
    EXPECT_EQ(image.fillAmount(), 1.0f);
    EXPECT_FALSE(image.enabled());
    // The last two hex digits are the alpha: 80 is 128 of 255, about 0.502, hence the tolerance.
    EXPECT_NEAR(image.color.a, 0.5f, 0.01f);
    EXPECT_EQ(part<Outline>(rt, "Canvas/Dialog").effectDistance, Vector2(2, 2));
    EXPECT_EQ(part<Shadow>(rt, "Canvas/Dialog").effectDistance, Vector2(4, -4));
    EXPECT_FALSE(part<Shadow>(rt, "Canvas/Dialog").useGraphicAlpha);
    // Not given in the scene, so this is the default, unaffected by the shadow's false on the same
    // object.
    EXPECT_TRUE(part<Outline>(rt, "Canvas/Dialog").useGraphicAlpha);
    auto& title = part<Text>(rt, "Canvas/Title");
    EXPECT_EQ(title.text(), "Shop");
    EXPECT_EQ(title.fontSize, 24);
    EXPECT_EQ(title.alignment, TextAlignment::MiddleCenter);
    // The scene gives three numbers only; the alpha left out becomes 1.
    EXPECT_EQ(title.color, Color::white());
    auto& name = part<InputField>(rt, "Canvas/Name");
    // The limit holds even though the text stands before it in the scene, and a field the player
    // cannot edit still gets its text.
    EXPECT_EQ(name.text(), "abcd") << "the scene's text is cut to its limit";
    EXPECT_FALSE(name.interactable);

    // Comes after the dialog's checks, because the click hides the dialog and its path is then no
    // longer found.
    part<Button>(rt, "Canvas/Buy").click();
    EXPECT_EQ(rt.find("Canvas/Dialog"), nullptr);
    // The argument 7 from the scene comes first, then the probe's label.
    EXPECT_TRUE(journal(rt).has("Ping 7 k"));
}

TEST(UiContent, AWrongValueIsAContentErrorAndKeepsTheDefault) {
    Runtime rt;
    LogCapture log(rt.log());
    rt.content().addScene("S", R"({"objects": [{"name": "Label", "components": [
        {"type": "Text", "alignment": "Sideways"}, {"type": "Image", "fillAmount": "full"}]}]})");
    rt.scenes().loadScene(0);
    rt.scenes().processRequests();
    // One error for each wrong value: the first does not stop the second component from being
    // read.
    EXPECT_EQ(rt.content().errorCount(), 2);
    EXPECT_EQ(part<Text>(rt, "Label").alignment, TextAlignment::UpperLeft);
    // The word "full" is not a number; the 1 comes from the field's default.
    EXPECT_EQ(part<Image>(rt, "Label").fillAmount(), 1.0f);
}
