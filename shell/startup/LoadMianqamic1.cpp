/*
 * Turns the stored loading choice into a scene name at start and passes it to the shared loader
 * step.
 */
#include "shell/startup/LoadMianqamic1.h"

#include "engine/core/ClassRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/prefs/Prefs.h"
#include "shell/startup/LoadingRoute.h"

const char* LoadMianqamic1::sceneFor(int loadingScene) {
    // A missing key reads as 0 and lands here, as 2 does; 3 or -1 falls through to the empty name.
    if (loadingScene == 0 || loadingScene == 2) return "DemoModelSteamTrainsAndStations";
    if (loadingScene == 1) return "Arabian_City";
    return "";
}

void LoadMianqamic1::start() {
    TivLoadScene = runtime().prefs().getInt("LoadingScene", 0);
    handToLoader(*this, Button, sceneFor(TivLoadScene));
}

ENGINE_CLASS(LoadMianqamic1) {
    c.field("Button", &LoadMianqamic1::Button).field("TivLoadScene", &LoadMianqamic1::TivLoadScene);
}
