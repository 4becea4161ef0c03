#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Runtime;
}
namespace ads {
class MediationManager;
}

// The game's one front to the ad mediation manager. The first AdsManager of the process survives
// scene loads and serves every request through Instance; a later one removes its own object.
// Whether "noAds" holds a request back is the caller's business.
class AdsManager : public engine::Component {
public:
    struct Shared {
        engine::Handle<AdsManager> Instance;
    };
    // The process-wide manager; empty before the first one is created.
    static const engine::Handle<AdsManager>& Instance(engine::Runtime& runtime);

    // Shows an interstitial when one is ready; otherwise asks for one to load.
    void ShowInterstitial();
    // Keeps the reward for when the user earns it, then shows a ready rewarded ad, or asks for
    // one to load.
    void ShowRewardedAd(std::function<void()> reward);
    // The same for a scene binding, which has no reward of its own to give.
    void ShowRewardedAd();
    // Loads the standard banner, which shows at the top centre once it has loaded.
    void ShowBanner();

    static std::shared_ptr<ads::MediationManager> GetAdManager(engine::Runtime& runtime);

    // Seconds before the next retry of a failed rewarded load.
    double rewardedRetryDelay() const { return rewardedRetryDelay_; }
    static constexpr double kFirstRetryDelay = 1.0;
    static constexpr double kLongestRetryDelay = 64.0;

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void LoadAds();
    void LoadInterstitial();
    void LoadRewarded();
    void subscribe();
    void attachBannerHandlers();
    void retryRewardedLoad();

    void InterstitialAdLoaded();
    void InterstitialAdFailedToLoad(const std::string& message);
    void InterstitialAdShown();
    void InterstitialAdFailedToShow(const std::string& reason);
    void InterstitialAdClicked();
    void InterstitialAdClosed();
    void RewardedAdCompleted();
    void RewardedAdLoaded();
    void RewardedAdFailedToLoad(const std::string& message);
    void RewardedAdShown();
    void RewardedAdFailedToShow(const std::string& reason);
    void RewardedAdClicked();
    void RewardedAdClosed();
    void BannerAdLoaded();
    void BannerAdFailedToLoad(const std::string& message);
    void BannerAdClicked();

    std::shared_ptr<ads::MediationManager> manager;
    std::function<void()> RewardUser;
    bool duplicate_ = false;
    bool bannerHandlersAttached_ = false;
    // Real time at which a failed rewarded load is tried again; empty while no retry waits.
    std::optional<double> rewardedRetryAt_;
    double rewardedRetryDelay_ = kFirstRetryDelay;
};
