/*
 * Scales a UI element up on activation and eases it back to its resting scale. awake() records
 * that scale and adds the styling, onEnable() restarts the pop, and update() advances it until the
 * animating flag drops.
 */
#include "shell/settings/CartoonUIBounce.h"

#include <algorithm>

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Shadow.h"

engine::Curve CartoonUIBounce::DefaultEase() { return engine::Curve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}); }

void CartoonUIBounce::awake() {
    // Read once, before onEnable() overwrites the scale. Reading it at each activation could take
    // an enlarged scale for the resting one: 1 would become 1.25, then 1.5625.
    baseScale = transform().localScale();
    ApplyCartoonStyle();
}

void CartoonUIBounce::ApplyCartoonStyle() {
    if (!object().getComponent<engine::Image>()) return;
    if (addOutline) {
        engine::Outline* outline = object().getComponent<engine::Outline>();
        // An outline already on the object is reused and restyled, not doubled.
        if (!outline) outline = object().addComponent<engine::Outline>();
        const float d = static_cast<float>(outlineThickness);
        outline->effectColor = outlineColor;
        outline->effectDistance = {d, d};
    }
    if (addShadow) {
        engine::Shadow* shadow = object().getComponent<engine::Shadow>();
        if (!shadow) shadow = object().addComponent<engine::Shadow>();
        shadow->effectColor = shadowColor;
        shadow->effectDistance = shadowOffset;
    }
}

void CartoonUIBounce::onEnable() {
    transform().setLocalScale(baseScale * popScale);
    timer = 0.0f;
    animating = true;
}

void CartoonUIBounce::update() {
    if (!animating) return;
    // Unscaled time lets the pop finish while game time is stopped.
    timer += runtime().time().unscaledDeltaTime();
    // A pop of no length is over at its first frame.
    const float t = duration > 0.0f ? std::clamp(timer / duration, 0.0f, 1.0f) : 1.0f;
    const float e = ease.evaluate(t);
    const engine::Vector3 popped = baseScale * popScale;
    // With base 1, popScale 1.25 and the default ease, halfway gives e = 0.5 and a scale of 1.125.
    // A curve that does not end at 1 leaves the element off its base scale.
    transform().setLocalScale(popped + (baseScale - popped) * e);
    if (t >= 1.0f) animating = false;
}

ENGINE_CLASS(CartoonUIBounce) {
    c.field("popScale", &CartoonUIBounce::popScale)
        .field("duration", &CartoonUIBounce::duration)
        .field("ease", &CartoonUIBounce::ease)
        .field("addOutline", &CartoonUIBounce::addOutline)
        .field("addShadow", &CartoonUIBounce::addShadow)
        .field("outlineColor", &CartoonUIBounce::outlineColor)
        .field("shadowColor", &CartoonUIBounce::shadowColor)
        .field("shadowOffset", &CartoonUIBounce::shadowOffset)
        .field("outlineThickness", &CartoonUIBounce::outlineThickness);
}
