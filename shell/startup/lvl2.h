#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
}

// A trigger that loads a named scene when one particular object enters it.
class lvl2 : public engine::Component {
public:
    engine::Handle<engine::SceneObject> tuft;  // the only object whose entry counts
    std::string level;                         // the scene to load
    bool lvl = false;                          // the entry also stores "StartSave" = 4

    void onTriggerEnter(engine::Collider& other) override;
};
