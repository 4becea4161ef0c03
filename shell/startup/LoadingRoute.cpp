#include "shell/startup/LoadingRoute.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "packages/sceneloader/LoadingScreenLoader.h"

void handToLoader(engine::Component& router, const engine::Handle<engine::SceneObject>& button,
                  const char* sceneName) {
    if (!sceneName || !*sceneName) return;
    engine::SceneObject* carrier = router.need(button, "Button");
    if (!carrier) return;
    auto* loader = carrier->getComponent<LoadingScreenLoader>();
    if (!loader) {
        router.log().error("no loading-screen scene loader on " + carrier->path(), router.name());
        return;
    }
    loader->LoadScene(sceneName);
}
