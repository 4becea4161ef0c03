#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
}

// Two things that deal with the save directly: once the night-club mission has got far enough
// ("TivSave" 7 or more) Button2 takes the place of Button1, and the full reset deletes every key.
class Pizza : public engine::Component {
public:
    static constexpr const char* kClubProgressKey = "TivSave";
    static constexpr int kSwitchAbove = 6;

    engine::Handle<engine::SceneObject> Button1;
    engine::Handle<engine::SceneObject> Button2;

    void Button_save();
    // Deletes every stored key and reloads nothing: what is already held in memory (the store
    // wallet's amount) stays until its components next load it.
    void Clear_Save();

protected:
    void start() override;
};
