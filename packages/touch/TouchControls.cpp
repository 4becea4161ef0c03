#include "packages/touch/TouchControls.h"

#include <map>
#include <string>

#include "engine/runtime/Runtime.h"

namespace {

struct Shared {
    std::map<std::string, float, std::less<>> axes;
};

}  // namespace

namespace TouchControls {

float getAxis(engine::Runtime& runtime, std::string_view axisName) {
    const auto& axes = runtime.shared<Shared>().axes;
    auto it = axes.find(axisName);
    return it == axes.end() ? 0.0f : it->second;
}

void setAxis(engine::Runtime& runtime, std::string_view axisName, float value) {
    auto& axes = runtime.shared<Shared>().axes;
    // Found without a new key, so a pad that sets its axes every frame allocates only the first time.
    auto it = axes.find(axisName);
    if (it != axes.end()) it->second = value;
    else axes.emplace(std::string(axisName), value);
}

}  // namespace TouchControls
