/*
 * Knocks a prop over when an object with a fitting tag enters its trigger. start may first hang a
 * lamp on the fallen model; onTriggerEnter then swaps the models, frees the body, schedules the
 * removal and pushes. `active` keeps a later hit from repeating this, and the virtual secondTag
 * lets a derived class change who counts.
 */
#include "gameplay/world/AutoUdar.h"

#include <array>
#include <cmath>

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace {

using engine::Vector3;

constexpr Vector3 kLampAbove{0.0f, 5.9f, 0.0f};
// Where the impact effect appears beside the fallen model, by mode (1-3).
constexpr std::array<Vector3, 4> kEffectOffsets{{{0, 0, 0}, {0, 0, 0}, {1, 3, 1}, {1, 1, 1}}};
constexpr float kPushMode0 = 15.0f;
constexpr float kPush = 25.0f;
constexpr float kNoSide = 0.00001f;

}  // namespace

void AutoUdar::start() {
    // A build without the lamp light has dark lamps (the look-up logs a warning).
    Light = runtime().findTemplate("LightEffectGroup");
    // Light is still the template here; it becomes the placed copy only with activeLight set in
    // "City Night".
    engine::SceneObject* lamp = Light.get();
    if (!lamp || !activeLight || runtime().scenes().activeScene().name != "City Night") return;
    NEED(fallen, Miacox);
    // Placed above this prop but parented to the fallen model, so it follows that model.
    Light = runtime().instantiate(*lamp, transform().position() + kLampAbove, transform().rotation(), &fallen->transform());
}

void AutoUdar::onTriggerEnter(engine::Collider& other) {
    const engine::SceneObject& who = other.object();
    if (!(who.compareTag("Vehicle") || who.compareTag(secondTag()))) return;
    // The range test also keeps the index into the four effect offsets valid.
    if (trgNumber < 0 || trgNumber > 3 || !active) return;
    if (trgNumber >= 1) {
        // Cleared before the effect is made, because myPrefab is replaced by the copy below and a
        // second pass would copy that copy.
        active = false;
        NEED(effect, myPrefab);
        NEED(fallen, Miacox);
        engine::SceneObject* copy = runtime().instantiate(
            *effect, fallen->transform().position() + kEffectOffsets[static_cast<std::size_t>(trgNumber)],
            engine::Quaternion::identity());
        if (copy) {
            myPrefab = copy;
            runtime().destroy(*copy, kEffectSeconds);
        }
    }
    auto* body = needPart<engine::Rigidbody>(object());
    if (!body) return;
    // A kinematic body ignores forces, so this has to come before addForce.
    body->setIsKinematic(false);
    if (!needShown(anjatvox, "anjatvox", false) || !needShown(Miacox, "Miacox", true)) return;
    runtime().destroy(object(), kFallenSeconds);
    // Pushed along world z, away from the side of the origin the entrant stands on.
    const float z = who.transform().position().z;
    // In mode 2 an entrant at z 40 gives an impulse of -25 along z; in mode 0 one at z -40 gives
    // +15. Close to 0 there is no side to push from, and the division by |z| is avoided.
    if (std::fabs(z) > kNoSide) {
        const float k = trgNumber == 0 ? kPushMode0 : kPush;
        body->addForce(Vector3{0.0f, 0.0f, -z / std::fabs(z)} * k, engine::ForceMode::Impulse);
    }
    if (trgNumber == 0) active = false;
}

ENGINE_CLASS(AutoUdar) {
    c.field("anjatvox", &AutoUdar::anjatvox)
        .field("Miacox", &AutoUdar::Miacox)
        .field("trgNumber", &AutoUdar::trgNumber)
        .field("active", &AutoUdar::active)
        .field("activeLight", &AutoUdar::activeLight)
        .field("myPrefab", &AutoUdar::myPrefab)
        .field("Light", &AutoUdar::Light);
}
