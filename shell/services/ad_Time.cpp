#include "shell/services/ad_Time.h"

#include "engine/core/ClassRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "shell/services/AdsManager.h"

void ad_Time::start() { invoke("Text_Ads_Time", kFirstNotice); }

void ad_Time::Text_Ads_Time() {
    NEED(notice, txt);
    notice->object().setActive(true);
    invoke("Ads_Time", kNoticeShown);
}

void ad_Time::Ads_Time() {
    NEED(notice, txt);
    notice->object().setActive(false);
    invoke("Text_Ads_Time", kBetweenNotices);
    if (runtime().prefs().hasKey("noAds")) return;
    if (AdsManager* ads = AdsManager::Instance(runtime()).get()) ads->ShowInterstitial();
}

ENGINE_CLASS(ad_Time) {
    c.field("txt", &ad_Time::txt)
        .op("Text_Ads_Time", &ad_Time::Text_Ads_Time)
        .op("Ads_Time", &ad_Time::Ads_Time);
}
