/*
 * Registers the agent's measurements and the voxel size as named fields, whose values
 * NavMeshes::build can take over through values() when it builds a scene's mesh.
 */
#include "engine/navigation/NavMeshSettings.h"

namespace engine {

void NavMeshSettings::describe(ClassBuilder<NavMeshSettings>& c) {
    c.field("agentRadius", &NavMeshSettings::agentRadius_)
        .field("agentHeight", &NavMeshSettings::agentHeight_)
        .field("agentClimb", &NavMeshSettings::agentClimb_)
        .field("agentSlope", &NavMeshSettings::agentSlope_)
        .field("cellSize", &NavMeshSettings::cellSize_);
}

ENGINE_CLASS(NavMeshSettings) { NavMeshSettings::describe(c); }

}  // namespace engine
