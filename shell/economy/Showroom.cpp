/*
 * Carries out the marking and the short-money notice for the panels that sell the four vehicles.
 * Each function looks its parts up through the owner, so an error names the owner's field, and
 * reports a missing part by returning false.
 */
#include "shell/economy/Showroom.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

bool showroom::labelUnlocked(const engine::Component& owner, const Offer& offer) {
    engine::Text* label = owner.need(*offer.label, offer.labelField);
    if (!label) return false;
    label->setText(kUnlocked);
    return true;
}

// Changes nothing, so a caller can run it before taking money. The label is not covered;
// labelUnlocked tests that.
bool showroom::canMark(const engine::Component& owner, const Offer& offer) {
    engine::Button* button = owner.need(*offer.button, offer.buttonField);
    return button && owner.needPart<engine::Image>(button->object(), offer.buttonField);
}

bool showroom::markUnlocked(const engine::Component& owner, const Offer& offer) {
    engine::Button* button = owner.need(*offer.button, offer.buttonField);
    if (!button) return false;
    // Done before the image is looked up, so the button stops reacting even when it has no image.
    button->setEnabled(false);
    auto* image = owner.needPart<engine::Image>(button->object(), offer.buttonField);
    if (!image) return false;
    image->color = kUnlockedTint;
    return labelUnlocked(owner, offer);
}

bool showroom::showNoMoney(engine::Component& owner, const engine::Handle<engine::SceneObject>& notice) {
    engine::SceneObject* n = owner.need(notice, "No_Money");
    if (!n) return false;
    n->setActive(true);
    // Called by name, so an owner must register an operation "no_Money".
    owner.invoke("no_Money", kNoMoneySeconds);
    return true;
}
