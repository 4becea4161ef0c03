/*
 * Checks how Player_Name chooses, when the scene is set up, between asking for a name and showing
 * the stored one. The choice rests on whether the NAME key exists, and it decides the state of the
 * dialog, the city button, the car dialog, the label and the blur animation together. SetText
 * stores the typed text and updates the label, while the other objects change only when the scene
 * is opened again. Two helpers, one for each outcome, check all five effects at once.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "shell/settings/Player_Name.h"
#include "tests/support/ScenePath.h"

using namespace engine;

namespace {

// The name dialog over a canvas, the city button and the car dialog hidden as the scene places them.
constexpr const char* kHome = R"({"objects": [
  {"name": "Name", "components": [{"type": "Player_Name", "input": "Canvas/Dialog/Input", "playerName": "Canvas/Label",
     "Dialog_TXT": "Canvas/Dialog", "Camera_Blure": "Blur", "In_City_Button": "Canvas/InCity",
     "Cars_Buy_Dialog": "Canvas/CarsBuy"}]},
  {"name": "Blur", "components": [{"type": "Animator"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
     {"name": "Label", "components": [{"type": "Text", "text": "placeholder"}]},
     {"name": "Dialog", "active": false, "children": [{"name": "Input", "components": [{"type": "InputField"}]}]},
     {"name": "InCity"},
     {"name": "CarsBuy", "active": false}]}]})";

struct Home {
    Runtime rt;
    // Declared after rt because it is initialised from the runtime's log; members are built in
    // declaration order. It is in place before the constructor body opens the scene, so messages
    // from set-up are captured too.
    LogCapture capture{rt.log()};
    explicit Home(std::optional<std::string> stored) {
        if (stored) rt.prefs().setString("NAME", *stored);
        rt.content().addScene("Home", kHome);
        open();
    }
    // A second call stands for the next visit: the scene is loaded afresh and set up against
    // whatever the preferences hold by then.
    void open() {
        rt.scenes().loadScene(0);
        rt.scenes().processRequests();
        rt.advance(1.0f / 60.0f);
    }
    // Reads the object's own active flag, so the state of its parents plays no part in the answer.
    bool shown(const char* path) { return objectAt(rt, path).activeSelf(); }
    std::string label() { return objectAt(rt, "Canvas/Label").getComponent<Text>()->text(); }
    std::string blur() { return objectAt(rt, "Blur").getComponent<Animator>()->currentState(); }
    Player_Name& name() { return *objectAt(rt, "Name").getComponent<Player_Name>(); }
};

// What a set-up shows: the dialog, the city button, the car dialog, the label and the blur.
void expectAsked(Home& h) {
    EXPECT_TRUE(h.shown("Canvas/Dialog"));
    EXPECT_FALSE(h.shown("Canvas/InCity"));
    EXPECT_FALSE(h.shown("Canvas/CarsBuy"));
    // The scene gives the label the text "placeholder", so an empty label shows that set-up
    // cleared it.
    EXPECT_EQ(h.label(), "");
    EXPECT_EQ(h.blur(), "Anim_Blure");
}

void expectKnown(Home& h, const std::string& name) {
    EXPECT_FALSE(h.shown("Canvas/Dialog"));
    // InCity is active in the scene data and CarsBuy is not, so this outcome turns CarsBuy on
    // while the asking outcome turns InCity off.
    EXPECT_TRUE(h.shown("Canvas/InCity"));
    EXPECT_TRUE(h.shown("Canvas/CarsBuy"));
    EXPECT_EQ(h.label(), name);
    EXPECT_EQ(h.blur(), "Anim_Blure minus");
}

}  // namespace

TEST(PlayerName, AFirstRunAsksAndTheConfirmedNameIsKeptForTheNextVisit) {
    Home h(std::nullopt);
    expectAsked(h);
    objectAt(h.rt, "Canvas/Dialog/Input").getComponent<InputField>()->type("Ann Lee");
    // SetText is called directly, as the dialog's confirmation would do, after the text has been
    // typed into the field.
    h.name().SetText();
    EXPECT_EQ(h.rt.prefs().getString("NAME"), "Ann Lee");
    EXPECT_EQ(h.label(), "Ann Lee");
    EXPECT_TRUE(h.shown("Canvas/Dialog")) << "nothing else changes until the next set-up";
    EXPECT_FALSE(h.shown("Canvas/InCity"));
    h.open();
    expectKnown(h, "Ann Lee");
}

TEST(PlayerName, AnEmptyNameCountsAsGiven) {
    Home h(std::nullopt);
    h.name().SetText();
    ASSERT_TRUE(h.rt.prefs().hasKey("NAME"));
    // The fallback "unset" would come back if the key were missing, so this tells a stored empty
    // name from no name at all.
    EXPECT_EQ(h.rt.prefs().getString("NAME", "unset"), "");
    h.open();
    expectKnown(h, "");
}

TEST(PlayerName, AStoredNameIsShownAndNotAskedAgain) {
    Home h(std::string("Борис"));
    expectKnown(h, "Борис");
    EXPECT_TRUE(h.capture.entries().empty());
}

TEST(PlayerName, UnsetReferencesAreSkippedQuietly) {
    Runtime rt;
    LogCapture capture(rt.log());
    rt.content().addScene("Home", R"({"objects": [{"name": "Name", "components": [{"type": "Player_Name"}]}]})");
    rt.scenes().loadScene(0);
    rt.scenes().processRequests();
    rt.advance(1.0f / 60.0f);
    // The component is found by type because this scene has no canvas or other objects to look up
    // by path.
    rt.findObjectOfType<Player_Name>()->SetText();
    EXPECT_FALSE(rt.prefs().hasKey("NAME")) << "with no field and no label there is no text to store";
    EXPECT_TRUE(capture.entries().empty());
}
