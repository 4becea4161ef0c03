/*
 * Counts visits to a trigger and picks the reaction by the count, using delayed calls by name to
 * raise the count and to hide the hint.
 */
#include "gameplay/world/CterActivate.h"

#include <climits>

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

void CterActivate::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag("Animal")) return;
    // The count rises only in the delayed TivPlus, so one contact cannot pass both this test and
    // the next.
    if (ctertiv == 0) {
        NEED(character, Cter);
        character->setActive(true);
        invoke("TivPlus", kCountAfter);
    }
    if (ctertiv == 1) {
        NEED(hint, KacinText);
        hint->setActive(true);
        invoke("KacinTxtfalse", kHintFor);
    }
}

void CterActivate::TivPlus() {
    // Stopping at INT_MAX avoids signed overflow, which is undefined.
    if (ctertiv < INT_MAX) ++ctertiv;
}

void CterActivate::KacinTxtfalse() {
    NEED(hint, KacinText);
    hint->setActive(false);
}

ENGINE_CLASS(CterActivate) {
    c.field("ctertiv", &CterActivate::ctertiv)
        .field("Cter", &CterActivate::Cter)
        .field("KacinText", &CterActivate::KacinText)
        .op("TivPlus", &CterActivate::TivPlus)
        .op("KacinTxtfalse", &CterActivate::KacinTxtfalse);
}
