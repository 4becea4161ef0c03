/*
 * Checks the text and position of the frame-time label and the smoothing behind it. The formatting
 * is tested alone through the static Text function with a smoothed time and a frame step, and then
 * a scene is run for two frames to test the running component.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Gui.h"
#include "shell/settings/fps.h"

using namespace engine;

// The rate needs both times: it is left out when the smoothed time is zero or tiny, and also when
// the step is zero, as in the last row, where 16 ms alone would give a rate.
TEST(fps, TheLabelShowsTheSmoothedTimeAndRateAndNoRateWhenThereIsNone) {
    struct Row {
        float smoothed, step;
        const char* text;
    };
    const Row rows[] = {
        {1.0f / 60.0f, 1.0f / 60.0f, "16.7 ms (60 fps)"},
        {0.05f, 0.05f, "50.0 ms (20 fps)"},
        {0.0f, 1.0f / 60.0f, "0.0 ms"},           // at creation
        {1e-9f, 0.0f, "0.0 ms"},                  // shrinking at time scale 0
        {0.016f, 0.0f, "16.0 ms"},                // the game stopped
    };
    for (const Row& row : rows) EXPECT_EQ(fps::Text(row.smoothed, row.step), row.text);
}

TEST(fps, TheSmoothedTimeMovesATenthOfTheWayEachFrameAndIsDrawnTopLeft) {
    Runtime rt;
    rt.device().setResolution(1000, 500, true);
    rt.content().addScene("S", R"({"objects": [{"name": "Meter", "components": [{"type": "fps"}]}]})");
    rt.scenes().loadScene("S");
    rt.scenes().processRequests();
    rt.advance(0.1f);
    fps* meter = rt.findObjectOfType<fps>();
    // From 0, a tenth of the way to 0.1 is 0.01. The next frame adds a tenth of the remaining
    // 0.09, giving 0.019, which is drawn as 19.0 ms and 1 / 0.019, or about 53 fps.
    EXPECT_FLOAT_EQ(meter->deltaTime, 0.01f);
    rt.advance(0.1f);
    EXPECT_FLOAT_EQ(meter->deltaTime, 0.019f);
    const auto& labels = Gui::labels(rt);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "19.0 ms (53 fps)");
    EXPECT_EQ(labels[0].rect, (Rect{0.0f, 0.0f, 1000.0f, 10.0f}));
    EXPECT_EQ(labels[0].style.fontSize, 10);
    EXPECT_EQ(labels[0].style.textColor, (Color{0.0f, 0.0f, 0.5f, 1.0f}));
}
