/*
 * Runs two pickups in turn through one trigger handler, with `PiratItem_number` telling which is
 * next. Each contact hides the model and shows the pickup animation, and a delayed call 4.3 s
 * later updates the count. After the first, the model comes back at the new place; after the
 * second, the box collider is switched off.
 */
#include "gameplay/missions/Items.h"

#include "engine/core/ClassRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"

engine::Handle<Items>& Items::instance(engine::Runtime& runtime) { return runtime.shared<Shared>().instance; }

// The reference lives in the runtime's shared data, so a later Items that wakes replaces this one.
void Items::awake() { instance(runtime()) = this; }

void Items::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag("Animal")) return;
    if (PiratItem_number == 0) {
        // The helpers run in order and stop at the first failure, so the number stays 0 unless
        // both succeed.
        if (!showAnim(true) || !showModel(false)) return;
        NEED(next, Rotate_PirateItem_Object);
        next->transform().setPosition({-178.8379f, 5.9829f, 23.8899f});
        invoke("itemfalse", 4.3);
        PiratItem_number = 1;
    } else if (PiratItem_number == 1) {
        // The number stays 1: every entry until itemfalse_2 has run plays this pickup again.
        if (!showModel(false) || !showAnim(true)) return;
        invoke("itemfalse_2", 4.3);
    }
}

void Items::itemfalse() {
    // The animation object stays on for one more second here, so the first pickup shows it for 4.3
    // + 1.0 = 5.3 s in all.
    if (!showModel(true) || !showAnim(true) || !setCount("1/2")) return;
    invoke("itemTrue", 1.0);
}

void Items::itemfalse_2() {
    if (!showAnim(false) || !setCount("2/2")) return;
    auto* trigger = needPart<engine::BoxCollider>(object());
    if (!trigger) return;
    // Ends the sequence: with this box disabled, it reports no further entries.
    trigger->setEnabled(false);
    invoke("itemTrue", 1.0);
}

void Items::itemTrue() { showAnim(false); }

bool Items::showModel(bool shown) {
    engine::SceneObject* model = need(PirateItem_Object, "PirateItem_Object");
    if (!model) return false;
    auto* renderer = needPart<engine::Renderer>(*model, "PirateItem_Object");
    if (!renderer) return false;
    // Only the renderer is switched; the model object itself stays active, unlike the animation
    // object, which is switched as a whole.
    renderer->setEnabled(shown);
    return true;
}

bool Items::showAnim(bool shown) {
    engine::SceneObject* anim = need(PirateItem_Anim, "PirateItem_Anim");
    if (anim) anim->setActive(shown);
    return anim != nullptr;
}

bool Items::setCount(const char* text) {
    engine::Text* label = need(ItemText, "ItemText");
    if (label) label->setText(text);
    return label != nullptr;
}

ENGINE_CLASS(Items) {
    c.field("PirateItem_Anim", &Items::PirateItem_Anim)
        .field("PirateItem_Object", &Items::PirateItem_Object)
        .field("Rotate_PirateItem_Object", &Items::Rotate_PirateItem_Object)
        .field("ItemText", &Items::ItemText)
        .field("PiratItem_number", &Items::PiratItem_number)
        .op("itemfalse", &Items::itemfalse)
        .op("itemfalse_2", &Items::itemfalse_2)
        .op("itemTrue", &Items::itemTrue);
}
