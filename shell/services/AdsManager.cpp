#include "shell/services/AdsManager.h"

#include <algorithm>

#include "engine/core/ClassRegistry.h"
#include "engine/runtime/Runtime.h"
#include "packages/ads/AdError.h"
#include "packages/ads/MediationManager.h"
#include "packages/ads/MediationManagerBuilder.h"
#include "shell/services/ProcessInstance.h"

namespace {

// A handler that reaches the manager only while it is alive.
template <class... A>
auto whileAlive(AdsManager* self, void (AdsManager::*handler)(A...)) {
    return [manager = engine::Handle<AdsManager>(self), handler](A... args) {
        if (AdsManager* m = manager.get()) (m->*handler)(args...);
    };
}

template <class F>
auto withMessage(F handler) {
    return [handler](const ads::AdError& error) { handler(error.message); };
}

}  // namespace

const engine::Handle<AdsManager>& AdsManager::Instance(engine::Runtime& runtime) {
    return runtime.shared<Shared>().Instance;
}

void AdsManager::awake() {
    if (!services::claimProcessInstance(*this, runtime().shared<Shared>().Instance)) {
        duplicate_ = true;
        return;
    }
    // Built at creation rather than at the first frame, so that a banner asked for by another
    // component's set-up in this same scene is not lost.
    manager = GetAdManager(runtime());
    subscribe();
}

void AdsManager::start() {
    if (duplicate_) return;
    LoadAds();
}

std::shared_ptr<ads::MediationManager> AdsManager::GetAdManager(engine::Runtime& runtime) {
    return ads::MediationManagerBuilder(runtime).withInitializationListener([] {}).build();
}

void AdsManager::subscribe() {
    ads::FullScreenAdEvents& i = manager->interstitialEvents();
    i.loaded.subscribe(whileAlive(this, &AdsManager::InterstitialAdLoaded));
    i.failedToLoad.subscribe(withMessage(whileAlive(this, &AdsManager::InterstitialAdFailedToLoad)));
    i.shown.subscribe(whileAlive(this, &AdsManager::InterstitialAdShown));
    i.failedToShow.subscribe(whileAlive(this, &AdsManager::InterstitialAdFailedToShow));
    i.clicked.subscribe(whileAlive(this, &AdsManager::InterstitialAdClicked));
    i.closed.subscribe(whileAlive(this, &AdsManager::InterstitialAdClosed));

    ads::RewardedAdEvents& r = manager->rewardedEvents();
    r.completed.subscribe(whileAlive(this, &AdsManager::RewardedAdCompleted));
    r.loaded.subscribe(whileAlive(this, &AdsManager::RewardedAdLoaded));
    r.failedToLoad.subscribe(withMessage(whileAlive(this, &AdsManager::RewardedAdFailedToLoad)));
    r.shown.subscribe(whileAlive(this, &AdsManager::RewardedAdShown));
    r.failedToShow.subscribe(whileAlive(this, &AdsManager::RewardedAdFailedToShow));
    r.clicked.subscribe(whileAlive(this, &AdsManager::RewardedAdClicked));
    r.closed.subscribe(whileAlive(this, &AdsManager::RewardedAdClosed));
}

void AdsManager::LoadAds() {
    LoadInterstitial();
    LoadRewarded();
}

void AdsManager::LoadInterstitial() {
    if (manager) manager->load(ads::AdType::Interstitial);
}

void AdsManager::LoadRewarded() {
    if (manager) manager->load(ads::AdType::Rewarded);
}

void AdsManager::ShowInterstitial() {
    if (!manager) return;
    if (manager->isReady(ads::AdType::Interstitial)) manager->show(ads::AdType::Interstitial);
    else LoadInterstitial();
}

void AdsManager::ShowRewardedAd(std::function<void()> reward) {
    if (!manager) return;
    RewardUser = std::move(reward);
    if (manager->isReady(ads::AdType::Rewarded)) manager->show(ads::AdType::Rewarded);
    else LoadRewarded();
}

void AdsManager::ShowRewardedAd() { ShowRewardedAd([] {}); }

void AdsManager::ShowBanner() {
    if (!manager) return;
    attachBannerHandlers();
    manager->bannerView(ads::BannerSize::Standard).load();
}

