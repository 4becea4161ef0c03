/*
 * Registers the mesh renderer with Renderer as its base class.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {

ENGINE_CLASS(MeshRenderer) { c.base<Renderer>(); }

}  // namespace engine
