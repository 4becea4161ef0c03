/*
 * Counts strikes in TreeTiv and, from the third on, plays the fall and swaps Zashita for TreeGnal.
 */
#include "gameplay/world/TreeCut.h"

#include "engine/anim/Animator.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

void TreeCut::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag("udar")) return;
    // Stopping at 4 keeps the count from growing without end while it still passes the test below.
    if (TreeTiv < kMostStrikes) ++TreeTiv;
    if (TreeTiv < kFallsAt) return;
    NEED(tree, Tree);
    tree->play("Tree@ngnel");
    // Zashita stays in place unless TreeGnal could be shown.
    if (!needShown(TreeGnal, "TreeGnal", true)) return;
    needShown(Zashita, "Zashita", false);
}

ENGINE_CLASS(TreeCut) {
    c.field("Tree", &TreeCut::Tree)
        .field("TreeGnal", &TreeCut::TreeGnal)
        .field("Zashita", &TreeCut::Zashita)
        .field("TreeTiv", &TreeCut::TreeTiv);
}
