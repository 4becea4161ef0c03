/*
 * Requests one additive scene load when the player's car enters, with a flag that turns later
 * entries away.
 */
#include "gameplay/world/AdditiveLoad.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"

void AdditiveLoad::start() { loaded_ = false; }

void AdditiveLoad::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag("Player") || loaded_) return;
    // Set before the request, so entering again while the load still runs adds no second copy.
    loaded_ = true;
    runtime().scenes().loadSceneAsync(level, engine::LoadMode::Additive);
}

ENGINE_CLASS(AdditiveLoad) { c.field("level", &AdditiveLoad::level); }
