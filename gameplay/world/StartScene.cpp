/*
 * Runs a delayed chain: start() calls ator_sit, which schedules ator_Box_false, which switches the
 * collider off. The name given to invoke matches the op registered at the bottom, so rename both
 * together.
 */
#include "gameplay/world/StartScene.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"

void StartScene::start() { ator_sit(); }

void StartScene::ator_sit() { invoke("ator_Box_false", kHeldFor); }

void StartScene::ator_Box_false() {
    NEED(chair, Ator);
    if (auto* box = needPart<engine::BoxCollider>(*chair, "Ator")) box->setEnabled(false);
}

ENGINE_CLASS(StartScene) {
    c.field("Ator", &StartScene::Ator)
        .op("ator_sit", &StartScene::ator_sit)
        .op("ator_Box_false", &StartScene::ator_Box_false);
}
