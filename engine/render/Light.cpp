/*
 * Registers the light's settings as named fields, so they can be set from data; type_ goes under
 * "lightType".
 */
#include "engine/render/Light.h"

namespace engine {

void Light::describe(ClassBuilder<Light>& c) {
    c.field("lightType", &Light::type_)
        .field("intensity", &Light::intensity_)
        .field("color", &Light::color_)
        .field("shadows", &Light::shadows_)
        .field("range", &Light::range_);
}

ENGINE_CLASS(Light) { Light::describe(c); }

}  // namespace engine
