/*
 * Checks how MonstrAction, MonstrAction2 and MonstrSpider chase and attack, where their ranges and
 * their agent handling differ. The first two share one parameterised suite, in which the class
 * name picks the monster and the expected results; the spider has tests of its own. Each test
 * places the player, steps frames and reads the agent, the animator and the Hitbul flag, which is
 * false from the attack until the recovery.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/gameplay/actors/MonsterScene.h"

using namespace engine;
using monstertest::MonsterSpec;
using monstertest::MonsterWorld;

namespace {

// The chase of the Egypt chain's two set-piece monsters, standing still on their agents.
MonsterSpec standing(const char* className, float z) {
    MonsterSpec m;
    m.className = className;
    m.z = z;
    m.distance = 10.0f;
    m.speed = 0.0f;
    // Of the classes used here, MonstrAction alone is given no foot dust fields.
    m.withFeet = std::string(className) != "MonstrAction";
    return m;
}

// A player exactly at the radius: the tongue monster waits, the claw monster comes.
struct AtTheRadius {
    const char* className;
    bool chases;
};

// GoogleTest finds this overload by argument type and prints the class name in its messages
// instead of raw bytes.
void PrintTo(const AtTheRadius& c, std::ostream* os) { *os << c.className; }

class SetPieceChase : public ::testing::TestWithParam<AtTheRadius> {};

TEST_P(SetPieceChase, APlayerExactlyAtTheRadius) {
    // Gap and radius are both exactly 10, so the result shows whether the class counts the limit
    // itself as within reach.
    MonsterWorld w{monstertest::monsterScene(standing(GetParam().className, 10.0f))};
    EXPECT_EQ(w.agent().hasPath(), GetParam().chases);
    EXPECT_EQ(w.anim().getBool("Run"), GetParam().chases);
    EXPECT_FALSE(w.anim().hasParameter("Idle")) << "these two run on \"Run\"";
}

TEST_P(SetPieceChase, OutOfReachItKeepsItsLastDestinationAndRunsOn) {
    MonsterWorld w{monstertest::monsterScene(standing(GetParam().className, 5.0f))};
    ASSERT_TRUE(w.anim().getBool("Run"));
    w.placePlayer(-20.0f);
    w.frames(10);
    // The origin is where the player stood in the first frame; at 25 m the destination is no
    // longer updated.
    EXPECT_EQ(w.agent().destination(), Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_FALSE(w.agent().isStopped());
    EXPECT_TRUE(w.anim().getBool("Run")) << "nothing sets it false";
    EXPECT_EQ(w.anim().currentState(), "");
}

TEST_P(SetPieceChase, ItsAttackStopsTheAgentUntilTheRecovery) {
    const bool tongue = std::string(GetParam().className) == "MonstrAction";
    MonsterWorld w{monstertest::monsterScene(standing(GetParam().className, 5.0f))};
    w.placePlayer(2.0f);
    w.frame();
    EXPECT_EQ(w.anim().currentState(), tongue ? "TongueAttack" : "ClawsAttackRightForward");
    EXPECT_TRUE(w.agent().isStopped());
    w.seconds(2.4);
    EXPECT_TRUE(w.agent().isStopped()) << "chasing does not resume the agent of these two";
    // Now 8 m away, the player can't set off a new attack, which would stop the agent again just
    // as the recovery resumes it.
    w.placePlayer(-3.0f);  // within the radius, beyond the attack
    w.seconds(0.12);
    EXPECT_FALSE(w.agent().isStopped()) << "the recovery resumes it";
    EXPECT_TRUE(w.monster().Hitbul);
}

INSTANTIATE_TEST_SUITE_P(Monsters, SetPieceChase,
                         ::testing::Values(AtTheRadius{"MonstrAction", false}, AtTheRadius{"MonstrAction2", true}),
                         [](const auto& info) { return std::string(info.param.className); });

// The spider attacks from 2.5 m, not from 3.
TEST(MonstrSpiderChase, ItAttacksFromTwoAndAHalfMetres) {
    MonsterSpec m = standing("MonstrSpider", 5.0f);
    m.withKit = false;
    MonsterWorld w{monstertest::monsterScene(m)};
    // Near enough for the 3 m of the other monsters, so an attack here would show the wrong range.
    w.placePlayer(2.2f);  // 2.8 off
    w.frame();
    EXPECT_TRUE(w.monster().Hitbul);
    EXPECT_TRUE(w.anim().getBool("Idle"));
    w.placePlayer(2.5f);
    w.frame();
    EXPECT_FALSE(w.monster().Hitbul);
    EXPECT_EQ(w.anim().currentState(), "attack1");
}

TEST(MonstrSpiderChase, ItWalksUpToTwoAndAHalfMetresAndStands) {
    MonsterSpec m = standing("MonstrSpider", 8.0f);
    m.withKit = false;
    m.speed = 4.0f;
    MonsterWorld w{monstertest::monsterScene(m)};
    // The 5.5 m down to 2.5 take about 1.4 s at 4 m/s, which leaves some 1.6 s in which it must
    // stand.
    w.seconds(3.0);
    EXPECT_FALSE(w.monster().Hitbul);
    EXPECT_LE(w.gap(), 2.5f);
    // One frame's walk is 0.08 m, so it stands between 2.42 and 2.5 m.
    EXPECT_GT(w.gap(), 2.5f - 4.0f * monstertest::kFrame - 1e-4f);
}

}  // namespace
