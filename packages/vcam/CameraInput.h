#pragma once
#include <functional>
#include <string_view>

namespace engine {
class Runtime;
}

// Virtual-camera rig: where its cameras read their input axes, by axis name. The rig has one provider
// for the whole game: the engine's named input axes until the game installs its own, which then answers
// every camera until another replaces it. The provider outlives whoever installed it (scenes come and
// go, it stays), so it must hold what it needs by value and never a pointer to a component.
namespace CameraInput {

using AxisProvider = std::function<float(std::string_view axisName)>;

// Replaces the provider; an empty one puts the engine's axes back.
void setAxisProvider(engine::Runtime& runtime, AxisProvider provider);
bool hasCustomProvider(engine::Runtime& runtime);
// The axis as the current provider answers it.
float getAxis(engine::Runtime& runtime, std::string_view axisName);

}  // namespace CameraInput
