#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"

namespace engine {

// Plays one clip at a time and keeps its playback clock; nothing is heard. The clock runs in
// unscaled time times the pitch (a pitch below 0 holds it), so a clip ends even while the time
// scale is 0, and a looping clip never ends. Reading the clock needs no frame: it is worked out
// from the unscaled time whenever it is read.
//
// Fields: clip, volume (0..1), pitch (-3..3), loop, mute, playOnAwake (default true: the clip
// starts whenever the component becomes live). A source that stops being live stops playing.
class AudioSource : public Component {
public:
    static void describe(ClassBuilder<AudioSource>& c);

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Changing the clip stops what was playing.
    void setClip(std::shared_ptr<AudioClip> clip);

    // Starts the clip from its beginning (again, if it was playing). A source that is not live
    // logs a warning and stays silent; without a clip nothing plays.
    void play();
    void stop();
    void pause();
    // Goes on from where pause() held the clip; does nothing unless paused.
    void unPause();
    // Plays a clip over the main one without touching the main clip or its clock.
    void playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

    // The main clip is playing: started, not paused, and not past its end (unless looping).
    bool isPlaying() const;
    bool isPaused() const { return state_ == State::Paused; }
    // Playback position within the clip, in seconds.
    float time() const;
    // Moves the playback position (clamped to the clip); playing goes on from there.
    void setTime(float seconds);

    float volume() const { return volume_; }
    void setVolume(float v);
    float pitch() const { return pitch_; }
    void setPitch(float p);
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    bool mute() const { return mute_; }
    void setMute(bool mute) { mute_ = mute; }
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }

    // One-shots played so far and the name of the latest (for tests and the runner).
    int oneShotCount() const { return oneShotCount_; }
    const std::string& lastOneShot() const { return lastOneShot_; }
    float lastOneShotVolume() const { return lastOneShotVolume_; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    enum class State { Stopped, Playing, Paused };
    double now() const;
    double played() const;  // seconds of the clip played since it started, loops not folded
    double length() const { return clip_ ? clip_->length() : 0.0; }
    void settle();           // a clip that ran out counts as stopped from here on
    void rebase();           // takes the clock's reading as the new starting point

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    State state_ = State::Stopped;
    double position_ = 0.0;  // clip seconds played at since_
    double since_ = 0.0;     // unscaled time of that reading
    int oneShotCount_ = 0;
    std::string lastOneShot_;
    float lastOneShotVolume_ = 0.0f;
};

}  // namespace engine
