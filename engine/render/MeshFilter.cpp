#include "engine/render/MeshFilter.h"

namespace engine {

ENGINE_CLASS(MeshFilter) {}

}  // namespace engine
