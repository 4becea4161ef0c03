/*
 * Checks how RandomMusic picks, plays and stops clips on an AudioSource, using a small runtime
 * whose random seed is fixed. The picks are predicted by a second Random with the same seed, so
 * the component must draw exactly once per clip and nothing else may draw in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/runtime/Runtime.h"
#include "gameplay/missions/RandomMusic.h"

using namespace engine;

namespace {

struct Radio {
    // The 7 is the seed that the first test repeats in its own Random. rt comes first because the
    // references below are initialised from it, in order of declaration.
    Runtime rt{RuntimeOptions{"", ":memory:", 7}};
    SceneObject& o = rt.createObject("Radio");
    AudioSource& source = *o.addComponent<AudioSource>();
    RandomMusic& radio = *o.addComponent<RandomMusic>();

    explicit Radio(int clips) {
        source.setPlayOnAwake(false);
        for (int i = 0; i < clips; ++i) radio.clips.push_back(AudioClip::make(std::string(1, char('A' + i)), 0.1f));
    }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) rt.advance(0.02f);
    }
    std::string clip() const { return source.clip() ? source.clip()->name() : ""; }
};

}  // namespace

TEST(RandomMusic, OnItPlaysAClipPickedFromTheGamesRandomSourceEachTimeTheLastHasEnded) {
    Radio r(3);
    r.step(3);
    EXPECT_FALSE(r.source.isPlaying());  // off until switched on
    r.radio.music();
    Random same(7);
    std::vector<std::string> played, expected;
    for (int pick = 0; pick < 8; ++pick) {
        r.step();
        played.push_back(r.clip());
        // One draw per pick: 0 stands for "A" and 2 for "C", the last of the three clips.
        expected.emplace_back(1, char('A' + same.range(0, 3)));
        EXPECT_TRUE(r.source.isPlaying());
        r.step(4);  // 0.08 s: the 0.1 s clip still plays, nothing new is picked
        EXPECT_EQ(r.clip(), played.back());
        r.step(1);
    }
    EXPECT_EQ(played, expected);
}

TEST(RandomMusic, OffItStopsAtOnceAndWithoutClipsItPlaysNothing) {
    Radio r(2);
    r.radio.music();
    r.step();
    r.radio.musicStop();
    EXPECT_FALSE(r.radio.playing);
    EXPECT_FALSE(r.source.isPlaying());
    // 0.2 s is twice a clip's length, time enough for a new pick if the radio were still on.
    r.step(10);
    EXPECT_FALSE(r.source.isPlaying());

    Radio empty(0);
    LogCapture capture(empty.rt.log());
    empty.radio.music();
    empty.step(10);
    EXPECT_FALSE(empty.source.isPlaying());
    EXPECT_TRUE(capture.entries().empty());
}
