/*
 * Checks the playing clock of an AudioSource: when it runs, how fast, and what stops, holds or
 * restarts it. Most tests use a Speaker, whose clip is one second long, so that seconds played and
 * the part of the clip played are the same number. run() passes real time in frames of 0.1 s, and
 * the tests then read isPlaying() and time(). Times are compared with a small tolerance where they
 * are sums of such frames.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

// A live object with a source and its clip. The clip is set after the source went live, so a test
// has to call play() itself.
struct Speaker {
    Runtime rt;
    AudioSource* source = nullptr;
    Speaker() {
        SceneObject& o = rt.createObject("Speaker");
        source = o.addComponent<AudioSource>();
        source->setClip(AudioClip::make("Horn", 1.0f));
    }
    // Runs frames of 0.1 s for the given real seconds.
    void run(float seconds) {
        // Adding a half rounds to the nearest frame count. In floats 0.5 - 0.4 is slightly below
        // 0.1, and plain truncation would run no frame for it instead of one.
        for (int i = 0; i < static_cast<int>(seconds * 10.0f + 0.5f); ++i) rt.advance(0.1f);
    }
};

}  // namespace

TEST(AudioSource, TheClockRunsInUnscaledTimeTimesThePitch) {
    struct Case {
        float pitch;
        float timeScale;
        float stillPlayingAt;
        float endedBy;
    } cases[] = {
        {1.0f, 1.0f, 0.9f, 1.0f},
        {2.0f, 1.0f, 0.4f, 0.5f},
        {0.5f, 1.0f, 1.9f, 2.0f},
        {1.0f, 0.0f, 0.9f, 1.0f},  // a stopped game still plays its sounds to their end
        {1.0f, 3.0f, 0.9f, 1.0f},
    };
    // Each case looks just before and at the end. At pitch 2 the one second clip lasts 0.5 s: it
    // still plays after 0.4 s and has ended one frame later.
    for (const Case& c : cases) {
        Speaker s;
        s.rt.time().setTimeScale(c.timeScale);
        s.source->setPitch(c.pitch);
        s.source->play();
        s.run(c.stillPlayingAt);
        EXPECT_TRUE(s.source->isPlaying()) << "pitch " << c.pitch << " scale " << c.timeScale;
        s.run(c.endedBy - c.stillPlayingAt);
        EXPECT_FALSE(s.source->isPlaying()) << "pitch " << c.pitch << " scale " << c.timeScale;
    }
}

TEST(AudioSource, APitchChangeKeepsThePartAlreadyPlayed) {
    Speaker s;
    s.source->play();
    s.run(0.5f);
    s.source->setPitch(0.5f);  // the other half now takes a second
    // 0.9 s at half pitch adds 0.45 to the 0.5 already played, giving 0.95. Applying the new pitch
    // to the whole time since play() would give 0.7.
    s.run(0.9f);
    EXPECT_TRUE(s.source->isPlaying());
    EXPECT_NEAR(s.source->time(), 0.95f, 1e-4f);
    s.run(0.1f);
    EXPECT_FALSE(s.source->isPlaying());
}

TEST(AudioSource, ALoopingClipNeverEndsAndItsTimeWraps) {
    Speaker s;
    s.source->setLoop(true);
    s.source->play();
    // Two whole passes and half of a third, so the time reads 0.5.
    s.run(2.5f);
    EXPECT_TRUE(s.source->isPlaying());
    EXPECT_NEAR(s.source->time(), 0.5f, 1e-4f);
    s.source->setLoop(false);  // the pass under way is the last
    // From 0.5 to 0.9 of the last pass; the 0.1 s after it reaches the end.
    s.run(0.4f);
    EXPECT_TRUE(s.source->isPlaying());
    s.run(0.1f);
    EXPECT_FALSE(s.source->isPlaying());
}

TEST(AudioSource, PauseHoldsTheClockAndUnPauseGoesOn) {
    Speaker s;
    s.source->play();
    s.run(0.3f);
    s.source->pause();
    EXPECT_FALSE(s.source->isPlaying());
    EXPECT_TRUE(s.source->isPaused());
    // Far longer than the clip, so a clock that still ran would have ended it.
    s.run(5.0f);
    EXPECT_NEAR(s.source->time(), 0.3f, 1e-4f);
    s.source->unPause();
    // 0.3 played before the pause and 0.6 now make 0.9, one frame short of the end.
    s.run(0.6f);
    EXPECT_TRUE(s.source->isPlaying());
    s.run(0.1f);
    EXPECT_FALSE(s.source->isPlaying());
    s.source->unPause();
    EXPECT_FALSE(s.source->isPlaying()) << "unPause of a stopped source does nothing";
}

TEST(AudioSource, PlayRestartsStopAndANewClipEndIt) {
    Speaker s;
    s.source->play();
    s.run(0.8f);
    s.source->play();
    // 1.6 s since the first play(), more than the clip's length: it can only still be playing
    // because the second play() went back to the start.
    s.run(0.8f);
    EXPECT_TRUE(s.source->isPlaying()) << "play started the clip again";
    s.source->stop();
    EXPECT_FALSE(s.source->isPlaying());
    EXPECT_EQ(s.source->time(), 0.0f);
    s.source->play();
    s.source->setClip(AudioClip::make("Siren", 3.0f));
    EXPECT_FALSE(s.source->isPlaying()) << "changing the clip stops the old one";
    s.source->setClip(nullptr);
    s.source->play();
    EXPECT_FALSE(s.source->isPlaying()) << "no clip, nothing plays";
}

TEST(AudioSource, AOneShotLeavesTheMainClipAndItsClockAlone) {
    Speaker s;
    s.source->play();
    s.run(0.5f);
    s.source->playOneShot(AudioClip::make("Coin", 0.2f), 0.5f);
    EXPECT_EQ(s.source->clip()->name(), "Horn");
    EXPECT_TRUE(s.source->isPlaying());
    EXPECT_NEAR(s.source->time(), 0.5f, 1e-4f);
    EXPECT_EQ(s.source->oneShotCount(), 1);
    EXPECT_EQ(s.source->lastOneShot(), "Coin");
    EXPECT_EQ(s.source->lastOneShotVolume(), 0.5f);

    // A second speaker, because the first one's main clip is already playing and could not show
    // this.
    Speaker quiet;
    quiet.source->stop();
    quiet.source->playOneShot(AudioClip::make("Coin", 0.2f));
    EXPECT_FALSE(quiet.source->isPlaying()) << "a one-shot does not start the main clip";
}

TEST(AudioSource, PlaysWhenItBecomesLiveAndStopsWhenItIsNot) {
    Runtime rt;
    LogCapture log(rt.log());
    SceneObject& o = rt.createObject("Music");
    // Hidden first, so that play on awake waits until the clip is set and the object is shown.
    o.setActive(false);
    auto* source = o.addComponent<AudioSource>();
    source->setClip(AudioClip::make("Theme", 60.0f));
    EXPECT_TRUE(source->playOnAwake());
    source->play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log.contains("cannot play a disabled audio source"));
    o.setActive(true);
    EXPECT_TRUE(source->isPlaying()) << "play on awake";
    source->setEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    // Play on awake also counts when a source is enabled again, not just the first time, so it is
    // turned off before enabling.
    source->setPlayOnAwake(false);
    source->setEnabled(true);
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSource, VolumeAndPitchStayInRange) {
    Speaker s;
    s.source->setVolume(1.5f);
    EXPECT_EQ(s.source->volume(), 1.0f);
    s.source->setVolume(-1.0f);
    EXPECT_EQ(s.source->volume(), 0.0f);
    s.source->setPitch(7.0f);
    EXPECT_EQ(s.source->pitch(), 3.0f);
    s.source->setPitch(-0.5f);  // holds the clock
    s.source->play();
    // Three times the clip's length, yet the time stays at 0 and the source still counts as
    // playing.
    s.run(3.0f);
    EXPECT_TRUE(s.source->isPlaying());
    EXPECT_EQ(s.source->time(), 0.0f);
    s.source->setMute(true);
    EXPECT_TRUE(s.source->isPlaying()) << "muting does not stop the clock";
}
