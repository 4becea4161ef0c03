/*
 * Builds small scenes from JSON, sends a collider into a trigger and reads back what the
 * components changed. Each case gets a fresh Game from kHideout, so neither the visit counter nor
 * an animator state carries over. Timed cases move the game clock with run() between entries and
 * check shortly before and after each expected switch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "gameplay/world/CterActivate.h"
#include "tests/gameplay/world/InteriorScene.h"

using interiortest::Game;
using interiortest::Lines;

namespace {

const char* const kHideout = R"([
  {"name": "Visit", "components": [{"type": "BoxCollider", "isTrigger": true}, {"type": "CterActivate", "Cter": "Friend", "KacinText": "Canvas/Hint"}]},
  {"name": "Friend", "active": false},
  {"name": "Player", "tag": "Animal", "components": [{"type": "BoxCollider"}]},
  {"name": "Character", "tag": "dambul", "components": [{"type": "BoxCollider"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [{"name": "Hint", "active": false}]},
  {"name": "Rain", "components": [{"type": "BoxCollider", "isTrigger": true}, {"type": "PlayAnim", "anim": "Clouds"}]},
  {"name": "Clouds", "components": [{"type": "Animator"}]},
  {"name": "Leaf", "components": [{"type": "BoxCollider"}]}
])";

// A visit at each time (seconds after the first), then what shows: the friend, the hint, the counter.
struct Timeline {
    const char* name;
    std::vector<float> visits;
    struct At {
        float time;
        bool friendShown, hintShown;
        int counter;
    };
    std::vector<At> checks;
};

}  // namespace

TEST(Visits, TheFirstVisitRevealsTheFriendAndLaterOnesShowTheHintForThreeSeconds) {
    // A visit at 0 s leaves ctertiv at 0 at 0.25 s and has raised it by 0.35 s. The hint needs a
    // visit that finds the counter at 1: after the quick pair raises it to 2, the visit at 1.0 s
    // shows nothing. A third visit does not prolong the hint, which still ends 3 s after the
    // second.
    const std::vector<Timeline> timelines = {
        {"one visit", {0.0f}, {{0.25f, true, false, 0}, {0.35f, true, false, 1}, {5.0f, true, false, 1}}},
        {"a second visit", {0.0f, 1.0f},
         {{0.95f, true, false, 1}, {1.05f, true, true, 1}, {3.95f, true, true, 1}, {4.05f, true, false, 1}}},
        {"three visits", {0.0f, 1.0f, 2.0f},
         {{2.05f, true, true, 1}, {3.95f, true, true, 1}, {4.05f, true, false, 1}}},
        {"two within 0.3 s", {0.0f, 0.1f, 1.0f},
         {{0.25f, true, false, 0}, {0.35f, true, false, 1}, {0.45f, true, false, 2}, {1.05f, true, false, 2},
          {5.0f, true, false, 2}}},
    };
    for (const Timeline& t : timelines) {
        Game g(kHideout);
        float now = 0.0f;
        std::size_t next = 0;
        for (const auto& at : t.checks) {
            // Visits due by this check are played first, so both lists must be in ascending time;
            // next carries over between checks so that no visit is played twice.
            while (next < t.visits.size() && t.visits[next] <= at.time) {
                g.run(t.visits[next] - now);
                now = t.visits[next++];
                g.enter("Visit", "Player");
            }
            g.run(at.time - now);
            now = at.time;
            EXPECT_EQ(g.object("Friend")->activeSelf(), at.friendShown) << t.name << " at " << at.time;
            EXPECT_EQ(g.object("Canvas/Hint")->activeSelf(), at.hintShown) << t.name << " at " << at.time;
            EXPECT_EQ(g.part<CterActivate>("Visit").ctertiv, at.counter) << t.name << " at " << at.time;
        }
        EXPECT_TRUE(g.errors().empty()) << t.name;
    }
}

TEST(Visits, OnlyThePlayerCounts) {
    Game g(kHideout);
    g.enter("Visit", "Character");
    // One second outlasts the 0.3 s delay before counting, so a zero here means ignored, not
    // pending.
    g.run(1.0f);
    EXPECT_FALSE(g.object("Friend")->activeSelf());
    EXPECT_EQ(g.part<CterActivate>("Visit").ctertiv, 0);
}

TEST(RainAnimation, AnythingComingInStartsIt) {
    // The three carry different tags: Animal, dambul and none.
    for (const char* who : {"Player", "Character", "Leaf"}) {
        Game g(kHideout);
        g.enter("Rain", who);
        EXPECT_EQ(g.part<engine::Animator>("Clouds").currentState(), "Rain_Anim") << who;
    }
}
