/*
 * Checks the name, then the object, then its loader, and starts the load only when all three are
 * there.
 */
#include "shell/startup/LoadingRoute.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "packages/sceneloader/LoadingScreenLoader.h"

void handToLoader(engine::Component& router, const engine::Handle<engine::SceneObject>& button,
                  const char* sceneName) {
    // Tested before the lookups, so a value that routes nowhere never asks for the button.
    if (!sceneName || !*sceneName) return;
    engine::SceneObject* carrier = router.need(button, "Button");
    if (!carrier) return;
    if (auto* loader = router.needPart<LoadingScreenLoader>(*carrier, "Button")) loader->LoadScene(sceneName);
}
