#include "packages/vcam/CameraInput.h"

#include <utility>

#include "engine/runtime/Runtime.h"

namespace CameraInput {

// Kept in the Runtime by type: a named type, since types of unnamed namespaces in different files can
// look alike to the type index.
struct ProviderSlot {
    AxisProvider provider;
};

void setAxisProvider(engine::Runtime& runtime, AxisProvider provider) {
    runtime.shared<ProviderSlot>().provider = std::move(provider);
}

bool hasCustomProvider(engine::Runtime& runtime) { return static_cast<bool>(runtime.shared<ProviderSlot>().provider); }

float getAxis(engine::Runtime& runtime, std::string_view axisName) {
    const AxisProvider& provider = runtime.shared<ProviderSlot>().provider;
    return provider ? provider(axisName) : runtime.input().getAxis(axisName);
}

}  // namespace CameraInput
