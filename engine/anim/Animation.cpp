/*
 * Runs a clock over one clip at a time, chosen by name from the component's list. An empty
 * playing_ means that nothing plays, and lateUpdate then does no work. The clip is looked up again
 * in each update instead of being kept as a pointer, so changes to the list cannot leave one
 * dangling.
 */
#include "engine/anim/Animation.h"

#include "engine/runtime/Runtime.h"

namespace engine {

void Animation::describe(ClassBuilder<Animation>& c) {
    c.field("clip", &Animation::clip_)
        .field("clips", &Animation::clips_)
        .field("playAutomatically", &Animation::playAutomatically_)
        .op("Play", &Animation::playClip)
        .op("Stop", &Animation::stop);
}

ENGINE_CLASS(Animation) { Animation::describe(c); }

const AnimationClipInfo* Animation::findClip(std::string_view name) const {
    for (const AnimationClipInfo& c : clips_)
        if (c.name == name) return &c;
    return nullptr;
}

void Animation::addClip(AnimationClipInfo clip) {
    for (AnimationClipInfo& c : clips_)
        if (c.name == clip.name) {
            // Replaced in place, so adding never makes a second clip of the same name.
            c = std::move(clip);
            return;
        }
    clips_.push_back(std::move(clip));
}

bool Animation::play() {
    if (clip_.empty()) return false;
    return play(clip_);
}

bool Animation::play(std::string_view clip) {
    if (!findClip(clip)) {
        log().warning("no animation clip named \"" + std::string(clip) + "\"", object().path());
        return false;
    }
    if (playing_ == clip) return true;
    playing_ = std::string(clip);
    time_ = 0.0;
    return true;
}

void Animation::stop() {
    playing_.clear();
    time_ = 0.0;
}

void Animation::onEnable() {
    // Looking the clip up first keeps a missing default from logging play's warning.
    if (playAutomatically_ && !clip_.empty() && findClip(clip_)) play(clip_);
}

void Animation::lateUpdate() {
    if (playing_.empty()) return;
    const AnimationClipInfo* c = findClip(playing_);
    if (!c) {
        stop();
        return;
    }
    time_ += runtime().time().deltaTime();
    if (!c->loop && time_ >= c->length) stop();
}

}  // namespace engine
