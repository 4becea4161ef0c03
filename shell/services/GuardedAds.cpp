/*
 * Both requests pass through one lookup that yields null when "noAds" is stored or no manager
 * exists, so either case ends quietly.
 */
#include "shell/services/GuardedAds.h"

#include "engine/runtime/Runtime.h"
#include "engine/prefs/Prefs.h"
#include "shell/services/AdsManager.h"

namespace guardedads {

namespace {

AdsManager* manager(engine::Runtime& runtime) {
    // Only the key's presence counts; its stored value is not read.
    if (runtime.prefs().hasKey("noAds")) return nullptr;
    return AdsManager::Instance(runtime).get();
}

}  // namespace

void interstitial(engine::Runtime& runtime) {
    if (AdsManager* ads = manager(runtime)) ads->ShowInterstitial();
}

void banner(engine::Runtime& runtime) {
    if (AdsManager* ads = manager(runtime)) ads->ShowBanner();
}

}  // namespace guardedads
