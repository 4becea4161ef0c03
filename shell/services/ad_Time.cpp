/*
 * Runs an ad notice through the adnotice helpers with its own timings: start() begins the cycle,
 * and the two operations show and hide the notice.
 */
#include "shell/services/ad_Time.h"

#include "engine/core/ClassRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Text.h"
#include "shell/services/AdNotice.h"

namespace {
constexpr AdNoticeCycle kCycle{ad_Time::kFirstNotice, ad_Time::kNoticeShown, ad_Time::kBetweenNotices, false,
                               "Text_Ads_Time", "Ads_Time"};
}  // namespace

void ad_Time::start() { adnotice::begin(*this, kCycle); }

void ad_Time::Text_Ads_Time() {
    NEED(notice, txt);
    // The handle refers to the text component, so its owning object is passed.
    adnotice::show(*this, notice->object(), kCycle);
}

void ad_Time::Ads_Time() {
    NEED(notice, txt);
    adnotice::hide(*this, notice->object(), kCycle);
}

ENGINE_CLASS(ad_Time) {
    c.field("txt", &ad_Time::txt)
        .op("Text_Ads_Time", &ad_Time::Text_Ads_Time)
        .op("Ads_Time", &ad_Time::Ads_Time);
}
