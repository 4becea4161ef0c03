#pragma once
#include <string>

#include "packages/ads/AdError.h"
#include "packages/ads/AdEvent.h"

namespace ads {

// The events of one full-screen ad type.
struct FullScreenAdEvents {
    AdEvent<> loaded;
    AdEvent<const AdError&> failedToLoad;
    AdEvent<> shown;                           // the ad opened full screen
    AdEvent<const std::string&> failedToShow;  // the reason, as plain text
    AdEvent<> clicked;
    AdEvent<> closed;
};

}  // namespace ads
