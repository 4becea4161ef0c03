/*
 * Plays out the reactions of Udar, a trigger component whose tiv field selects what an entering
 * collider does, in a scene built anew for each game. PropGame writes that scene, dispatches
 * trigger events straight to an object, and reads the result as the named values that changed or
 * from single objects. A dispatched event takes no time, so delayed effects such as a removal or
 * the lift show only after run() has moved the clock. The count of destroyed robots is kept per
 * runtime, not per robot, so tests that follow it stay within one game.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/world/Udar.h"
#include "packages/traffic/OrbitCamera.h"
#include "packages/traffic/WalkerCharacter.h"
#include "packages/waypoint/WaypointHud.h"
#include "tests/gameplay/missions/MissionTestKit.h"

namespace {

using engine::SceneObject;
using missiontest::at;
using missiontest::Lines;
using missiontest::num;
using missiontest::sorted;

// One reacting object "Street/Prop" (local (2, 0, 3) under a street at (10, 0, 0)), the pieces it
// copies, and one hitter of each tag. `robots` more mode-9 robots stand under "Robots".
std::string propScene(int mode, bool buttonShown, int robots = 0, bool targetTrig = true) {
    std::string extra;
    // The text of a robot starts with a comma because it follows the Spare child, which is in the
    // list in any case. R0, R1 and R2 stand at x = 0, 3 and 6. targetTrig leaves the goal out for
    // these robots alone; Street/Prop names it regardless.
    for (int i = 0; i < robots; ++i) {
        extra += R"(, {"name": "R)" + std::to_string(i) + R"(", "position": [)" + std::to_string(3 * i) +
                 R"(, 0, 20], "components": [
           {"type": "Rigidbody", "isKinematic": true, "useGravity": false},
           {"type": "BoxCollider", "isTrigger": true},
           {"type": "Udar", "tiv": 9, "myPrefab": "Pieces/Wreck", "Traqel": "Pieces/Blast", "Kayc": "Pieces/Sparks",
            "Bull": "Bull", "Kyanq": "Canvas/Bar", "RobotKillsTxt": "Canvas/Kills")" +
                 (targetTrig ? R"(, "TargetTrig": "Goal")" : "") + "}]}";
    }
    // The street's offset keeps local and world positions apart: Prop is at (2, 0, 3) under it and
    // at (12, 0, 3) in the world. The pieces lie at y = -50, so a copy left at its source's place
    // shows up in a position check. Two objects carry the tag dambul: Mard, the inactive character
    // without a collider, and the object named dambul, which does the entering.
    return R"({"objects": [
  {"name": "Hud", "components": [{"type": "WaypointHud", "markers": [{"target": "Goal", "hidden": true}]}]},
  {"name": "Street", "position": [10, 0, 0], "children": [
    {"name": "Prop", "position": [2, 0, 3], "components": [
      {"type": "Rigidbody", "isKinematic": true, "useGravity": false},
      {"type": "BoxCollider", "isTrigger": true},
      {"type": "MeshRenderer"},
      {"type": "Udar", "tiv": )" +
           std::to_string(mode) + R"(, "myPrefab": "Pieces/Piece", "Miyacvox": "Mard", "Mard_Cam": "Camera",
       "Button": "Canvas/Button", "Mut_Bacacum": "Canvas/Fade", "smoke": "Pieces/Smoke", "pajar": "Pieces/Fire",
       "Traqel": "Pieces/Blast", "Kayc": "Pieces/Sparks", "Bull": "Bull", "Kyanq": "Canvas/Bar",
       "RobotKillsTxt": "Canvas/Kills", "TargetTrig": "Goal"}]}]},
  {"name": "Robots", "children": [{"name": "Spare"})" +
           extra + R"(]},
  {"name": "Pieces", "position": [0, -50, 0], "children": [
    {"name": "Piece"}, {"name": "Smoke"}, {"name": "Fire"}, {"name": "Blast"}, {"name": "Sparks"}, {"name": "Wreck"}]},
  {"name": "Mard", "tag": "dambul", "active": false, "components": [{"type": "Animator"}, {"type": "WalkerCharacter"}]},
  {"name": "Camera", "components": [{"type": "OrbitCamera", "target": "Mard", "distance": 3.18, "targetOffset": [0, 1.66, 0]}]},
  {"name": "Bull", "components": [{"type": "Animation", "playAutomatically": false, "clips": [{"name": "krak_effect", "length": 1}]}]},
  {"name": "Goal", "active": false},
  {"name": "Canvas", "children": [
    {"name": "Button", "active": )" +
           (buttonShown ? "true" : "false") + R"(},
    {"name": "Fade", "components": [{"type": "Animator"}]},
    {"name": "Bar", "components": [{"type": "Image", "fillAmount": 1}]},
    {"name": "Kills", "components": [{"type": "Text", "text": "0/5"}]}]},
  {"name": "Vehicle", "tag": "Vehicle", "components": [{"type": "BoxCollider"}]},
  {"name": "Bomb", "tag": "Bomb", "components": [{"type": "BoxCollider"}]},
  {"name": "Player", "tag": "Player", "components": [{"type": "BoxCollider"}]},
  {"name": "dambul", "tag": "dambul", "components": [{"type": "BoxCollider"}]},
  {"name": "Human", "tag": "Human", "components": [{"type": "BoxCollider"}]}
]})";
}

class PropGame : public missiontest::SceneGame {
public:
    // The scene name matters for robots: kills are counted on the text in BarClub but not in a
    // scene of another name.
    explicit PropGame(int mode, std::string sceneName = "BarClub", int robots = 0, bool targetTrig = true) {
        // The button starts shown below mode 5 and hidden from 5 up, the opposite of what an entry
        // on foot does to it in modes 3 to 7. Since differences are what is compared, a button
        // already in its final state would show nothing.
        rt.content().addScene(sceneName, propScene(mode, mode < 5, robots, targetTrig));
        rt.content().addScene("Elsewhere", R"({"objects": []})");
        load(sceneName);
    }
    // Finishes the load and runs one frame, so the components have started on return. Loading the
    // current scene's name again counts as a new visit.
    void load(const std::string& name) {
        rt.scenes().loadScene(name);
        rt.scenes().processRequests();
        frame();
    }
    SceneObject* prop() { return object("Street/Prop"); }
    Udar& udar(const std::string& path = "Street/Prop") { return *object(path)->getComponent<Udar>(); }
    // Dispatches the event directly, wherever the two objects stand, and runs no frame, so several
    // hits in a row fall in the same instant. Both pointers are used unchecked: the paths must
    // exist, and the hitter must have a collider, which Mard has not.
    void hit(const std::string& who, const std::string& target = "Street/Prop") {
        rt.dispatchTriggerEnter(*object(target), *object(who)->getComponent<engine::Collider>());
    }
    void leave(const std::string& who) {
        rt.dispatchTriggerExit(*prop(), *object(who)->getComponent<engine::Collider>());
    }
    int clones() {
        int n = 0;
        // Goes by the ending of the name, so a copy of a copy, Piece(Clone)(Clone), still counts
        // once.
        for (SceneObject* o : rt.allObjects())
            if (!o->isTemplate() && o->name().ends_with("(Clone)")) ++n;
        return n;
    }
    std::string kills() { return object("Canvas/Kills")->getComponent<engine::Text>()->text(); }

    // Writes what a reaction may touch as text under a name. A comparison of changes sees just the
    // keys listed here, so a new effect of Udar needs a key of its own or it goes unnoticed.
    std::map<std::string, std::string> snapshot() {
        std::map<std::string, std::string> s;
        SceneObject* p = prop();
        // Once the prop is destroyed its components cannot be read, and an empty map stands for
        // that.
        if (!p) return s;
        Udar& u = udar();
        auto* body = p->getComponent<engine::Rigidbody>();
        s["kinematic"] = body->isKinematic() ? "yes" : "no";
        s["velocity"] = at(body->velocity());
        s["position"] = at(p->transform().position());
        s["mesh"] = p->getComponent<engine::MeshRenderer>()->enabled() ? "on" : "off";
        s["Miyacvox"] = object("Mard")->activeSelf() ? "shown" : "hidden";
        s["Button"] = object("Canvas/Button")->activeSelf() ? "shown" : "hidden";
        s["Piece"] = object("Pieces/Piece")->activeSelf() ? "shown" : "hidden";
        s["fade"] = object("Canvas/Fade")->getComponent<engine::Animator>()->currentState();
        s["krak"] = object("Bull")->getComponent<engine::Animation>()->isPlaying("krak_effect") ? "playing" : "still";
        s["bar"] = num(object("Canvas/Bar")->getComponent<engine::Image>()->fillAmount());
        s["camera"] = at(object("Camera")->transform().rotation().eulerAngles());
        s["tiv"] = std::to_string(u.tiv);
        s["bomb"] = std::to_string(u.bomb);
        s["robot_kayc"] = std::to_string(u.robot_kayc);
        // Reports the object the field points to now, which tells the scene's piece from a copy
        // put in its place by a hit.
        SceneObject* piece = u.myPrefab.get();
        s["myPrefab"] = piece ? piece->name() + " at " + at(piece->transform().position()) + " turned " +
                                    at(piece->transform().rotation().eulerAngles())
                              : "none";
        s["clones"] = std::to_string(clones());
        return s;
    }
    // Runs move between two snapshots and gives back what differs, so an empty list means no
    // reaction at all among the watched values.
    Lines changesOf(const std::function<void()>& move) {
        return missiontest::changesOf([this] { return snapshot(); }, move);
    }
};

}  // namespace

// Every mode's reaction to one entry of each tag, from a fresh scene.
TEST(Udar, EachModeReactsToEachTagAsItsRowSays) {
    const Lines none;
    // The copy appears at Prop's world position (12, 0, 3), raised by 4 here, by 1 in knock1 and
    // not at all in knock2, and myPrefab then points to that copy. The velocity is read in the
    // same instant, before a frame can change it.
    const Lines knock0 = {"kinematic=no", "velocity=(5.000, 8.000, 5.000)", "clones=1",
                          "myPrefab=Piece(Clone) at (12.000, 4.000, 3.000) turned (0.000, 0.000, 0.000)"};
    const Lines knock1 = {"kinematic=no", "velocity=(6.000, 7.000, 5.000)", "mesh=off", "Miyacvox=shown", "clones=1",
                          "myPrefab=Piece(Clone) at (12.000, 1.000, 3.000) turned (0.000, 0.000, 0.000)"};
    const Lines knock2 = {"kinematic=no", "velocity=(6.000, 5.000, 5.000)", "clones=1",
                          "myPrefab=Piece(Clone) at (12.000, 0.000, 3.000) turned (270.000, 0.000, 0.000)"};
    // The robot's local position becomes its world position nudged: it jumps by the street's offset.
    const Lines robotHit = {"robot_kayc=1", "krak=playing", "bar=0.750", "position=(22.000, 0.000, 3.040)"};
    struct Row {
        int mode;
        Lines vehicle, bomb, player, onFoot;
    };
    // Modes 0 to 2 and 9 treat the three hitters alike, and 3 to 7 react to the player on foot
    // alone. In mode 8 the three all raise the count, but just the bomb makes smoke. 10 and -1 are
    // values without a reaction. The 22 of mode 9 is the world x of 12 written as a local x under
    // a street at 10.
    const std::vector<Row> rows = {
        {0, knock0, knock0, knock0, none},
        {1, knock1, knock1, knock1, none},
        {2, knock2, knock2, knock2, none},
        {3, none, none, none, {"Button=hidden", "tiv=4"}},
        {4, none, none, none, {"Button=hidden", "tiv=5"}},
        {5, none, none, none, {"Button=shown", "fade=Mtecucich 0", "tiv=6"}},
        {6, none, none, none, {"Button=shown", "camera=(14.041, 295.737, 0.000)"}},
        {7, none, none, none, {"Button=shown", "Piece=hidden"}},
        {8, {"bomb=1"}, {"bomb=1", "clones=1"}, {"bomb=1"}, none},
        {9, robotHit, robotHit, robotHit, none},
        {10, none, none, none, none},
        {-1, none, none, none, none},
    };
    for (const Row& r : rows) {
        // The pointers refer to the row and to none, which both outlive this list. Human has no
        // column in the table, as it is expected to do nothing in any mode.
        const std::vector<std::pair<std::string, const Lines*>> tags = {
            {"Vehicle", &r.vehicle}, {"Bomb", &r.bomb}, {"Player", &r.player}, {"dambul", &r.onFoot}, {"Human", &none}};
        for (const auto& entry : tags) {
            const std::string& tag = entry.first;
            // A new game for each of the 60 pairs, since one hit can change tiv, bomb or
            // robot_kayc and so the answer to the next.
            PropGame g(r.mode);
            EXPECT_EQ(g.changesOf([&] { g.hit(tag); }), sorted(*entry.second)) << "mode " << r.mode << ", " << tag;
            EXPECT_TRUE(g.errors().empty()) << "mode " << r.mode << ", " << tag;
        }
    }
}

// Knocked props go 5 s after the first impact; a second impact within them copies the latest
// piece, not the scene's.
TEST(Udar, AKnockedPropGoesFiveSecondsAfterItsFirstImpact) {
    PropGame g(0);
    // The time counts from this hit: 2 + 2.95 = 4.95 s leaves the prop standing, and 0.1 s more
    // makes 5.05. Had the second hit started it again, the prop would last until 7 s.
    g.hit("Vehicle");
    g.run(2.0f);
    g.hit("Player");
    // A copy adds (Clone) to its source's name, so the doubled ending proves that the second piece
    // was made from the first.
    EXPECT_EQ(g.udar().myPrefab->name(), "Piece(Clone)(Clone)");
    EXPECT_EQ(g.clones(), 2);
    g.run(2.95f);
    ASSERT_NE(g.prop(), nullptr);
    g.run(0.1f);
    EXPECT_EQ(g.prop(), nullptr);
}

// The burning prop: smoke at the first shot, fire at the fifth, the blast at the ninth, which
// starts the count again. The effects are placed on the prop at the world position given by its
// local position.
TEST(Udar, TheBurningPropSmokesBurnsAndBlowsUpEveryNineShots) {
    PropGame g(8);
    std::vector<std::string> made;
    for (int shot = 1; shot <= 10; ++shot) {
        // The number of copies before and after a shot tells whether it made an effect, without
        // asking which one.
        int before = g.clones();
        g.hit("Bomb");
        if (g.clones() > before) made.push_back(std::to_string(shot));
    }
    // Shot 9 sets the count back to 0, so shot 10 is a first shot again: it smokes and leaves bomb
    // at 1.
    EXPECT_EQ(made, (std::vector<std::string>{"1", "5", "9", "10"}));
    EXPECT_EQ(g.udar().bomb, 1);
    EXPECT_EQ(at(g.prop()->getComponent<engine::Rigidbody>()->velocity()), "(3.000, 11.000, 3.000)");
    std::vector<std::string> effects;
    // The effects are expected as children of the prop, so parent() is used unchecked here; the
    // robot test, where a copy stands at the root, has to check it.
    for (SceneObject* o : g.rt.allObjects())
        if (o->name().ends_with("(Clone)"))
            effects.push_back(o->name() + " under " + o->transform().parent()->object().name() + " at " +
                              at(o->transform().position()));
    EXPECT_EQ(sorted(effects), sorted({"Smoke(Clone) under Prop at (2.000, 0.000, 3.000)",
                                       "Fire(Clone) under Prop at (2.000, 0.000, 3.000)",
                                       "Blast(Clone) under Prop at (2.000, 0.000, 3.000)",
                                       "Smoke(Clone) under Prop at (2.000, 0.000, 3.000)"}));
}

// A count reached by another tag passes without its stage.
TEST(Udar, TheBurningPropSkipsAStageReachedByAVehicle) {
    PropGame g(8);
    // The vehicle takes the count to 1, the stage of the smoke, without being a shot. The bomb
    // then makes it 2, where no stage lies, and the missed smoke is not made up for.
    g.hit("Vehicle");
    g.hit("Bomb");
    EXPECT_EQ(g.udar().bomb, 2);
    EXPECT_EQ(g.clones(), 0);
}

// Four shots empty the robot's bar a quarter at a time; the fourth destroys it 2.3 s later with
// its sparks and blast on it and the wreck (its myPrefab) beside it, and the bar counts it.
TEST(Udar, ARobotTakesFourShotsAndIsCountedInTheBar) {
    PropGame g(9);
    std::vector<std::string> bar;
    for (int shot = 1; shot <= 4; ++shot) {
        g.hit("Bomb");
        bar.push_back(num(g.object("Canvas/Bar")->getComponent<engine::Image>()->fillAmount()));
    }
    EXPECT_EQ(bar, (std::vector<std::string>{"0.750", "0.500", "0.250", "0.000"}));
    // The kill is counted at the fourth shot itself, while the robot is still there.
    EXPECT_EQ(g.kills(), "1/5");
    // The robot's own count is back at 0 although it is dying, so this number cannot tell a dying
    // robot from a fresh one.
    EXPECT_EQ(g.udar().robot_kayc, 0);
    EXPECT_FALSE(g.prop()->getComponent<engine::Rigidbody>()->isKinematic());
    // Sparks and blast hang on the prop, but the wreck stands at the root, so it does not depend
    // on the prop that is about to go.
    std::vector<std::string> made;
    for (SceneObject* o : g.rt.allObjects())
        if (o->name().ends_with("(Clone)"))
            made.push_back(o->name() + " under " +
                           (o->transform().parent() ? o->transform().parent()->object().name() : std::string("root")));
    EXPECT_EQ(sorted(made), sorted({"Sparks(Clone) under Prop", "Blast(Clone) under Prop", "Piece(Clone) under root"}));
    // 2.25 s is just short of the delay of 2.3 s, and 2.35 s is just past it.
    g.run(2.25f);
    ASSERT_NE(g.prop(), nullptr);
    g.run(0.1f);
    EXPECT_EQ(g.prop(), nullptr);
    EXPECT_TRUE(g.errors().empty());
}

// A robot whose fourth counted entry is not a shot dies at the first shot after it; a robot
// already dying is not destroyed again, in the bar or elsewhere.
TEST(Udar, ARobotDiesOnceAtTheFirstShotAfterItsBarIsEmpty) {
    // The second name contains Bar without being BarClub: the robot dies there in the same way,
    // yet the text stays at 0/5.
    for (const char* scene : {"BarClub", "Elsewhere Bar"}) {
        PropGame g(9, scene);
        // These four entries empty the bar, but the last is the player's, and it takes a bomb to
        // set off the end. The bomb after them does so and makes three copies: sparks, blast and
        // piece.
        for (const char* who : {"Bomb", "Bomb", "Vehicle", "Player"}) g.hit(who);
        EXPECT_EQ(g.clones(), 0) << scene << ": no shot yet at the empty bar";
        g.hit("Bomb");
        EXPECT_EQ(g.clones(), 3) << scene;
        // Vehicle and bomb take turns, and the fourth of these entries is a bomb. A robot whose
        // count had simply begun again would therefore be destroyed a second time here.
        for (int more = 0; more < 6; ++more) g.hit(more % 2 ? "Bomb" : "Vehicle");
        EXPECT_EQ(g.clones(), 3) << scene << ": a dying robot is not destroyed again";
        EXPECT_EQ(g.kills(), std::string(scene) == "BarClub" ? "1/5" : "0/5") << scene;
    }
}

// The fifth robot of the bar shows the goal and marker 0, and the count starts again.
TEST(Udar, TheFifthRobotShowsTheGoalAndTheCountStartsAgain) {
    // Six robots are needed: five to reach the goal and one more to show that the count went back,
    // from 5/5 to 1/5.
    PropGame g(9, "BarClub", 6);
    std::vector<std::string> texts;
    for (int i = 0; i < 6; ++i) {
        for (int shot = 0; shot < 4; ++shot) g.hit("Bomb", "Robots/R" + std::to_string(i));
        texts.push_back(g.kills());
        // Four kills must not be enough, so the goal and its marker are still hidden, as the scene
        // has them at the start.
        if (i == 3) {
            EXPECT_FALSE(g.object("Goal")->activeSelf());
            EXPECT_TRUE(WaypointHud::current(g.rt)->isHidden(0));
        }
        if (i == 4) {
            EXPECT_TRUE(g.object("Goal")->activeSelf());
            EXPECT_FALSE(WaypointHud::current(g.rt)->isHidden(0));
        }
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"1/5", "2/5", "3/5", "4/5", "5/5", "1/5"}));
}

TEST(Udar, WithoutAGoalTheCountRisesPastFiveAndTheTextStays) {
    // The last argument leaves the goal off R0 to R5. With no goal to show, the count is not
    // started again: the sixth kill makes it 6, while the text keeps what the fifth wrote.
    PropGame g(9, "BarClub", 6, false);
    for (int i = 0; i < 6; ++i)
        for (int shot = 0; shot < 4; ++shot) g.hit("Bomb", "Robots/R" + std::to_string(i));
    EXPECT_EQ(g.kills(), "5/5");
    // The shared count is read directly, because the text stops at 5/5 and no longer tells how far
    // it has gone.
    EXPECT_EQ(Udar::shared(g.rt).Robot_Kills, 6);
}

// Each visit of the bar counts from 0: kills of an earlier visit do not carry over, while a
// robot shown later in the same visit wipes nothing.
TEST(Udar, EachVisitOfTheBarCountsFromZero) {
    // Four kills stay one short of the fifth, so reaching the goal cannot be what clears the
    // count. If 4 were carried into the next visit, the first kill there would read 5/5.
    PropGame g(9, "BarClub", 5);
    for (int i = 0; i < 4; ++i)
        for (int shot = 0; shot < 4; ++shot) g.hit("Bomb", "Robots/R" + std::to_string(i));
    EXPECT_EQ(g.kills(), "4/5");
    g.load("BarClub");
    g.hit("Bomb", "Robots/R0");
    // R1 is hidden while R0 is part way through its four hits and comes back after a kill has been
    // counted. If showing a robot cleared the count, the kill of R1 would read 1/5 again instead
    // of 2/5.
    g.object("Robots/R1")->setActive(false);
    for (int shot = 0; shot < 3; ++shot) g.hit("Bomb", "Robots/R0");
    EXPECT_EQ(g.kills(), "1/5");
    g.object("Robots/R1")->setActive(true);  // a robot shown later in the visit
    // Gives the robot a frame after it is shown, so that whatever it does on appearing has
    // happened before it is hit.
    g.frame();
    for (int shot = 0; shot < 4; ++shot) g.hit("Bomb", "Robots/R1");
    EXPECT_EQ(g.kills(), "2/5");
    // Robots destroyed elsewhere count nothing, and a later visit starts from 0 again.
    g.load("BarClub");
    for (int shot = 0; shot < 4; ++shot) g.hit("Bomb", "Robots/R2");
    EXPECT_EQ(g.kills(), "1/5");
}

// The door and lift: successive entries of the player on foot go 3 -> 4 -> 5 -> 6 and stay; at 5
// the transition plays and 1 s later the character stands at the top of the lift.
TEST(Udar, TheDoorAndLiftMoveOnByEntriesAndLiftTheCharacter) {
    PropGame g(3);
    // The scene starts with Mard inactive; the character is shown here before the lift has to move
    // it.
    g.object("Mard")->setActive(true);
    g.leave("dambul");
    EXPECT_FALSE(g.object("Canvas/Button")->activeSelf()) << "leaving at 3 hides the button";
    std::vector<int> steps;
    // The five entries fall in the same instant. The third, made at 5, starts the transition and
    // the wait of 1 s, and the last two find 6 and leave it.
    for (int i = 0; i < 5; ++i) {
        g.hit("dambul");
        steps.push_back(g.udar().tiv);
    }
    EXPECT_EQ(steps, (std::vector<int>{4, 5, 6, 6, 6}));
    // 0.95 s is short of the wait, so the character is still at the origin. 0.1 s more takes the
    // clock past it, and position and heading have both changed.
    g.run(0.95f);
    EXPECT_EQ(at(g.object("Mard")->transform().position()), "(0.000, 0.000, 0.000)");
    g.run(0.1f);
    EXPECT_EQ(at(g.object("Mard")->transform().position()), "(1361.839, 44.330, 1193.940)");
    EXPECT_EQ(num(g.object("Mard")->transform().rotation().eulerAngles().y), "260.232");
    // Hidden by hand first, so the check shows that leaving at 6 does not bring the button back.
    g.object("Canvas/Button")->setActive(false);
    g.leave("dambul");
    EXPECT_FALSE(g.object("Canvas/Button")->activeSelf());
}

TEST(Udar, CrouchTogglesThePaceAndTheCamera) {
    PropGame g(0);
    // Joins the values of the character, the camera and Udar itself into one text, so a press that
    // misses one of them fails with the whole stance in view. Mard stays inactive in this test,
    // and the press reaches its components all the same.
    auto stance = [&] {
        auto* walker = g.object("Mard")->getComponent<WalkerCharacter>();
        auto* camera = g.object("Camera")->getComponent<OrbitCamera>();
        return std::string(g.object("Mard")->getComponent<engine::Animator>()->getBool("ccrouch") ? "crouch" : "stand") +
               " " + num(walker->moveSpeedMultiplier) + " " + num(walker->animSpeedMultiplier) + " " +
               num(walker->footstepInterval) + " " + num(camera->distance) + " " + at(camera->targetOffset) + " " +
               (g.udar().state ? "true" : "false");
    };
    std::vector<std::string> seen;
    // The third press must match the first exactly: the values are set anew each time, not
    // multiplied up from the last ones. The distance 3.18 and height 1.66 after the second press
    // are those the camera has in the scene.
    for (int press = 0; press < 3; ++press) {
        g.udar().Crouch_Button();
        seen.push_back(stance());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"crouch 1.770 0.950 0.640 2.480 (0.000, 1.020, 0.000) true",
                                              "stand 1.360 0.820 0.440 3.180 (0.000, 1.660, 0.000) false",
                                              "crouch 1.770 0.950 0.640 2.480 (0.000, 1.020, 0.000) true"}));
}
