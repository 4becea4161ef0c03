#pragma once
#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"
#include "engine/navigation/NavMesh.h"

namespace engine {

// The walkers a scene's navigation mesh is cut for; a scene without one uses the defaults.
// Fields: agentRadius, agentHeight, agentClimb, agentSlope (degrees), cellSize (0: a third of the radius).
class NavMeshSettings : public Component {
public:
    static void describe(ClassBuilder<NavMeshSettings>& c);
    NavMeshBuildSettings values() const {
        return {agentRadius_, agentHeight_, agentClimb_, agentSlope_, cellSize_};
    }

private:
    float agentRadius_ = NavMeshBuildSettings{}.agentRadius;
    float agentHeight_ = NavMeshBuildSettings{}.agentHeight;
    float agentClimb_ = NavMeshBuildSettings{}.agentClimb;
    float agentSlope_ = NavMeshBuildSettings{}.agentSlope;
    float cellSize_ = NavMeshBuildSettings{}.cellSize;
};

}  // namespace engine
