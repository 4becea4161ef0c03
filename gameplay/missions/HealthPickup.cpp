/*
 * Works in two separate calls that keep no state between them: the first shows the pickup and
 * moves it to the player, the second enables the parts that let it be taken. The mission makes
 * both calls and chooses the time between them.
 */
#include "gameplay/missions/HealthPickup.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/SphereCollider.h"
#include "packages/creature/TriggerEvent.h"

namespace healthpickup {

bool place(const engine::Component& mission, const engine::Handle<engine::SceneObject>& health,
           std::string_view healthField, const engine::Handle<engine::SceneObject>& player,
           std::string_view playerField) {
    engine::SceneObject* pickup = mission.need(health, healthField);
    if (!pickup) return false;
    pickup->setActive(true);
    engine::SceneObject* character = mission.need(player, playerField);
    if (!character) return false;
    // The position is copied once: the pickup does not follow the player afterwards, and its
    // rotation is left as it was.
    pickup->transform().setPosition(character->transform().position());
    return true;
}

namespace {

// Enables one component of the pickup and reports whether it was found, so the caller can stop at
// the first missing one.
template <class T>
bool switchOn(const engine::Component& mission, engine::SceneObject& pickup, std::string_view field) {
    T* c = mission.needPart<T>(pickup, field);
    if (c) c->setEnabled(true);
    return c != nullptr;
}

}  // namespace

void arm(const engine::Component& mission, const engine::Handle<engine::SceneObject>& health,
         std::string_view healthField) {
    engine::SceneObject* pickup = mission.need(health, healthField);
    if (!pickup) return;
    if (!switchOn<engine::SphereCollider>(mission, *pickup, healthField)) return;
    switchOn<TriggerEvent>(mission, *pickup, healthField);
}

}  // namespace healthpickup
