/*
 * Makes two copies of a template 0.2 s apart and steps time in 0.02 s frames to check that their
 * 0.5 s lifetimes are counted separately and leave the template in place.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "gameplay/actors/ShotLifetime.h"

using namespace engine;

TEST(ShotLifetime, EachCopyEndsItsOwnTimeAfterItWasMadeAndTheTemplateStays) {
    Runtime rt;
    rt.content().addTemplate("Shot", R"({"name": "Shot", "tag": "Bomb",
        "components": [{"type": "ShotLifetime", "seconds": 0.5}]})");
    SceneObject* shot = rt.findTemplate("Shot");
    ASSERT_NE(shot, nullptr);
    Handle<SceneObject> first = rt.instantiate(*shot);
    for (int i = 0; i < 10; ++i) rt.advance(0.02f);  // 0.2 s
    Handle<SceneObject> second = rt.instantiate(*shot);
    for (int i = 0; i < 16; ++i) rt.advance(0.02f);  // 0.52 s after the first
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    // The second copy was 0.32 s old; these frames take it to 0.52 s.
    for (int i = 0; i < 10; ++i) rt.advance(0.02f);
    EXPECT_FALSE(second);
    EXPECT_EQ(rt.findTemplate("Shot"), shot);
}