// Once for the life of the view: handlers attached on every call would run once per call made.
void AdsManager::attachBannerHandlers() {
    if (bannerHandlersAttached_) return;
    bannerHandlersAttached_ = true;
    ads::BannerView& view = manager->bannerView(ads::BannerSize::Standard);
    view.loaded.subscribe(whileAlive(this, &AdsManager::BannerAdLoaded));
    view.failedToLoad.subscribe(withMessage(whileAlive(this, &AdsManager::BannerAdFailedToLoad)));
    view.clicked.subscribe(whileAlive(this, &AdsManager::BannerAdClicked));
}

// A failed rewarded load is tried again after 1 s, then 2, 4 ... up to 64 s between tries, and
// from 1 s again once one has loaded. The wait is in real time: a paused game still gets its ad.
// It is a due time checked each frame rather than a timed sequence, so a manager hidden for a
// while keeps its retry and tries once it is shown again.
void AdsManager::retryRewardedLoad() {
    if (rewardedRetryAt_) return;
    const double delay = rewardedRetryDelay_;
    rewardedRetryDelay_ = std::min(delay * 2.0, kLongestRetryDelay);
    rewardedRetryAt_ = runtime().time().unscaledTimeExact() + delay;
}

void AdsManager::update() {
    // The same rounding allowance as the engine's own timed waits.
    constexpr double kDueTolerance = 1e-6;
    if (!rewardedRetryAt_ || runtime().time().unscaledTimeExact() + kDueTolerance < *rewardedRetryAt_) return;
    rewardedRetryAt_.reset();
    LoadRewarded();
}

void AdsManager::InterstitialAdLoaded() { log().log("Interstitial ad loaded", name()); }

void AdsManager::InterstitialAdFailedToLoad(const std::string& message) {
    log().log("Interstitial failed to load an ad with error: " + message, name());
}

void AdsManager::InterstitialAdShown() { log().log("Interstitial ad full screen content opened", name()); }

void AdsManager::InterstitialAdFailedToShow(const std::string& reason) {
    log().error("Interstitial ad failed to open full screen content: " + reason, name());
}

void AdsManager::InterstitialAdClicked() { log().log("Interstitial ad was clicked", name()); }

void AdsManager::InterstitialAdClosed() { log().log("Interstitial ad full screen content closed", name()); }

void AdsManager::RewardedAdCompleted() {
    log().log("The user earned the reward.", name());
    // A copy: the reward may ask for the next rewarded ad, which replaces RewardUser.
    std::function<void()> reward = RewardUser;
    if (reward) reward();
    LoadRewarded();
}

void AdsManager::RewardedAdLoaded() {
    log().log("Rewarded ad loaded", name());
    rewardedRetryDelay_ = kFirstRetryDelay;
    rewardedRetryAt_.reset();
}

void AdsManager::RewardedAdFailedToLoad(const std::string& message) {
    log().log("Rewarded failed to load an ad with error: " + message, name());
    retryRewardedLoad();
}

void AdsManager::RewardedAdShown() { log().log("Rewarded ad full screen content opened", name()); }

void AdsManager::RewardedAdFailedToShow(const std::string& reason) {
    log().error("Rewarded ad failed to open full screen content: " + reason, name());
}

void AdsManager::RewardedAdClicked() { log().log("Rewarded ad was clicked", name()); }

void AdsManager::RewardedAdClosed() { log().log("Rewarded ad full screen content closed", name()); }

void AdsManager::BannerAdLoaded() {
    log().log("Banner ad loaded", name());
    ads::BannerView& view = manager->bannerView(ads::BannerSize::Standard);
    view.setPosition(ads::BannerPosition::TopCenter);
    view.show();
}

void AdsManager::BannerAdFailedToLoad(const std::string& message) {
    log().log("Banner failed to load an ad with error: " + message, name());
}

void AdsManager::BannerAdClicked() { log().log("Banner ad was clicked", name()); }

ENGINE_CLASS(AdsManager) {
    c.op("ShowInterstitial", &AdsManager::ShowInterstitial)
        .op("ShowRewardedAd", static_cast<void (AdsManager::*)()>(&AdsManager::ShowRewardedAd))
        .op("ShowBanner", &AdsManager::ShowBanner);
}
