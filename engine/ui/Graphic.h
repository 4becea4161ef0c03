#pragma once
#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

// What a UI element draws with: texts and images share their tint. Not made on its own.
// Fields: color.
class Graphic : public Component {
public:
    static void describe(ClassBuilder<Graphic>& c);
    ~Graphic() override = 0;

    Color color = Color::white();
};

}  // namespace engine
