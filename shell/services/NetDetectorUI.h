#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
}

// The offline notice: listens to the scene's connectivity watcher (making one if the scene has none)
// and shows `networkUI` exactly while the device is offline.
class NetDetectorUI : public engine::Component {
public:
    engine::Handle<engine::SceneObject> networkUI;

    void InteenetConnectionListener(bool isConnected);

protected:
    void awake() override;
    void onDestroy() override;
};
