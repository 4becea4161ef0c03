/*
 * Turns what the engine's input reports during an update into journal lines and a readable axis
 * field, so that tests can check what a script's input commands caused. Lines pass through
 * write(), which adds the object's name and the frame number. The registration at the end gives
 * scene JSON and script lines such as "call Menu InputProbe.Say" their names for the fields and
 * operations.
 */
#include "engine/play/InputProbe.h"

#include "engine/core/ClassRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/play/PlayText.h"

using enginetest::InputProbe;

namespace enginetest {

void InputProbe::Open(std::string address) { runtime().device().openURL(address); }
void InputProbe::Quit() { runtime().device().quit(); }

void InputProbe::write(const std::string& what) {
    journal(runtime()).lines.push_back(what + " " + name() + " @" + std::to_string(runtime().time().frameCount()));
}

void InputProbe::update() {
    const engine::Input& in = runtime().input();
    if (in.getKeyDown(key)) write("down " + key);
    if (in.getKeyUp(key)) write("up " + key);
    axis = in.getAxis(axisName);
    // Index 0 is the first current touch, not finger 0; a second finger leaves no line. With no
    // touch the pointer is null and nothing is written.
    if (const engine::Touch* t = in.getTouch(0)) {
        // The phase's numeric value picks the word, so this order must match the order of the
        // engine's TouchPhase values.
        constexpr const char* phases[] = {"began", "moved", "stationary", "ended", "canceled"};
        write("touch " + std::to_string(t->fingerId) + " " + phases[static_cast<int>(t->phase)] + " " +
              engine::playtext::shown(t->position.x) + " " + engine::playtext::shown(t->position.y) + " d " +
              engine::playtext::shown(t->deltaPosition.x));
    }
}

}  // namespace enginetest

ENGINE_CLASS(InputProbe) {
    c.field("text", &InputProbe::text)
        .field("key", &InputProbe::key)
        .field("axisName", &InputProbe::axisName)
        .field("axis", &InputProbe::axis)
        .field("offset", &InputProbe::offset)
        .op("Say", &InputProbe::Say)
        .op("Complain", &InputProbe::Complain)
        .op("Open", &InputProbe::Open)
        .op("Quit", &InputProbe::Quit)
        .op("SetText", &InputProbe::SetText);
}
