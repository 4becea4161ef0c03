/*
 * Checks a requested scene name against the component's own list, switches on the loading screen
 * if one is set, and starts the asynchronous load. LoadScene is also registered as an operation
 * beside the two fields.
 */
#include "packages/sceneloader/LoadingScreenLoader.h"

#include <algorithm>

#include "engine/core/ClassRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"

// Exact, case-sensitive match by linear search; an empty list knows no scene.
bool LoadingScreenLoader::knows(const std::string& sceneName) const {
    return std::find(scenes.begin(), scenes.end(), sceneName) != scenes.end();
}

void LoadingScreenLoader::LoadScene(std::string sceneName) {
    if (!knows(sceneName)) {
        log().warning("loading screen: \"" + sceneName + "\" is not in its list of scenes; nothing loads", name());
        return;
    }
    if (engine::SceneObject* screen = loadingScreen.get()) screen->setActive(true);
    // Reached only by accepted names, so after a refused one requested() still gives the last
    // accepted name.
    requested_ = sceneName;
    runtime().scenes().loadSceneAsync(sceneName);
}

ENGINE_CLASS(LoadingScreenLoader) {
    c.field("scenes", &LoadingScreenLoader::scenes)
        .field("loadingScreen", &LoadingScreenLoader::loadingScreen)
        .op("LoadScene", &LoadingScreenLoader::LoadScene);
}
