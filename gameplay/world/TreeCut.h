#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

// A tree that falls at the third strike of a striking object (tag "udar"), clearing the barrier
// it stood behind. Every later strike plays the fall again.
class TreeCut : public engine::Component {
public:
    static constexpr int kFallsAt = 3;
    static constexpr int kMostStrikes = 4;

    engine::Handle<engine::Animator> Tree;  // state "Tree@ngnel"
    engine::Handle<engine::SceneObject> TreeGnal;
    engine::Handle<engine::SceneObject> Zashita;
    int TreeTiv = 0;

    void onTriggerEnter(engine::Collider& other) override;
};
