#pragma once
#include "engine/ui/GraphicEffect.h"

namespace engine {

// An outline around a UI element: its graphic drawn four times, offset by effectDistance
// diagonally each way. A separate class from Shadow: looking one up never finds the other.
class Outline final : public GraphicEffect {
public:
    static void describe(ClassBuilder<Outline>& c);
    ~Outline() override;
};

}  // namespace engine
