#include "packages/vcam/CameraInput.h"

#include <utility>

#include "engine/runtime/Runtime.h"

namespace {

struct Shared {
    CameraInput::AxisProvider provider;
};

}  // namespace

namespace CameraInput {

void setAxisProvider(engine::Runtime& runtime, AxisProvider provider) {
    runtime.shared<Shared>().provider = std::move(provider);
}

bool hasCustomProvider(engine::Runtime& runtime) { return static_cast<bool>(runtime.shared<Shared>().provider); }

float getAxis(engine::Runtime& runtime, std::string_view axisName) {
    const AxisProvider& provider = runtime.shared<Shared>().provider;
    return provider ? provider(axisName) : runtime.input().getAxis(axisName);
}

}  // namespace CameraInput
