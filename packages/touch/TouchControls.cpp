#include "packages/touch/TouchControls.h"

#include <map>
#include <string>

#include "engine/runtime/Runtime.h"

namespace TouchControls {

// Kept in the Runtime by type: a named type, since types of unnamed namespaces in different files can
// look alike to the type index.
struct AxisTable {
    std::map<std::string, float, std::less<>> axes;
};

float getAxis(engine::Runtime& runtime, std::string_view axisName) {
    const auto& axes = runtime.shared<AxisTable>().axes;
    auto it = axes.find(axisName);
    return it == axes.end() ? 0.0f : it->second;
}

void setAxis(engine::Runtime& runtime, std::string_view axisName, float value) {
    auto& axes = runtime.shared<AxisTable>().axes;
    // Found without a new key, so a pad that sets its axes every frame allocates only the first time.
    auto it = axes.find(axisName);
    if (it != axes.end()) it->second = value;
    else axes.emplace(std::string(axisName), value);
}

}  // namespace TouchControls
