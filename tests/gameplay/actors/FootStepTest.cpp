#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "tests/gameplay/world/InteriorScene.h"

using interiortest::Game;

namespace {

// The walker's animator runs a 1 s walk with a step at 0.25 s and one at 0.75 s.
const char* const kWalker = R"([
  {"name": "Walker", "components": [{"type": "Animator", "controller": {"kind": "animator", "defaultState": "Walk",
       "states": [{"name": "Walk", "length": 1, "loop": true, "events": [{"time": 0.25, "operation": "qayl"}, {"time": 0.75, "operation": "qayl"}]}]}},
     {"type": "FootStep", "audioSource": "Walker/Feet", "defaultClip": {"name": "Step0", "length": 0.2},
      "defaultClip1": {"name": "Step1", "length": 0.2}, "defaultClip2": {"name": "Step2", "length": 0.2}}],
   "children": [{"name": "Feet", "components": [{"type": "AudioSource"}]}]}
])";

std::string clipOf(Game& g) {
    auto clip = g.part<engine::AudioSource>("Walker/Feet").clip();
    return clip ? clip->name() : "";
}

}  // namespace

TEST(Footsteps, TheFirstClipIsInPlaceBeforeTheFirstStep) {
    Game g(kWalker);
    EXPECT_EQ(clipOf(g), "Step0");
    EXPECT_FALSE(g.part<engine::AudioSource>("Walker/Feet").isPlaying());
}

// The walk's events play a step each; over many steps each clip comes about a third of the time.
TEST(Footsteps, EachStepPlaysOneOfTheThreeClipsAtRandom) {
    Game g(kWalker);
    g.run(0.3f);
    EXPECT_TRUE(g.part<engine::AudioSource>("Walker/Feet").isPlaying()) << "the first step at 0.25 s";
    std::map<std::string, int> heard;
    for (int step = 0; step < 3000; ++step) {
        g.call("Walker", "FootStep", "qayl");
        ++heard[clipOf(g)];
        ASSERT_TRUE(g.part<engine::AudioSource>("Walker/Feet").isPlaying());
    }
    ASSERT_EQ(heard.size(), 3u);
    for (const auto& [clip, times] : heard) {
        EXPECT_GT(times, 900) << clip;
        EXPECT_LT(times, 1100) << clip;
    }
    EXPECT_TRUE(g.errors().empty());
}

// The picks come from the game's seeded random source: the same seed, the same steps.
TEST(Footsteps, TheSameSeedGivesTheSameSteps) {
    auto steps = [] {
        Game g(kWalker);
        std::string heard;
        for (int step = 0; step < 40; ++step) {
            g.call("Walker", "FootStep", "qayl");
            heard += clipOf(g).back();
        }
        return heard;
    };
    EXPECT_EQ(steps(), steps());
}
