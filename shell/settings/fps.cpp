#include "shell/settings/fps.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/NumberFormat.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Gui.h"

namespace {

constexpr float kSmoothing = 0.1f;
// Below this smoothed time (or with the game stopped) there is no frame rate to show: the division
// would give a meaningless or infinite number.
constexpr float kShortestFrame = 1e-6f;
const engine::Color kTextColor{0.0f, 0.0f, 0.5f, 1.0f};

}  // namespace

void fps::update() { deltaTime += (runtime().time().deltaTime() - deltaTime) * kSmoothing; }

std::string fps::Text(float smoothed, float frameStep) {
    std::string text = engine::format::fixed(smoothed * 1000.0f, 1) + " ms";
    if (smoothed >= kShortestFrame && frameStep > 0.0f) text += " (" + engine::format::fixed(1.0f / smoothed, 0) + " fps)";
    return text;
}

void fps::onGUI() {
    engine::Device& device = runtime().device();
    const int w = device.screenWidth();
    const int h = device.screenHeight();
    engine::GuiStyle style;
    style.alignment = engine::TextAlignment::UpperLeft;
    style.fontSize = h * 2 / 100;
    style.textColor = kTextColor;
    const engine::Rect rect{0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h) * 2.0f / 100.0f};
    engine::Gui::label(runtime(), rect, Text(deltaTime, runtime().time().deltaTime()), style);
}

ENGINE_CLASS(fps) { c.field("deltaTime", &fps::deltaTime); }
