/*
 * Two timed operations keep the cycle going by scheduling each other: showing a notice books its
 * hiding, and hiding books the next showing, so one begin is enough.
 */
#include "shell/services/AdNotice.h"

#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Runtime.h"
#include "shell/services/AdsManager.h"

namespace adnotice {

namespace {
bool noAds(engine::Component& owner) { return owner.runtime().prefs().hasKey("noAds"); }
}  // namespace

void begin(engine::Component& owner, const AdNoticeCycle& cycle) {
    if (cycle.noAdsStopsNotices && noAds(owner)) return;
    owner.invoke(cycle.showOperation, cycle.firstNotice);
}

void show(engine::Component& owner, engine::SceneObject& notice, const AdNoticeCycle& cycle) {
    notice.setActive(true);
    owner.invoke(cycle.hideOperation, cycle.shown);
}

void hide(engine::Component& owner, engine::SceneObject& notice, const AdNoticeCycle& cycle) {
    notice.setActive(false);
    // Booked ahead of the "noAds" return, so a running cycle carries on once the key is stored and
    // only its ads stop.
    owner.invoke(cycle.showOperation, cycle.between);
    if (noAds(owner)) return;
    if (AdsManager* ads = AdsManager::Instance(owner.runtime()).get()) ads->ShowInterstitial();
}

}  // namespace adnotice
