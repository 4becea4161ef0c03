#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "packages/ads/AdType.h"
#include "packages/ads/BannerView.h"
#include "packages/ads/FullScreenAdEvents.h"
#include "packages/ads/MediationSettings.h"
#include "packages/ads/RewardedAdEvents.h"

namespace ads {

class AdNetwork;

// The mediation manager: loads interstitial and rewarded ads, says whether one is ready, shows it,
// and hands out banner views. Every answer arrives as an event, on the main thread, in a frame
// after the request at the earliest. Made by MediationManagerBuilder.
//
// The stand-in fills nothing by itself: a load stays pending until the network answers it
// (fill / failLoad below), which tests and play scripts do.
class MediationManager : public std::enable_shared_from_this<MediationManager> {
public:
    MediationManager(AdNetwork& network, MediationSettings settings);
    MediationManager(const MediationManager&) = delete;
    MediationManager& operator=(const MediationManager&) = delete;

    const MediationSettings& settings() const { return settings_; }
    bool initialised() const { return initialised_; }

    FullScreenAdEvents& interstitialEvents() { return interstitial_.events; }
    RewardedAdEvents& rewardedEvents() { return rewardedEvents_; }

    void load(AdType type);
    bool isReady(AdType type) const;
    // Shows a ready ad; one that is not ready fails to show.
    void show(AdType type);
    // The banner view of that size: the same view on every call.
    BannerView& bannerView(BannerSize size);

    // The network's side, scripted by tests and play scripts.
    bool isLoading(AdType type) const;
    std::optional<AdType> showing() const { return showing_; }
    // An ad of the type has loaded: it answers the pending load, or arrives unasked.
    void fill(AdType type);
    // Fails the pending load of the type with the message; false when no load is pending.
    bool failLoad(AdType type, std::string message);
    // The next show of the type fails with this reason, even with an ad ready.
    void failNextShow(AdType type, std::string reason);
    // The ad on screen is watched to the end (a rewarded one pays its reward, then closes), closed
    // early, or clicked. False when no ad is on screen.
    bool complete();
    bool close();
    bool click();
    // The banner view asked to load most recently, or nullptr.
    BannerView* latestBanner() const { return latestBanner_; }

    // Internal to the stand-in.
    AdNetwork& network() const { return network_; }
    void post(std::function<void(MediationManager&)> event);
    void announceInitialised(std::function<void()> listener);
    void bannerLoadRequested(BannerView& view) { latestBanner_ = &view; }

private:
    struct Slot {
        bool loading = false;
        bool ready = false;
        std::optional<std::string> failNextShow;
        FullScreenAdEvents& events;
    };
    Slot& slot(AdType type) { return type == AdType::Interstitial ? interstitial_ : rewarded_; }
    const Slot& slot(AdType type) const { return type == AdType::Interstitial ? interstitial_ : rewarded_; }
    void raise(AdType type, void (*fire)(FullScreenAdEvents&));

    AdNetwork& network_;
    MediationSettings settings_;
    bool initialised_ = false;
    FullScreenAdEvents interstitialEvents_;
    RewardedAdEvents rewardedEvents_;
    Slot interstitial_{false, false, std::nullopt, interstitialEvents_};
    Slot rewarded_{false, false, std::nullopt, rewardedEvents_};
    std::optional<AdType> showing_;
    std::map<BannerSize, std::unique_ptr<BannerView>> banners_;
    BannerView* latestBanner_ = nullptr;  // owned by banners_
};

}  // namespace ads
