#pragma once
#include "engine/ui/GraphicEffect.h"

namespace engine {

// A drop shadow under a UI element: its graphic drawn once, offset by effectDistance. A separate
// class from Outline: looking one up never finds the other.
class Shadow final : public GraphicEffect {
public:
    static void describe(ClassBuilder<Shadow>& c);
    ~Shadow() override;
};

}  // namespace engine
