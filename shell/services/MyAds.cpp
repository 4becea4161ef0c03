/*
 * Schedules a panel's opening at scene start unless a stored key forbids it.
 */
#include "shell/services/MyAds.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Runtime.h"

void MyAds::start() {
    if (!runtime().prefs().hasKey(kDismissedKey)) invoke("MyAdFunc", kOpensAfter);
}

void MyAds::MyAdFunc() {
    NEED(panel, MyAd);
    panel->setActive(true);
}

// The 0 carries no meaning, because start asks only whether the key is present.
void MyAds::SaveAd() { runtime().prefs().setInt(kDismissedKey, 0); }

ENGINE_CLASS(MyAds) {
    c.field("MyAd", &MyAds::MyAd).op("MyAdFunc", &MyAds::MyAdFunc).op("SaveAd", &MyAds::SaveAd);
}
