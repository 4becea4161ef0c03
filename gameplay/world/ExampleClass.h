#pragma once
#include "engine/core/Component.h"

// Shortens the view distance of render layer 10 on its camera: before the first frame every layer
// is drawn out to the far plane (cull distance 0) except layer 10, drawn only within 15 units.
class ExampleClass : public engine::Component {
public:
    static constexpr int kShortLayer = 10;
    static constexpr float kShortDistance = 15.0f;

protected:
    void start() override;
};
