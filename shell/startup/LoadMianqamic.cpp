/*
 * Turns the stored checkpoint into a scene name at start and passes it to the shared loader step.
 */
#include "shell/startup/LoadMianqamic.h"

#include "engine/core/ClassRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/prefs/Prefs.h"
#include "shell/startup/LoadingRoute.h"

const char* LoadMianqamic::sceneFor(int gameSave) {
    // Rejecting the ends first leaves 0, 1, 2, 4, 5 and 7 for the last return; 8 gives an empty
    // name.
    if (gameSave < 0 || gameSave > 7) return "";
    if (gameSave == 3) return "Dambaran 2";
    if (gameSave == 6) return "Dambaran3";
    return "Arabian_City";
}

void LoadMianqamic::start() {
    GameSave = runtime().prefs().getInt("GameSaves", 0);
    handToLoader(*this, Button, sceneFor(GameSave));
}

ENGINE_CLASS(LoadMianqamic) {
    c.field("Button", &LoadMianqamic::Button).field("GameSave", &LoadMianqamic::GameSave);
}
