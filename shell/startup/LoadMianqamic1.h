#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
}

// Routing of a loading scene by "LoadingScene".
class LoadMianqamic1 : public engine::Component {
public:
    engine::Handle<engine::SceneObject> Button;  // carries the loading-screen scene loader
    int TivLoadScene = 0;

    // The scene a "LoadingScene" value opens, or "" when it routes nowhere.
    static const char* sceneFor(int loadingScene);

protected:
    void start() override;
};
