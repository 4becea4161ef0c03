#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

void Input::pressKey(std::string_view key) { pending_.insert(std::string(key)); }
void Input::releaseKey(std::string_view key) {
    auto it = pending_.find(key);
    if (it != pending_.end()) pending_.erase(it);
}
namespace {
bool before(std::string_view a, std::string_view b) { return a.size() != b.size() ? a.size() < b.size() : a < b; }
}  // namespace

std::vector<Input::Axis>::const_iterator Input::axisAt(std::string_view name) const {
    return std::lower_bound(axes_.begin(), axes_.end(), name,
                            [](const Axis& a, std::string_view n) { return before(a.name, n); });
}

void Input::setAxis(std::string_view axis, float value) {
    auto at = axisAt(axis);
    if (at != axes_.end() && at->name == axis) {
        axes_[static_cast<std::size_t>(at - axes_.begin())].value = value;
        return;
    }
    axes_.insert(at, Axis{std::string(axis), value});
}
void Input::setTouches(std::vector<Touch> touches) {
    pendingTouches_ = std::move(touches);
    touchesChanged_ = true;
}

bool Input::getKey(std::string_view key) const { return held_.count(key) > 0; }
bool Input::getKeyDown(std::string_view key) const { return down_.count(key) > 0; }
bool Input::getKeyUp(std::string_view key) const { return up_.count(key) > 0; }

float Input::getAxis(std::string_view axis) const {
    auto at = axisAt(axis);
    return at != axes_.end() && at->name == axis ? at->value : 0.0f;
}
bool Input::hasAxis(std::string_view axis) const {
    auto at = axisAt(axis);
    return at != axes_.end() && at->name == axis;
}

const Touch* Input::getTouch(int index) const {
    if (index < 0 || index >= touchCount()) return nullptr;
    return &touches_[static_cast<std::size_t>(index)];
}

void Input::latch() {
    down_.clear();
    up_.clear();
    for (const auto& k : pending_)
        if (!held_.count(k)) down_.insert(k);
    for (const auto& k : held_)
        if (!pending_.count(k)) up_.insert(k);
    held_ = pending_;
    if (touchesChanged_) {
        touches_ = pendingTouches_;
        touchesChanged_ = false;
        // A touch reported as began or moved is stationary in the next frame unless the driver
        // says otherwise; an ended one is gone.
        for (Touch& t : pendingTouches_) {
            if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved) {
                t.phase = TouchPhase::Stationary;
                t.deltaPosition = {};
                touchesChanged_ = true;
            }
        }
        std::erase_if(pendingTouches_, [&](const Touch& t) {
            bool gone = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            if (gone) touchesChanged_ = true;
            return gone;
        });
    }
}

}  // namespace engine
