#pragma once
#include <string_view>

namespace engine {
class Runtime;
}

// Touch-controls package: the virtual input axes that its on-screen controls set, by name, for the
// whole game. An axis that no control has set reads 0.
namespace TouchControls {

float getAxis(engine::Runtime& runtime, std::string_view axisName);
void setAxis(engine::Runtime& runtime, std::string_view axisName, float value);

}  // namespace TouchControls
