/*
 * Caches one navigation mesh a scene: meshOf builds it on first request, and changed discards it
 * so that the next meshOf builds from the surfaces enabled by then. A pointer from meshOf is
 * therefore good only until changed is called for that scene.
 */
#include "engine/navigation/NavMeshes.h"

#include "engine/navigation/NavMeshSettings.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/runtime/Runtime.h"

namespace engine {

NavMeshes& NavMeshes::of(Runtime& runtime) {
    NavMeshes& meshes = runtime.shared<NavMeshes>();
    meshes.runtime_ = &runtime;
    return meshes;
}

const NavMesh* NavMeshes::meshOf(SceneId scene) {
    Entry& e = scenes_[scene];
    if (!e.built) build(scene, e);
    return e.mesh.get();
}

void NavMeshes::changed(SceneId scene) {
    auto it = scenes_.find(scene);
    if (it == scenes_.end()) return;
    it->second.mesh.reset();
    it->second.built = false;
}

bool NavMeshes::firstWithoutMesh(SceneId scene) {
    Entry& e = scenes_[scene];
    if (e.warned) return false;
    e.warned = true;
    return true;
}

void NavMeshes::build(SceneId scene, Entry& entry) {
    // Set before any return, so an empty or failed build is remembered instead of being repeated
    // on every request.
    entry.built = true;
    entry.mesh.reset();
    NavMeshInput input;
    bool anyWalkable = false;
    for (NavMeshSurface* s : runtime_->findObjectsOfType<NavMeshSurface>())
        if (s->object().scene() == scene && s->isActiveAndEnabled()) {
            s->collect(input);
            anyWalkable = anyWalkable || s->walkable();
        }
    // A scene with nothing but blockers gets no mesh, and no error is logged for it.
    if (!anyWalkable || input.triangles.empty()) return;
    NavMeshBuildSettings settings;
    for (NavMeshSettings* s : runtime_->findObjectsOfType<NavMeshSettings>())
        if (s->object().scene() == scene) {
            settings = s->values();
            break;
        }
    std::string error;
    entry.mesh = NavMesh::build(input, settings, error);
    if (!entry.mesh) runtime_->log().error("navigation mesh: " + error);
}

}  // namespace engine
