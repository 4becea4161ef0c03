/*
 * Groups nineteen scene object handles by the rider's body part and riding state; it has no
 * methods and does no work of its own.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace Torvenix {

// The rider's pose targets gathered in one place for content work; nothing reads them.
class BikerAnimationTargets : public engine::Component {
public:
    // The hips are the only part with an in-air target, so they have five entries where the spine
    // has four.
    engine::Handle<engine::SceneObject> hipIdleTarget;
    engine::Handle<engine::SceneObject> hipNormalSpeedTarget;
    engine::Handle<engine::SceneObject> hipHighSpeedTarget;
    engine::Handle<engine::SceneObject> hipInAirTarget;
    engine::Handle<engine::SceneObject> hipReverseTarget;
    engine::Handle<engine::SceneObject> spineIdleTarget;
    engine::Handle<engine::SceneObject> spineNormalSpeedTarget;
    engine::Handle<engine::SceneObject> spineHighSpeedTarget;
    engine::Handle<engine::SceneObject> spineReverseTarget;
    // Each leg has a single in-motion target in place of the separate normal and high speed ones
    // that the hips and spine have.
    engine::Handle<engine::SceneObject> leftlegIdleTarget;
    engine::Handle<engine::SceneObject> leftlegInMotionTarget;
    engine::Handle<engine::SceneObject> leftlegReverseTarget;
    engine::Handle<engine::SceneObject> rightlegIdleTarget;
    engine::Handle<engine::SceneObject> rightlegInMotionTarget;
    engine::Handle<engine::SceneObject> rightlegReverseTarget;
    // The hands have no idle or speed targets, just one plain target a side and one for reverse.
    engine::Handle<engine::SceneObject> leftHandTarget;
    engine::Handle<engine::SceneObject> rightHandTarget;
    engine::Handle<engine::SceneObject> leftHandReverseTarget;
    engine::Handle<engine::SceneObject> rightHandReverseTarget;
};

}  // namespace Torvenix
