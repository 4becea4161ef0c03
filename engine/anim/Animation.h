#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"

namespace engine {

// A clip of a clip animation: its name, length in seconds and whether it loops.
struct AnimationClipInfo {
    std::string name;
    float length = 1.0f;
    bool loop = false;
};

// Plays named clips one at a time (no state graph). The clock runs in lateUpdate while the
// component is live, in scaled time; a clip that does not loop ends at its length and then is no
// longer playing. Playing the clip that is playing goes on with it; playing another one stops the
// first. With playAutomatically the default clip plays whenever the component becomes live.
//
// Fields: clip (name of the default clip), clips (list of {name, length, loop}), playAutomatically (true).
class Animation : public Component {
public:
    static void describe(ClassBuilder<Animation>& c);

    // The default clip; false when there is none.
    bool play();
    // False, with a warning, when the component has no clip of that name.
    bool play(std::string_view clip);
    void stop();
    // For bindings in content: plays the named clip, or the default one for "".
    void playClip(std::string clip) { clip.empty() ? (void)play() : (void)play(clip); }
    bool isPlaying() const { return !playing_.empty(); }
    bool isPlaying(std::string_view clip) const { return !playing_.empty() && playing_ == clip; }
    // The clip playing ("" when none) and its time in seconds.
    const std::string& playingClip() const { return playing_; }
    float time() const { return static_cast<float>(time_); }

    const std::string& defaultClip() const { return clip_; }
    void setDefaultClip(std::string name) { clip_ = std::move(name); }
    const std::vector<AnimationClipInfo>& clips() const { return clips_; }
    void addClip(AnimationClipInfo clip);
    const AnimationClipInfo* findClip(std::string_view name) const;
    bool playAutomatically() const { return playAutomatically_; }
    void setPlayAutomatically(bool on) { playAutomatically_ = on; }

protected:
    void onEnable() override;
    void lateUpdate() override;

private:
    std::string clip_;
    std::vector<AnimationClipInfo> clips_;
    bool playAutomatically_ = true;
    std::string playing_;
    double time_ = 0.0;
};

}  // namespace engine

template <>
struct engine::RecordFields<engine::AnimationClipInfo> {
    static void describe(auto f) {
        f("name", &AnimationClipInfo::name);
        f("length", &AnimationClipInfo::length);
        f("loop", &AnimationClipInfo::loop);
    }
};
