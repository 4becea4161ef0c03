/*
 * Forwards a scene's ad requests to the process-wide manager, looked up afresh on each call.
 * Interestital goes through guardedads and so respects "noAds"; the others ask the manager
 * directly and skip that test.
 */
#include "shell/services/MyAdsCall.h"

#include "engine/core/ClassRegistry.h"
#include "engine/runtime/Runtime.h"
#include "shell/services/AdsManager.h"
#include "shell/services/GuardedAds.h"

namespace {

AdsManager* manager(engine::Runtime& runtime) { return AdsManager::Instance(runtime).get(); }

}  // namespace

// The banner comes with every start of the scene, "noAds" or not.
void MyAdsCall::start() {
    if (AdsManager* ads = manager(runtime())) ads->ShowBanner();
}

void MyAdsCall::Interestital() { guardedads::interstitial(runtime()); }

void MyAdsCall::DirectAdInterestital() {
    // With no interstitial ready the manager starts a load instead, so this call shows nothing and
    // a later one may.
    if (AdsManager* ads = manager(runtime())) ads->ShowInterstitial();
}

// The reward handed over does nothing: no wallet changes and nothing unlocks.
void MyAdsCall::rewarded() {
    // The manager keeps one reward at a time, so this empty one replaces whichever an earlier
    // request left there.
    if (AdsManager* ads = manager(runtime())) ads->ShowRewardedAd([] {});
}

// Five separate operations, one request: the names stay distinct because each is registered below
// under its own string.
void MyAdsCall::ShowRewardedAdVideoDatark() { rewarded(); }
void MyAdsCall::ShowRewardedAdVideo() { rewarded(); }
void MyAdsCall::ShowRewardedAdVideo_15000() { rewarded(); }
void MyAdsCall::ShowRewardedAdVideo_20000() { rewarded(); }
void MyAdsCall::ShowRewardedAdVideo_30000() { rewarded(); }

ENGINE_CLASS(MyAdsCall) {
    c.op("Interestital", &MyAdsCall::Interestital)
        .op("DirectAdInterestital", &MyAdsCall::DirectAdInterestital)
        .op("ShowRewardedAdVideoDatark", &MyAdsCall::ShowRewardedAdVideoDatark)
        .op("ShowRewardedAdVideo", &MyAdsCall::ShowRewardedAdVideo)
        .op("ShowRewardedAdVideo_15000", &MyAdsCall::ShowRewardedAdVideo_15000)
        .op("ShowRewardedAdVideo_20000", &MyAdsCall::ShowRewardedAdVideo_20000)
        .op("ShowRewardedAdVideo_30000", &MyAdsCall::ShowRewardedAdVideo_30000)
        .op("Bool", &MyAdsCall::Bool)
        .op("BannerShow", &MyAdsCall::BannerShow)
        .op("BannerHide", &MyAdsCall::BannerHide);
}
