#pragma once
#include <string>

#include "engine/core/Probe.h"
#include "engine/math/Vector3.h"

namespace enginetest {

// A test component that writes what the driver does to it into the journal: pointer events,
// edges of the key it watches, in which frame,, the first touch; it reads an axis into a field, shows a text and
// offers operations that log, open an address and quit.
class InputProbe : public engine::Component {
public:
    std::string text;
    std::string key = "Space";
    std::string axisName = "Horizontal";
    float axis = 0.0f;
    engine::Vector3 offset{};

    void Say(std::string line) { log().log(line); }
    void Complain(std::string line) { log().error(line); }
    void Open(std::string address);
    void Quit();
    void SetText(std::string t) { text = std::move(t); }

    void onPointerDown() override { write("pointer down"); }
    void onPointerUp() override { write("pointer up"); }
    void onPointerClick() override { write("click"); }

protected:
    void update() override;

private:
    // "click Play @3": what happened, to which object, in which frame.
    void write(const std::string& what);
};

}  // namespace enginetest
