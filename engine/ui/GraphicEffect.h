#pragma once
#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

// What the outline and the drop shadow have in common: a copy of the element's graphic drawn in
// effectColor, moved by effectDistance (UI units, x right, y up), its alpha multiplied by the
// graphic's own when useGraphicAlpha is set. Not made on its own. Fields: effectColor,
// effectDistance, useGraphicAlpha; enabled is the component's.
class GraphicEffect : public Component {
public:
    static void describe(ClassBuilder<GraphicEffect>& c);
    ~GraphicEffect() override = 0;

    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 effectDistance{1.0f, -1.0f};
    bool useGraphicAlpha = true;
};

}  // namespace engine
