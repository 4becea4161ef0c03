/*
 * Keeps at most one subscription while the component is enabled, and passes each raise on to
 * response.
 */
#include "packages/creature/GlobalEventListener.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Handle.h"
#include "engine/scene/Resources.h"

void GlobalEventListener::onEnable() {
    // Leaving first keeps a repeated enable from subscribing twice.
    leave();
    if (!event) return;
    // The public event field may change later, so leave() needs the event that issued id_.
    subscribedTo_ = event;
    id_ = event->subscribe([self = engine::Handle<GlobalEventListener>(this)] {
        if (GlobalEventListener* l = self.get()) l->response.invoke();
    });
}

void GlobalEventListener::onDisable() { leave(); }
void GlobalEventListener::onDestroy() { leave(); }

void GlobalEventListener::leave() {
    if (subscribedTo_) subscribedTo_->unsubscribe(id_);
    subscribedTo_.reset();
    id_ = 0;
}

ENGINE_CLASS(GlobalEventListener) {
    c.field("event", &GlobalEventListener::event).field("response", &GlobalEventListener::response);
}
