#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
}

// Stand-in for the loading-screen scene loader package: loads a scene by name asynchronously while
// its loading screen shows. It knows only the scenes in its own list; any other name is ignored.
class LoadingScreenLoader : public engine::Component {
public:
    std::vector<std::string> scenes;                  // the names this loader will load
    engine::Handle<engine::SceneObject> loadingScreen;  // shown while a load is under way (optional)

    // Starts loading the named scene; a name not in the list loads nothing.
    void LoadScene(std::string sceneName);

    bool knows(const std::string& sceneName) const;
    const std::string& requested() const { return requested_; }

private:
    std::string requested_;
};
