#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
}

// Hands a routed scene name to the loading-screen loader on the given object. An empty name routes
// nowhere; a missing object or loader skips the step (the loading scene stays).
void handToLoader(engine::Component& router, const engine::Handle<engine::SceneObject>& button,
                  const char* sceneName);
