/*
 * Tests the wall colour picker and its stored choice, the trigger that runs the girl's animation,
 * and the chair released shortly after the start. The colour tests read the result from two
 * places, the emission colour on the wall's material and the number in the preferences, because
 * the number is what carries a pick into the next load of the scene. The remaining tests build a
 * small scene each and compare a component's enabled state around an entry, an exit or a delay.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Renderer.h"
#include "gameplay/world/home_color.h"
#include "tests/gameplay/world/InteriorScene.h"

using interiortest::Game;
using interiortest::Lines;

namespace {

// The renderer text is a parameter so that a test can supply one without materials, or another
// component in its place. The default starts grey, a colour that no button paints, so an untouched
// wall can be told from a painted one.
std::string colourRoom(const char* renderer = R"({"type": "MeshRenderer", "materials": [{"colors": {"_EmissionColor": [0.5, 0.5, 0.5, 1]}}]})") {
    return std::string(R"([
  {"name": "Walls", "components": [{"type": "BoxCollider", "isTrigger": true}, )") + renderer + R"(,
     {"type": "home_color", "dzer": "Canvas/ColourPanel"}]},
  {"name": "Character", "tag": "dambul", "components": [{"type": "BoxCollider"}]},
  {"name": "Player", "tag": "Player", "components": [{"type": "BoxCollider"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [{"name": "ColourPanel", "active": false}]}
])";
}

std::string emission(Game& g) {
    // The material is used unchecked, so this may be called only for walls that have one.
    auto material = g.part<engine::Renderer>("Walls").sharedMaterial();
    const engine::Color c = material->getColor(home_color::kProperty);
    char text[64];
    // Fixed decimals make the colour comparable as text; yellow, for example, reads "1.0000 0.9216
    // 0.0157 1.0000".
    std::snprintf(text, sizeof text, "%.4f %.4f %.4f %.4f", static_cast<double>(c.r), static_cast<double>(c.g),
                  static_cast<double>(c.b), static_cast<double>(c.a));
    return text;
}

const char* const kGrey = "0.5000 0.5000 0.5000 1.0000";

}  // namespace

TEST(HomeColour, EachButtonPaintsTheHomeAndStoresItsNumber) {
    struct Row {
        const char* operation;
        int stored;
        const char* colour;
    };
    const std::vector<Row> rows = {
        {"red", 1, "1.0000 0.0000 0.0000 1.0000"},
        {"Yellow", 2, "1.0000 0.9216 0.0157 1.0000"},
        {"Blue", 3, "0.0000 1.0000 1.0000 1.0000"},
        {"Green", 4, "0.0000 1.0000 0.0000 1.0000"},
    };
    for (const Row& r : rows) {
        Game g(colourRoom());
        g.call("Walls", "home_color", r.operation);
        EXPECT_EQ(emission(g), r.colour) << r.operation;
        EXPECT_EQ(g.rt.prefs().getInt("Tiv_Color"), r.stored) << r.operation;
        EXPECT_EQ(g.part<engine::Renderer>("Walls").sharedMaterial()->name().find("(Instance)") != std::string::npos,
                  true)
            << "the renderer's own copy is painted";
    }
}

// Before the first frame the stored number is put back; 0, absent or a number naming no colour
// leaves the material as the scene made it.
TEST(HomeColour, TheStoredColourIsPutBackAsTheSceneStarts) {
    struct Row {
        std::optional<int> stored;
        const char* colour;
    };
    // The numbers 5 and -1 lie just outside the range, and 0 counts as no choice, so all three
    // keep the grey.
    const std::vector<Row> rows = {
        {std::nullopt, kGrey},
        {0, kGrey},
        {1, "1.0000 0.0000 0.0000 1.0000"},
        {2, "1.0000 0.9216 0.0157 1.0000"},
        {3, "0.0000 1.0000 1.0000 1.0000"},
        {4, "0.0000 1.0000 0.0000 1.0000"},
        {5, kGrey},
        {-1, kGrey},
    };
    for (const Row& r : rows) {
        struct Stored : Game {
            // Starting in an empty scene leaves time to write the preference before home_color
            // exists. With the walls in the first scene, they would have started before the number
            // was stored, and the rows would test nothing.
            explicit Stored(std::optional<int> value) : Game("[]", "Empty") {
                if (value) rt.prefs().setInt("Tiv_Color", *value);
                rt.content().addScene("Home", R"({"objects": )" + colourRoom() + "}");
                rt.scenes().loadScene("Home");
                rt.scenes().processRequests();
                frame();
            }
        } g(r.stored);
        EXPECT_EQ(emission(g), r.colour) << (r.stored ? std::to_string(*r.stored) : "absent");
        EXPECT_TRUE(g.errors().empty());
    }
}

TEST(HomeColour, ThePickIsKeptAcrossAReloadOfTheScene) {
    Game g(colourRoom(), "Home");
    g.call("Walls", "home_color", "Blue");
    g.rt.scenes().loadScene("Home");
    // The frames carry out the requested load and let the new scene start; only then are the walls
    // looked up again.
    g.frame();
    g.frame();
    EXPECT_EQ(g.part<engine::Renderer>("Walls").sharedMaterial()->name().find("(Instance)") != std::string::npos, true)
        << "a new walls object, painted as it started";
    // The new walls come from the scene text with grey, so this colour can only have come from the
    // stored number.
    EXPECT_EQ(emission(g), "0.0000 1.0000 1.0000 1.0000");
}

TEST(HomeColour, ThePanelShowsOnlyWhileTheCharacterIsInside) {
    for (const char* who : {"Character", "Player"}) {
        Game g(colourRoom());
        // The object tagged dambul opens the panel and the one tagged Player does not; after
        // leaving, it is hidden in both cases.
        const bool answers = std::string(who) == "Character";
        g.enter("Walls", who);
        EXPECT_EQ(g.object("Canvas/ColourPanel")->activeSelf(), answers) << who;
        g.leave("Walls", who);
        EXPECT_FALSE(g.object("Canvas/ColourPanel")->activeSelf()) << who;
    }
}

// Without a material there is nothing to paint, and the pick still counts; without a renderer the
// engine says so and nothing is stored.
TEST(HomeColour, AHomeWithoutAMaterialOrARenderer) {
    Game bare(colourRoom(R"({"type": "MeshRenderer"})"));
    bare.call("Walls", "home_color", "Green");
    EXPECT_EQ(bare.rt.prefs().getInt("Tiv_Color"), 4);
    // The lack of a material does not stop the pick, which has already been stored as 4.
    EXPECT_EQ(bare.part<engine::Renderer>("Walls").sharedMaterial(), nullptr);
    EXPECT_TRUE(bare.errors().empty());

    Game none(colourRoom(R"({"type": "Animator"})"));
    none.call("Walls", "home_color", "Green");
    // The renderer is needed before the number is written, so a failed lookup leaves no key
    // behind.
    EXPECT_FALSE(none.rt.prefs().hasKey("Tiv_Color"));
    EXPECT_EQ(none.errors(), Lines{"The object of home_color has no Renderer (object Walls)"});
}

// The girl's animation runs only while the player is near.
TEST(GirlNearby, HerAnimatorRunsOnlyWhileThePlayerIsInside) {
    const char* scene = R"([
  {"name": "Near", "components": [{"type": "BoxCollider", "isTrigger": true}, {"type": "fartrigger2", "girl": "Girl"}]},
  {"name": "Girl", "components": [{"type": "Animator"}]},
  {"name": "Player", "tag": "Player", "components": [{"type": "BoxCollider"}]},
  {"name": "Character", "tag": "dambul", "components": [{"type": "BoxCollider"}]}
])";
    Game g(scene);
    auto& girl = g.part<engine::Animator>("Girl");
    EXPECT_FALSE(girl.enabled()) << "off before the first frame";
    struct Step {
        bool enters;
        const char* who;
        bool on;
    };
    // The order matters: the character leaves while the player is still inside, which shows that
    // an exit by someone else does not stop the animation.
    for (const Step& s : {Step{true, "Character", false}, Step{true, "Player", true}, Step{false, "Character", true},
                          Step{false, "Player", false}}) {
        if (s.enters) g.enter("Near", s.who);
        else g.leave("Near", s.who);
        EXPECT_EQ(girl.enabled(), s.on) << (s.enters ? "enters " : "leaves ") << s.who;
    }
}

TEST(GirlNearby, AGirlWithoutAnAnimatorIsLeftAlone) {
    Game g(R"([
  {"name": "Near", "components": [{"type": "BoxCollider", "isTrigger": true}, {"type": "fartrigger2", "girl": "Girl"}]},
  {"name": "Girl"}, {"name": "Player", "tag": "Player", "components": [{"type": "BoxCollider"}]}])");
    // Entering and leaving each use the animator, so both are tried without one.
    g.enter("Near", "Player");
    g.leave("Near", "Player");
    EXPECT_TRUE(g.errors().empty());
}

TEST(InteriorStart, TheChairLetsGoOfThePlayerOneSecondAfterTheStart) {
    Game g(R"([{"name": "Start", "components": [{"type": "StartScene", "Ator": "Chair"}]},
               {"name": "Chair", "components": [{"type": "BoxCollider"}]}])");
    auto& chair = g.part<engine::BoxCollider>("Chair");
    // 0.95 s and 1.05 s lie on either side of the one-second delay. Only the collider is switched
    // off; the chair object is still there to be asked.
    g.run(0.95f);
    EXPECT_TRUE(chair.enabled());
    g.run(0.1f);
    EXPECT_FALSE(chair.enabled());
    EXPECT_TRUE(g.errors().empty());
}
