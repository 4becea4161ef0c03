/*
 * Checks the component that plays one named clip at a time: ending, looping, repeated play calls,
 * unknown names and automatic play. The fixture gives it a short clip that ends and a longer one
 * that loops, then moves the clock in steps of 0.1 s.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

struct Clips {
    Runtime rt;
    LogCapture log{rt.log()};
    Animation* animation = nullptr;
    Clips() {
        SceneObject& o = rt.createObject("Bull");
        // The object is inactive while the clips are added, so the component becomes live with its
        // clips in place. No default clip is set, so nothing plays until a test asks for it.
        o.setActive(false);
        animation = o.addComponent<Animation>();
        animation->addClip({"krak_effect", 0.5f, false});
        animation->addClip({"spin", 1.0f, true});
        o.setActive(true);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.advance(0.1f);
    }
};

}  // namespace

TEST(Animation, AClipPlaysToItsEndUnlessItLoops) {
    Clips c;
    EXPECT_TRUE(c.animation->play("krak_effect"));
    EXPECT_TRUE(c.animation->isPlaying("krak_effect"));
    // Four frames reach 0.4 s of a 0.5 s clip; the fifth brings it to its end.
    c.frames(4);
    EXPECT_TRUE(c.animation->isPlaying());
    c.frames(1);
    EXPECT_FALSE(c.animation->isPlaying()) << "the clip ended";
    EXPECT_TRUE(c.animation->play("krak_effect")) << "an ended clip plays again";
    c.animation->play("spin");
    EXPECT_FALSE(c.animation->isPlaying("krak_effect")) << "one clip at a time";
    c.frames(30);
    EXPECT_TRUE(c.animation->isPlaying("spin"));
    c.animation->stop();
    EXPECT_FALSE(c.animation->isPlaying());
}

TEST(Animation, PlayingThePlayingClipGoesOnWithIt) {
    Clips c;
    c.animation->play("krak_effect");
    c.frames(3);
    c.animation->play("krak_effect");
    // The second play call left the clock alone. Had it restarted the clip, two more frames would
    // reach only 0.2 s and the clip would still be playing.
    EXPECT_NEAR(c.animation->time(), 0.3f, 1e-5f);
    c.frames(2);
    EXPECT_FALSE(c.animation->isPlaying());
}

TEST(Animation, AnUnknownClipIsRefusedWithAWarning) {
    Clips c;
    EXPECT_FALSE(c.animation->play("fly"));
    EXPECT_TRUE(c.log.contains("no animation clip named \"fly\""));
    EXPECT_FALSE(c.animation->play()) << "no default clip";
}

TEST(Animation, TheDefaultClipPlaysWhenTheComponentBecomesLive) {
    Clips c;
    c.animation->setEnabled(false);
    c.animation->setDefaultClip("spin");
    // Setting a default clip on a disabled component starts nothing; enabling it does.
    EXPECT_FALSE(c.animation->isPlaying());
    c.animation->setEnabled(true);
    EXPECT_TRUE(c.animation->isPlaying("spin"));
    c.animation->setEnabled(false);
    c.frames(5);
    EXPECT_EQ(c.animation->time(), 0.0f) << "a disabled animation holds its clock";
    c.animation->setPlayAutomatically(false);
    // Clears the clip that was started earlier, so the last check shows only whether enabling
    // starts one by itself.
    c.animation->stop();
    c.animation->setEnabled(true);
    EXPECT_FALSE(c.animation->isPlaying());
}
