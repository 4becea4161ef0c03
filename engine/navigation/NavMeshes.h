#pragma once
#include <memory>
#include <unordered_map>

#include "engine/core/SceneObject.h"
#include "engine/navigation/NavMesh.h"

namespace engine {

class Runtime;

// The navigation meshes of a running game, one a scene, built from the scene's surfaces the first
// time a walker asks after they changed.
class NavMeshes {
public:
    static NavMeshes& of(Runtime& runtime);

    // The scene's mesh; nullptr when it has no walkable surface (or its build failed, which is logged).
    const NavMesh* meshOf(SceneId scene);
    // A surface of the scene was enabled or disabled: its mesh is dropped and built again when needed.
    void changed(SceneId scene);
    // True the first time it is asked for a scene without a mesh (for its one warning).
    bool firstWithoutMesh(SceneId scene);

private:
    struct Entry {
        std::unique_ptr<NavMesh> mesh;
        bool built = false;
        bool warned = false;
    };
    void build(SceneId scene, Entry& entry);

    Runtime* runtime_ = nullptr;
    std::unordered_map<SceneId, Entry> scenes_;
};

}  // namespace engine
