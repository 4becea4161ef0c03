#pragma once
#include "packages/ads/AdEvent.h"
#include "packages/ads/FullScreenAdEvents.h"

namespace ads {

// A rewarded ad's events: those of every full-screen ad, and the reward when the user has watched
// it to the end (raised before the ad's closed event).
struct RewardedAdEvents : FullScreenAdEvents {
    AdEvent<> completed;
};

}  // namespace ads
