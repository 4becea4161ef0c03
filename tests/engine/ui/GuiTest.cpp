/*
 * Draws labels from a component's GUI pass and reads them back from the runtime after each frame.
 * The component counts its passes and draws a second label on even ones, so consecutive frames
 * differ and a label left over from an earlier frame would show up in the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/ui/Gui.h"

using namespace engine;

namespace {

// Draws a frame counter and, on every second frame, a second label.
class FrameMeter : public Component {
public:
    int drawn = 0;

protected:
    void onGUI() override {
        ++drawn;
        GuiStyle style;
        style.fontSize = 12;
        style.textColor = Color(0.0f, 0.0f, 0.5f, 1.0f);
        // The number is raised before drawing, so the first frame reads "frame 1".
        Gui::label(runtime(), {0, 0, 800, 9.6f}, "frame " + std::to_string(drawn), style);
        if (drawn % 2 == 0) Gui::label(runtime(), {0, 20, 100, 20}, "even");
    }
};

std::vector<std::string> texts(Runtime& rt) {
    std::vector<std::string> out;
    for (const GuiLabel& l : Gui::labels(rt)) out.push_back(l.text);
    return out;
}

}  // namespace

TEST(Gui, EachFrameShowsOnlyWhatItsGuiPassDrew) {
    Runtime rt;
    auto* meter = rt.createObject("Meter").addComponent<FrameMeter>();
    rt.advance(0.02f);
    rt.advance(0.02f);
    EXPECT_EQ(texts(rt), (std::vector<std::string>{"frame 2", "even"}));
    const GuiLabel& first = Gui::labels(rt).front();
    EXPECT_EQ(first.rect, (Rect{0, 0, 800, 9.6f}));
    EXPECT_EQ(first.style.fontSize, 12);
    EXPECT_EQ(first.style.textColor, Color(0.0f, 0.0f, 0.5f, 1.0f));
    // onGUI never sets the alignment, so this is the style's default.
    EXPECT_EQ(first.style.alignment, TextAlignment::UpperLeft);

    rt.advance(0.02f);
    EXPECT_EQ(texts(rt), (std::vector<std::string>{"frame 3"})) << "the last frame's labels are gone";

    // A disabled component gets no GUI pass, yet the old labels must still be dropped.
    meter->setEnabled(false);
    rt.advance(0.02f);
    EXPECT_TRUE(Gui::labels(rt).empty()) << "a frame that drew nothing shows nothing";
}
