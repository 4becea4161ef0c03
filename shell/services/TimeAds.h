#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
}

// A timed ad notice: 75 s into the scene the notice shows for 3 s, then an interstitial is asked
// for, and again every 88 s. While "noAds" is stored it never starts.
class TimeAds : public engine::Component {
public:
    static constexpr double kFirstNotice = 75.0;
    static constexpr double kNoticeShown = 3.0;
    static constexpr double kBetweenNotices = 85.0;

    engine::Handle<engine::SceneObject> Time_Ads;  // the notice

    void TimeAnim();
    void TimeAds_1();

protected:
    void start() override;
};
