#pragma once
#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"

namespace engine {

struct NavMeshInput;

// Marks the static colliders of its object and its children for the scene's navigation mesh: walkable
// ground, or (walkable false) something that only blocks walkers, such as a wall or a building. Triggers
// and colliders of a rigid body are left out. The mesh is built from every enabled surface of the scene
// the first time a walker needs it after they changed. Field: walkable.
class NavMeshSurface : public Component {
public:
    static void describe(ClassBuilder<NavMeshSurface>& c);
    bool walkable() const { return walkable_; }
    // Adds its colliders' world-space triangles (spheres and capsules as their boxes).
    void collect(NavMeshInput& input) const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    bool walkable_ = true;
};

}  // namespace engine
