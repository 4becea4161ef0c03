/*
 * Checks how a monster's death reaches the Egypt mission chain: which operation each class calls,
 * that later shots do not call it again, and what happens without a chain. EgyptGame owns the
 * runtime and the chain, and a MonsterWorld built on the same runtime puts monsters beside it, so
 * shots in one show up in the other as a changed hamar, chain position or timeline. Pirate deaths
 * are counted per scene run, so the order of the kills matters.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/scene/SceneManager.h"
#include "gameplay/actors/MonstrAction3.h"
#include "gameplay/missions/EgyptMissions.h"
#include "tests/engine/math/MathPrinters.h"
#include "tests/gameplay/actors/MonsterScene.h"
#include "tests/gameplay/missions/EgyptFixture.h"

using namespace engine;
using monstertest::MonsterSpec;
using monstertest::MonsterWorld;

namespace {

// extra is pasted as it stands behind the component's other JSON members, so it has to begin with
// a comma, as in the Death_Bul uses below.
MonsterSpec far(const char* className, const std::string& extra = "") {
    MonsterSpec m;
    m.className = className;
    m.z = 40.0f;
    m.distance = 5.0f;
    m.withFeet = std::string(className) != "MonstrAction";
    m.extra = extra;
    return m;
}

// The Egypt scene with its chain, and a scene of monsters beside it.
class EgyptMonsters : public ::testing::Test {
protected:
    egypttest::EgyptGame egypt;
    // Asks for the chain on each use instead of keeping a reference, which would not outlive the
    // reload of the Egypt scene in the pirate test.
    EgyptMissions& chain() { return egypt.chain(); }
    Vector3 trigger() { return chain().transform().position(); }
};

TEST_F(EgyptMonsters, TheClawMonstersDeathMovesTheChainOnOnce) {
    egypt.frame();
    MonsterWorld w{egypt.rt, monstertest::monsterScene(far("MonstrAction2"))};
    // Starting from 8 makes the call visible as a step to 9; the 33 shots before the deadly one
    // must leave it alone.
    chain().hamar = 8;
    w.hits(33);
    EXPECT_EQ(chain().hamar, 8);
    w.hit();
    EXPECT_EQ(chain().hamar, 9) << "KarqMission ran";
    EXPECT_FALSE(w.obj("Beast/Bar").activeSelf());
    // A value away from the chain's last step, so a second call would show.
    chain().hamar = 20;
    w.hits(5);
    EXPECT_EQ(chain().hamar, 20) << "a dead monster does not call it again";
    EXPECT_EQ(w.errors(), 0);
    EXPECT_FALSE(w.agent().isStopped()) << "the claw monster's agent is not stopped";
}

TEST_F(EgyptMonsters, TheTongueMonstersDeathOpensTheDoorsOnce) {
    egypt.frame();
    MonsterWorld w{egypt.rt, monstertest::monsterScene(far("MonstrAction"))};
    w.hits(34);
    EXPECT_TRUE(near(trigger(), Vector3(-207.27f, 4.709f, 292.98f), 1e-3f)) << "GreenMonster_Door_Open_Func ran";
    EXPECT_EQ(chain().hamar, 0) << "the step is not changed";
    // The chain is moved off the spot the first call gave it; a second call would put it back
    // there.
    chain().transform().setPosition({1.0f, 2.0f, 3.0f});
    w.hits(5);
    EXPECT_EQ(trigger(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(w.errors(), 0);
    w.seconds(3.5);
    EXPECT_NE(w.find("Beast"), nullptr) << "its body stays";
}

TEST_F(EgyptMonsters, TheFourthCountedPirateDeathStartsTheCobraTimelineOncePerSceneRun) {
    egypt.frame();
    std::string more;
    // Pirate2 to Pirate6 carry Death_Bul and are counted; Beast does not and serves as the
    // uncounted death.
    for (int i = 2; i <= 6; ++i)
        more += "," + monstertest::monsterObject(far("MonstrAction3", R"(, "Death_Bul": true)"), "Pirate" + std::to_string(i));
    MonsterWorld w{egypt.rt, monstertest::monsterScene(far("MonstrAction3"), more)};
    chain().hamar = 29;
    w.hits(10);  // not counted
    // With Beast left out the count is now 3. Had Beast counted, Pirate4 would have been the
    // fourth and hamar would already be 30.
    for (int i = 2; i <= 4; ++i) w.hits(10, "Pirate" + std::to_string(i));
    EXPECT_EQ(chain().hamar, 29);
    EXPECT_FALSE(egypt.shown("TimeLine_Cobra"));
    w.hits(10, "Pirate5");
    EXPECT_EQ(chain().hamar, 30) << "TimeLine_CobraFunc ran at the fourth counted death";
    EXPECT_TRUE(egypt.shown("TimeLine_Cobra"));
    // Set back to 29 so that another call at the fifth counted death could not hide behind the 30
    // already reached.
    chain().hamar = 29;
    w.hits(10, "Pirate6");
    EXPECT_EQ(chain().hamar, 29) << "the fifth does not call it";
    EXPECT_EQ(w.errors(), 0);

    // The Egypt scene again, with its monsters beside it: the run counts from nothing.
    egypt.rt.scenes().loadScene("Egypt");
    // Additive keeps the Egypt scene loaded; a plain load would replace it and take the chain
    // away.
    egypt.rt.scenes().loadScene("Mission", LoadMode::Additive);
    w.open();
    EXPECT_EQ(MonstrAction3::Death_number(egypt.rt), 0);
    chain().hamar = 29;
    for (int i = 2; i <= 4; ++i) w.hits(10, "Pirate" + std::to_string(i));
    EXPECT_EQ(chain().hamar, 29);
    w.hits(10, "Pirate5");
    EXPECT_EQ(chain().hamar, 30);
}

// Without the chain in the scene a death says so and goes on.
struct Orphan {
    const char* className;
    int shots;
    // The operation's name as it appears in the warning text, not something the test calls.
    const char* hook;
};

void PrintTo(const Orphan& c, std::ostream* os) { *os << c.className; }

class NoChain : public ::testing::TestWithParam<Orphan> {};

TEST_P(NoChain, TheDeathLogsTheMissingHookAndGoesOn) {
    const Orphan& o = GetParam();
    std::string more;
    for (int i = 2; i <= 4; ++i)
        more += "," + monstertest::monsterObject(far("MonstrAction3", R"(, "Death_Bul": true)"), "Pirate" + std::to_string(i));
    // Only MonstrAction3 gets Death_Bul, because its hook hangs on counted deaths; the other two
    // classes call theirs at their own death.
    MonsterWorld w{monstertest::monsterScene(far(o.className, std::string(o.className) == "MonstrAction3"
                                                                   ? R"(, "Death_Bul": true)"
                                                                   : ""),
                                             more)};
    // These bring the count to 3, so a MonstrAction3 Beast is the fourth counted death and reaches
    // its hook. For the other classes they change nothing in the result.
    for (int i = 2; i <= 4; ++i) w.hits(10, "Pirate" + std::to_string(i));  // three counted kills before
    w.hits(o.shots);
    EXPECT_FALSE(w.monster().Death);
    EXPECT_FALSE(w.obj("Beast/Bar").activeSelf());
    const std::string line =
        std::string(o.className) + ": no Egypt mission in the scene; EgyptMissions." + o.hook + " is not called";
    EXPECT_TRUE(w.logs.contains(line)) << line;
    // Exactly one warning: the three pirates before stay silent, and the missing chain is reported
    // once.
    EXPECT_EQ(w.logs.lines(LogLevel::Warning).size(), 1u);
    EXPECT_EQ(w.errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Monsters, NoChain,
                         ::testing::Values(Orphan{"MonstrAction", 34, "GreenMonster_Door_Open_Func"},
                                           Orphan{"MonstrAction2", 34, "KarqMission"},
                                           Orphan{"MonstrAction3", 10, "TimeLine_CobraFunc"}),
                         [](const auto& info) { return std::string(info.param.className); });

// A chain from a scene that has gone reads empty through its class-wide handle.
TEST(EgyptMonstersGone, AChainThatIsGoneIsNotCalled) {
    egypttest::EgyptGame egypt;
    egypt.frame();
    egypt.rt.content().addScene("Elsewhere", monstertest::monsterScene(far("MonstrAction2")));
    egypt.rt.scenes().loadScene("Elsewhere");
    egypt.rt.scenes().processRequests();
    // The handle was set once but its object is gone with the Egypt scene, which is a different
    // case from a chain that never existed.
    ASSERT_TRUE(EgyptMissions::instance(egypt.rt).wasAssigned());
    ASSERT_EQ(EgyptMissions::instance(egypt.rt).get(), nullptr);
    egypt.frame();
    // The object list is empty because the Beast to be shot already stands in Elsewhere, on the
    // same runtime.
    MonsterWorld w{egypt.rt, "{\"objects\": []}"};
    w.hits(34);
    EXPECT_TRUE(w.logs.contains("MonstrAction2: no Egypt mission in the scene; EgyptMissions.KarqMission is not called"));
}

}  // namespace
