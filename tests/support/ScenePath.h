#pragma once
#include <stdexcept>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"

// "Root" or "Root/Child/..." in the active scene, active or not; a path that names nothing throws, so
// a test that asks for a missing object fails at once.
inline engine::SceneObject& objectAt(engine::Runtime& rt, const std::string& path) {
    const std::size_t slash = path.find('/');
    for (engine::SceneObject* root : rt.rootObjects(rt.scenes().activeSceneId())) {
        if (root->name() != path.substr(0, slash)) continue;
        if (slash == std::string::npos) return *root;
        if (engine::Transform* t = root->transform().find(path.substr(slash + 1))) return t->object();
    }
    throw std::runtime_error("no object " + path);
}
