#include "shell/startup/lvl2.h"

#include "engine/core/ClassRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"

void lvl2::onTriggerEnter(engine::Collider& other) {
    // An unset tuft matches nothing: only a live object can be the one that counts.
    engine::SceneObject* one = tuft.get();
    if (!one || &other.object() != one) return;
    runtime().scenes().loadScene(level);
    if (lvl) runtime().prefs().setInt("StartSave", 4);
}

ENGINE_CLASS(lvl2) { c.field("tuft", &lvl2::tuft).field("level", &lvl2::level).field("lvl", &lvl2::lvl); }
