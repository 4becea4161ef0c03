/*
 * Runs the same tests over four monster classes: what they share is written once, and what sets
 * them apart stands in the kFamily table. Each case builds a scene from its row, fires shots, and
 * compares the bar, animator states, sounds, particles and kit with that row. The monster's Death
 * flag reads the other way round from its name: true while it lives, false once the bar is empty.
 * The plain tests at the end cover the fields each class has and a bar left unset.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/gameplay/actors/MonsterScene.h"

using namespace engine;
using monstertest::MonsterSpec;
using monstertest::MonsterWorld;

namespace {

// What a full bar takes, per class: shots to death, the shot that first shows the first-aid kit
// (0: the class has none), and what the hit and the death play.
struct Toughness {
    const char* className;
    int shotsToDeath;
    int kitFromShot;
    const char* hitState;
    const char* deathState;
    // Whether the class has foot dust: its FootLeft field and the Foot_left and Foot_Right
    // operations.
    bool feet;
    bool goesAway;  // destroyed 3 s after its death
};

// GoogleTest finds this by argument-dependent lookup and prints the class name in place of the
// struct's raw bytes.
void PrintTo(const Toughness& c, std::ostream* os) { *os << c.className; }

// Where there is a kit, it shows from half the deadly number of shots: 17 of 34, or 5 of 10.
const std::vector<Toughness> kFamily = {
    {"MonstrAction", 34, 17, "GetHitFront", "Death", false, false},
    {"MonstrAction2", 34, 17, "GetHitFront", "Death", true, false},
    {"MonstrAction3", 10, 5, "hit", "death1", true, true},
    {"MonstrSpider", 20, 0, "hit", "death1", true, true},
};

class FamilyTest : public ::testing::TestWithParam<Toughness> {
protected:
    // GetParam() can be used here although w is built with the fixture, because GoogleTest sets
    // the parameter before it constructs the test object.
    static MonsterSpec spec() {
        MonsterSpec m;
        m.className = GetParam().className;
        m.withFeet = GetParam().feet;
        m.withKit = GetParam().kitFromShot > 0;
        m.distance = 5.0f;  // the player stands out of reach
        return m;
    }
    MonsterWorld w{monstertest::monsterScene(spec())};
};

TEST_P(FamilyTest, TheBarEmptiesAtTheClassShotAndTheKitShowsFromItsShot) {
    const Toughness& t = GetParam();
    // Stops one shot short of death, so each pass must find the monster alive with something left
    // in the bar; the shot after the loop is the deadly one.
    for (int shot = 1; shot < t.shotsToDeath; ++shot) {
        w.hit();
        ASSERT_TRUE(w.monster().Death) << "shot " << shot;
        EXPECT_GT(w.fill(), 0.0f) << "shot " << shot;
        EXPECT_EQ(w.anim().currentState(), t.hitState);
        // The check for more than 0 is needed for the spider: its 0 would otherwise make the kit
        // due from the first shot.
        EXPECT_EQ(w.obj("Kit").activeSelf(), t.kitFromShot > 0 && shot >= t.kitFromShot) << "shot " << shot;
    }
    EXPECT_TRUE(w.obj("Beast/Bar").activeSelf());
    w.hit();
    EXPECT_FALSE(w.monster().Death);
    EXPECT_EQ(w.fill(), 0.0f);
    EXPECT_EQ(w.anim().currentState(), t.deathState);
    EXPECT_FALSE(w.obj("Beast/Bar").activeSelf());
    EXPECT_EQ(w.errors(), 0);
}

TEST_P(FamilyTest, EveryHitPlaysItsReactionAndTheParticlesGoHalfASecondLater) {
    w.hit();
    EXPECT_EQ(w.anim("Beast/Hurt").currentState(), "MonsterKilll");
    EXPECT_TRUE(w.part<AudioSource>("Beast/DeathSfx").isPlaying());
    EXPECT_TRUE(w.obj("Beast/Green").activeSelf());
    // 0.46 s and then 0.52 s in total bracket the half second after which the particles go.
    w.seconds(0.46);
    EXPECT_TRUE(w.obj("Beast/Green").activeSelf());
    w.seconds(0.06);
    EXPECT_FALSE(w.obj("Beast/Green").activeSelf());
}

TEST_P(FamilyTest, OnlyRobotShotsHurt) {
    w.hit("Beast", "Stone");
    w.hit("Beast", "Player");
    EXPECT_EQ(w.fill(), 1.0f);
    EXPECT_EQ(w.anim("Beast/Hurt").currentState(), "");
    EXPECT_FALSE(w.obj("Beast/Green").activeSelf());
}

TEST_P(FamilyTest, ShotsAtADeadMonsterChangeNothingButTheKit) {
    const Toughness& t = GetParam();
    w.hits(t.shotsToDeath);
    ASSERT_FALSE(w.monster().Death);
    w.frames(30);  // the hit particles are gone again
    // These states are markers that no shot would play. If a later hit still played a reaction, it
    // would overwrite them, and the hidden kit shows in the same way whether its step ran.
    w.anim().play("lying");
    w.anim("Beast/Hurt").play("still");
    w.obj("Kit").setActive(false);
    w.hits(3);
    EXPECT_EQ(w.anim().currentState(), "lying");
    EXPECT_EQ(w.anim("Beast/Hurt").currentState(), "still");
    EXPECT_FALSE(w.obj("Beast/Green").activeSelf());
    EXPECT_EQ(w.obj("Kit").activeSelf(), t.kitFromShot > 0) << "the kit step runs on every shot";
}

TEST_P(FamilyTest, TheDeadMonsterGoesThreeSecondsAfterItsDeathOrStays) {
    const Toughness& t = GetParam();
    w.hits(t.shotsToDeath);
    // 2.9 s and then 3.1 s lie on either side of the three second delay.
    w.seconds(2.9);
    ASSERT_NE(w.find("Beast"), nullptr);
    w.seconds(0.2);
    EXPECT_EQ(w.find("Beast") != nullptr, !t.goesAway);
}

TEST_P(FamilyTest, AnimationEventsPlayTheFeetTheAttackSoundAndTheDust) {
    const ClassInfo* info = w.monster().classInfo();
    for (const char* op : {"feetsfx", "Monstr_Udar"}) {
        ASSERT_NE(info->operation(op), nullptr) << op;
        info->operation(op)->call(w.monster(), Value());
    }
    EXPECT_TRUE(w.part<AudioSource>("Beast/Feet").isPlaying());
    EXPECT_TRUE(w.part<AudioSource>("Beast/Udar").isPlaying());
    const OperationInfo* left = info->operation("Foot_left");
    const OperationInfo* right = info->operation("Foot_Right");
    // The absence is checked too: a class without feet must not have the operations, and the
    // return below then keeps the null pointers from being used.
    ASSERT_EQ(left != nullptr, GetParam().feet);
    ASSERT_EQ(right != nullptr, GetParam().feet);
    if (!GetParam().feet) return;
    left->call(w.monster(), Value());
    // The left foot is tried alone first, so an operation that started both dust clouds would be
    // caught.
    EXPECT_TRUE(w.part<ParticleSystem>("Beast/DustL").isPlaying());
    EXPECT_FALSE(w.part<ParticleSystem>("Beast/DustR").isPlaying());
    right->call(w.monster(), Value());
    EXPECT_TRUE(w.part<ParticleSystem>("Beast/DustR").isPlaying());
}

// The class name becomes the test name's suffix, so it must be unique and hold only characters
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Monsters, FamilyTest, ::testing::ValuesIn(kFamily),
                         [](const auto& info) { return std::string(info.param.className); });

// The kit field exists only on the classes that drop one.
TEST(MonsterFamily, OnlyClassesWithAKitHaveTheKitField) {
    for (const Toughness& t : kFamily) {
        const ClassInfo* info = ClassRegistry::find(t.className);
        ASSERT_NE(info, nullptr) << t.className;
        EXPECT_EQ(info->field("Aptechka") != nullptr, t.kitFromShot > 0) << t.className;
        EXPECT_EQ(info->field("FootLeft") != nullptr, t.feet) << t.className;
    }
}

// A bar left unset stops the shot at its use: the monster takes no damage and no death follows.
TEST(MonsterFamily, AnUnsetBarStopsTheShotWithTheEngineError) {
    MonsterSpec m;
    m.withBar = false;
    MonsterWorld w{monstertest::monsterScene(m)};
    w.hits(12);
    EXPECT_TRUE(w.monster().Death);
    // One error for each shot: the first failure does not keep later shots from being handled.
    EXPECT_EQ(w.errors(), 12);
}

}  // namespace
