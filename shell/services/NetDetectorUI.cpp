/*
 * Subscribes to the connectivity watcher in awake, switches the notice on each report, and
 * unsubscribes on destruction.
 */
#include "shell/services/NetDetectorUI.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "shell/services/NetworkConnectionCheker.h"

namespace {

// The cast holds because listenerOf, which pairs this function with a handle, accepts only a
// NetDetectorUI.
void tell(engine::Component& target, bool online) { static_cast<NetDetectorUI&>(target).InteenetConnectionListener(online); }

ConnectionListener listenerOf(NetDetectorUI* ui) { return {engine::Handle<engine::Component>(ui), &tell}; }

}  // namespace

void NetDetectorUI::awake() { NetworkConnectionCheker::Instance(runtime())->Subscribe(listenerOf(this)); }

// Uses Registered and tests for null, whereas awake's Instance may create a watcher, which
// teardown has no use for.
void NetDetectorUI::onDestroy() {
    if (NetworkConnectionCheker* watcher = NetworkConnectionCheker::Registered(runtime()))
        watcher->Unsubscribe(listenerOf(this));
}

void NetDetectorUI::InteenetConnectionListener(bool isConnected) {
    NEED(notice, networkUI);
    notice->setActive(!isConnected);
}

ENGINE_CLASS(NetDetectorUI) {
    c.field("networkUI", &NetDetectorUI::networkUI)
        .op("InteenetConnectionListener", &NetDetectorUI::InteenetConnectionListener);
}
