#include "shell/services/TimeAds.h"

#include "engine/core/ClassRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/prefs/Prefs.h"
#include "shell/services/AdsManager.h"

void TimeAds::start() {
    if (runtime().prefs().hasKey("noAds")) return;
    invoke("TimeAnim", kFirstNotice);
}

void TimeAds::TimeAnim() {
    NEED(notice, Time_Ads);
    notice->setActive(true);
    invoke("TimeAds_1", kNoticeShown);
}

void TimeAds::TimeAds_1() {
    NEED(notice, Time_Ads);
    notice->setActive(false);
    if (!runtime().prefs().hasKey("noAds"))
        if (AdsManager* ads = AdsManager::Instance(runtime()).get()) ads->ShowInterstitial();
    invoke("TimeAnim", kBetweenNotices);
}

ENGINE_CLASS(TimeAds) {
    c.field("Time_Ads", &TimeAds::Time_Ads).op("TimeAnim", &TimeAds::TimeAnim).op("TimeAds_1", &TimeAds::TimeAds_1);
}
