#include "engine/input/Input.h"

namespace engine {

void Input::pressKey(std::string_view key) { pending_.insert(std::string(key)); }
void Input::releaseKey(std::string_view key) {
    auto it = pending_.find(key);
    if (it != pending_.end()) pending_.erase(it);
}
void Input::setAxis(std::string_view axis, float value) { axes_[std::string(axis)] = value; }
void Input::setTouches(std::vector<Touch> touches) {
    pendingTouches_ = std::move(touches);
    touchesChanged_ = true;
}

bool Input::getKey(std::string_view key) const { return held_.count(key) > 0; }
bool Input::getKeyDown(std::string_view key) const { return down_.count(key) > 0; }
bool Input::getKeyUp(std::string_view key) const { return up_.count(key) > 0; }

float Input::getAxis(std::string_view axis) const {
    auto it = axes_.find(axis);
    return it == axes_.end() ? 0.0f : it->second;
}
bool Input::hasAxis(std::string_view axis) const { return axes_.count(axis) > 0; }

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
