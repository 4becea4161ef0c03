#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
}

// Routing of a loading scene by the story checkpoint "GameSaves".
class LoadMianqamic : public engine::Component {
public:
    engine::Handle<engine::SceneObject> Button;  // carries the loading-screen scene loader
    int GameSave = 0;

    // The scene a checkpoint opens, or "" when it routes nowhere.
    static const char* sceneFor(int gameSave);

protected:
    void start() override;
};
