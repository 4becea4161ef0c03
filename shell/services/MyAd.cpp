/*
 * Enables an animation at scene start while a preference key is absent, and ad() creates that key.
 */
#include "shell/services/MyAd.h"

#include "engine/anim/Animation.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Runtime.h"

void MyAd::start() {
    engine::Prefs& prefs = runtime().prefs();
    StartAd = prefs.getString(kSeenKey);
    // Once seen, the animation is left as the scene has it.
    if (prefs.hasKey(kSeenKey)) return;
    NEED(holder, MyAdsTrue);
    if (auto* animation = needPart<engine::Animation>(*holder, "MyAdsTrue")) animation->setEnabled(true);
}

// start tests only whether the key exists, so writing back the text read there is enough to mark
// it seen.
void MyAd::ad() { runtime().prefs().setString(kSeenKey, StartAd); }

ENGINE_CLASS(MyAd) { c.field("MyAdsTrue", &MyAd::MyAdsTrue).op("ad", &MyAd::ad); }
