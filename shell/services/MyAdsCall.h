#pragma once
#include "engine/core/Component.h"

// The ad buttons of a scene, and the banner asked for as the scene starts. Every request goes to
// the one ad manager; with none in the process they do nothing.
class MyAdsCall : public engine::Component {
public:
    // Skipped while "noAds" is stored.
    void Interestital();
    // Asked for whatever "noAds" holds.
    void DirectAdInterestital();
    // The rewarded buttons ignore "noAds"; watching one to the end grants nothing, whatever the
    // number in the name says.
    void ShowRewardedAdVideoDatark();
    void ShowRewardedAdVideo();
    void ShowRewardedAdVideo_15000();
    void ShowRewardedAdVideo_20000();
    void ShowRewardedAdVideo_30000();
    // Bound by some scenes; they change nothing.
    void Bool() {}
    void BannerShow() {}
    void BannerHide() {}

protected:
    void start() override;

private:
    void rewarded();
};
