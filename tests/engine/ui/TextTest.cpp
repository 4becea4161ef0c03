/*
 * Changes a label's text from code and checks which changes reach the trace. Only a real change on
 * a shown, enabled label leaves a line, which names the object's path and the new text. The text
 * itself is updated in each case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "TraceLines.h"

using namespace engine;
using enginetest::TraceLines;
using Lines = std::vector<std::string>;

namespace {

// A HUD with a counter label whose first text comes from the scene.
struct Hud : ::testing::Test {
    Runtime rt;
    // Listens from before the scene loads, so an empty list also covers the loading; as a member
    // after the runtime, it is destroyed first.
    TraceLines trace{rt.trace(), "text"};
    Text* counter = nullptr;
    Hud() {
        rt.content().addScene("Hud", R"({"objects": [{"name": "Canvas", "children": [
            {"name": "Counter", "components": [{"type": "Text", "text": "0/5", "fontSize": 30}]}]}]})");
        rt.scenes().loadScene(0);
        rt.scenes().processRequests();
        rt.advance(0.02f);
        counter = rt.findObjectOfType<Text>();
    }
};

}  // namespace

TEST_F(Hud, TextsChangedByCodeAreTraced) {
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->text(), "0/5");
    EXPECT_TRUE(trace.lines.empty()) << "the scene's own text is not traced";
    counter->setText("1/5");
    counter->setText("1/5");  // no change
    counter->setText("2/5");
    EXPECT_EQ(trace.lines, (Lines{"text: Canvas/Counter = 1/5", "text: Canvas/Counter = 2/5"}));
}

TEST_F(Hud, AHiddenOrDisabledLabelChangesQuietly) {
    counter->object().setActive(false);
    counter->setText("hidden");
    // Shown again first, so that only the disabled component can keep the next change quiet.
    counter->object().setActive(true);
    counter->setEnabled(false);
    counter->setText("disabled");
    EXPECT_EQ(counter->text(), "disabled");
    EXPECT_TRUE(trace.lines.empty());
}

TEST_F(Hud, ALineBreakStaysOnOneTraceLine) {
    counter->setText("Mission\ncomplete");
    // The trace holds a backslash and an n in place of the line break, while the label keeps the
    // real one.
    EXPECT_EQ(trace.lines, (Lines{"text: Canvas/Counter = Mission\\ncomplete"}));
    EXPECT_EQ(counter->text(), "Mission\ncomplete");
}
