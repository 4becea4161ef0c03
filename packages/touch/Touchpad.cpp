/*
 * Turns one finger's drag into two virtual axis values each frame. update() first checks that the
 * finger it holds is still down, then, if it holds none, looks for a touch that began inside
 * screenBox(), and last writes both axes through setAxes(). The box is worked out afresh for each
 * new touch, so it follows changes of layout or screen size. The finger id is the only state the
 * pad itself keeps between frames.
 */
#include "packages/touch/Touchpad.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "packages/touch/TouchControls.h"

namespace {

using Box = Touchpad::Box;

// The box of an element within its parent's box (see RectTransform).
Box within(const Box& parent, const engine::RectTransform& r) {
    // Anchors are fractions of the parent's box: in a parent 800 wide starting at 0, anchors 0.25
    // and 0.75 give lo 200 and hi 600.
    const engine::Vector2 lo{parent.min.x + r.anchorMin.x * parent.size.x, parent.min.y + r.anchorMin.y * parent.size.y};
    const engine::Vector2 hi{parent.min.x + r.anchorMax.x * parent.size.x, parent.min.y + r.anchorMax.y * parent.size.y};
    // sizeDelta is added to the span between the anchors, so with equal anchors it is the whole
    // size. With the span of 400 above, a delta of -100 leaves 300.
    const engine::Vector2 size{hi.x - lo.x + r.sizeDelta.x, hi.y - lo.y + r.sizeDelta.y};
    const engine::Vector2 pivotAt{lo.x + (hi.x - lo.x) * r.pivot.x + r.anchoredPosition.x,
                                  lo.y + (hi.y - lo.y) * r.pivot.y + r.anchoredPosition.y};
    // The corner is found back from the pivot point: with pivot 0.5 and no offset, pivotAt is 400
    // and the left edge 400 - 150 = 250.
    return Box{{pivotAt.x - size.x * r.pivot.x, pivotAt.y - size.y * r.pivot.y}, size};
}

// The element `steps` parents above `t` (0: t itself).
const engine::Transform* above(const engine::Transform& t, int steps) {
    const engine::Transform* at = &t;
    for (int i = 0; i < steps && at; ++i) at = at->parent();
    return at;
}

}  // namespace

Touchpad::Box Touchpad::screenBox() const {
    const engine::Device& device = runtime().device();
    Box box{{0.0f, 0.0f}, {static_cast<float>(device.screenWidth()), static_cast<float>(device.screenHeight())}};
    // The canvas (or the top of the tree) spans the screen; every element below it places itself in its
    // parent's box. Walked top-down without a list, so looking costs nothing on the heap.
    int depth = 0;
    for (const engine::Transform* t = &transform(); t->parent() && !t->object().getComponent<engine::Canvas>();
         t = t->parent())
        ++depth;
    // Level depth - 1 is the child of the canvas and level 0 the pad itself; each needs its
    // parent's box worked out first. An element without a RectTransform passes its parent's box on
    // unchanged.
    for (int level = depth - 1; level >= 0; --level) {
        const engine::Transform* t = above(transform(), level);
        if (!t) break;
        if (const auto* r = t->object().getComponent<engine::RectTransform>()) box = within(box, *r);
    }
    return box;
}

void Touchpad::update() {
    const engine::Input& input = runtime().input();
    const engine::Touch* held = nullptr;
    if (finger_ >= 0) {
        for (int i = 0; i < input.touchCount(); ++i)
            if (input.getTouch(i)->fingerId == finger_) held = input.getTouch(i);
        // A finger that is gone from the touch list counts as lifted, so the pad does not depend
        // on seeing the Ended phase.
        if (!held || held->phase == engine::TouchPhase::Ended || held->phase == engine::TouchPhase::Canceled) {
            finger_ = -1;
            held = nullptr;
        }
    }
    // Tested again and not as an else: a pad that has just lost its finger can take a new one in
    // the same frame.
    if (finger_ < 0) {
        for (int i = 0; i < input.touchCount() && !held; ++i) {
            const engine::Touch* t = input.getTouch(i);
            if (t->phase == engine::TouchPhase::Began && screenBox().contains(t->position)) held = t;
        }
        if (held) finger_ = held->fingerId;
    }
    // Written with zeros too, since the shared table keeps the last value it was given.
    setAxes(held ? engine::Vector2{held->deltaPosition.x * sensitivity, held->deltaPosition.y * sensitivity}
                 : engine::Vector2{});
}

// The finger is dropped as well, so once enabled again the pad waits for a new touch to begin on
// it.
void Touchpad::onDisable() {
    finger_ = -1;
    setAxes({});
}

void Touchpad::setAxes(engine::Vector2 value) {
    TouchControls::setAxis(runtime(), horizontalAxisName, value.x);
    TouchControls::setAxis(runtime(), verticalAxisName, value.y);
}

ENGINE_CLASS(Touchpad) {
    c.field("horizontalAxisName", &Touchpad::horizontalAxisName)
        .field("verticalAxisName", &Touchpad::verticalAxisName)
        .field("sensitivity", &Touchpad::sensitivity);
}
