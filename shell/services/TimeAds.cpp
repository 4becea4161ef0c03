/*
 * Supplies one set of timings and operation names to the adnotice helpers: start() begins the
 * cycle, and the two operations show and hide the notice object.
 */
#include "shell/services/TimeAds.h"

#include "engine/core/ClassRegistry.h"
#include "engine/runtime/Runtime.h"
#include "shell/services/AdNotice.h"

namespace {
// The two names must match those registered with op() below.
constexpr AdNoticeCycle kCycle{TimeAds::kFirstNotice, TimeAds::kNoticeShown, TimeAds::kBetweenNotices, true,
                               "TimeAnim", "TimeAds_1"};
}  // namespace

void TimeAds::start() { adnotice::begin(*this, kCycle); }

void TimeAds::TimeAnim() {
    NEED(notice, Time_Ads);
    adnotice::show(*this, *notice, kCycle);
}

void TimeAds::TimeAds_1() {
    NEED(notice, Time_Ads);
    adnotice::hide(*this, *notice, kCycle);
}

ENGINE_CLASS(TimeAds) {
    c.field("Time_Ads", &TimeAds::Time_Ads).op("TimeAnim", &TimeAds::TimeAnim).op("TimeAds_1", &TimeAds::TimeAds_1);
}
