#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

// A timed ad notice: 90 s into the scene the notice shows for 3.5 s, then an interstitial is asked
// for (unless "noAds" is stored; the notice shows either way), and again every 93.5 s.
class ad_Time : public engine::Component {
public:
    static constexpr double kFirstNotice = 90.0;
    static constexpr double kNoticeShown = 3.5;
    static constexpr double kBetweenNotices = 90.0;

    engine::Handle<engine::Text> txt;  // the notice's text; its object is the notice

    void Text_Ads_Time();
    void Ads_Time();

protected:
    void start() override;
};
