/*
 * Puts one of four emission colours on this object's material and remembers the choice in the
 * preferences. A colour operation sends its number through pick to paint, and the number is stored
 * only if paint reports success; start sends the stored number through the same paint, so both
 * ways share one lookup. Apart from that, trigger entry and exit only switch the panel.
 */
#include "gameplay/world/home_color.h"

#include <array>

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"

namespace {

// By stored number, 1 to 4.
constexpr std::array<engine::Color, 4> kColours = {{
    {1.0f, 0.0f, 0.0f, 1.0f},
    {1.0f, 0.92156863f, 0.015686275f, 1.0f},  // 255, 235, 4
    {0.0f, 1.0f, 1.0f, 1.0f},
    {0.0f, 1.0f, 0.0f, 1.0f},
}};

}  // namespace

bool home_color::colourOf(int number, engine::Color& colour) {
    if (number < 1 || number > static_cast<int>(kColours.size())) return false;
    // Numbers start at 1 and the array at 0, so 3 reads entry 2, the cyan one; the range check
    // above must come first.
    colour = kColours[static_cast<std::size_t>(number - 1)];
    return true;
}

void home_color::start() { paint(runtime().prefs().getInt(kKey, 0)); }

void home_color::red() { pick(1); }
void home_color::Yellow() { pick(2); }
void home_color::Blue() { pick(3); }
void home_color::Green() { pick(4); }

void home_color::pick(int number) {
    if (paint(number)) runtime().prefs().setInt(kKey, number);
}

// False only when there is no renderer to paint (the engine's line says so); a renderer without a
// material keeps no colour, and the pick still counts.
bool home_color::paint(int number) {
    engine::Color colour;
    // A number without a colour, such as the default 0 that start reads, counts as success here,
    // before a renderer is looked for.
    if (!colourOf(number, colour)) return true;
    auto* renderer = needPart<engine::Renderer>(object());
    if (!renderer) return false;
    if (auto material = renderer->material()) material->setColor(kProperty, colour);
    return true;
}

void home_color::onTriggerEnter(engine::Collider& other) { showPanel(other, true); }
void home_color::onTriggerExit(engine::Collider& other) { showPanel(other, false); }

void home_color::showPanel(engine::Collider& other, bool shown) {
    if (!other.object().compareTag("dambul")) return;
    NEED(panel, dzer);
    panel->setActive(shown);
}

ENGINE_CLASS(home_color) {
    c.field("dzer", &home_color::dzer)
        .op("red", &home_color::red)
        .op("Yellow", &home_color::Yellow)
        .op("Blue", &home_color::Blue)
        .op("Green", &home_color::Green);
}
