/*
 * Checks the waypoint HUD's list of markers: how content fills it, how static calls show and hide
 * a marker by index, and what happens with a bad index or no HUD. HudScene loads a scene with two
 * markers and records both the warnings in the log and the "hud" trace lines. Tests compare those
 * lists exactly, so an extra message fails as surely as a lacking one. The last test reads the
 * same marker states through play scripts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/play/RunPlay.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "packages/waypoint/WaypointHud.h"

using namespace engine;

namespace {

constexpr const char* kHudScene = R"({"objects": [
  {"name": "Hud", "components": [{"type": "WaypointHud", "markers": [
     {"target": "Gate"}, {"target": "Side", "hidden": true}]}]},
  {"name": "Gate"}, {"name": "Side"}]})";

struct HudScene {
    Runtime rt;
    // Takes the runtime's log, so it must be declared after the runtime; it is then also destroyed
    // before it.
    LogCapture capture{rt.log()};
    std::vector<std::string> traced;

    HudScene() {
        rt.content().addScene("Hud", kHudScene);
        rt.content().addScene("Empty", R"({"objects": []})");
        rt.trace().addSink([this](std::string_view kind, std::string_view line) {
            if (kind == "hud") traced.emplace_back(line);
        });
        load("Hud");
    }
    void load(const char* name) {
        rt.scenes().loadScene(name);
        rt.scenes().processRequests();
    }
    // Looked up afresh at each call, because the current HUD changes when scenes are loaded or
    // HUDs are added and destroyed.
    WaypointHud* hud() { return WaypointHud::current(rt); }
};

}  // namespace

TEST(WaypointHud, ContentGivesTheMarkersTheirTargetsAndFlags) {
    HudScene s;
    ASSERT_NE(s.hud(), nullptr);
    ASSERT_EQ(s.hud()->markerCount(), 2);
    EXPECT_EQ(s.hud()->markers[0].target.get(), s.rt.find("Gate"));
    EXPECT_FALSE(s.hud()->isHidden(0));
    EXPECT_TRUE(s.hud()->isHidden(1));
    EXPECT_EQ(s.rt.content().errorCount(), 0);
}

TEST(WaypointHud, ShowsAndHidesByIndexAndTracesOnlyChanges) {
    HudScene s;
    WaypointHud::showMarker(s.rt, 1);
    WaypointHud::hideMarker(s.rt, 0);
    // Marker 0 is hidden already, so this call adds no second line to the trace.
    WaypointHud::hideMarker(s.rt, 0);
    EXPECT_FALSE(s.hud()->isHidden(1));
    EXPECT_TRUE(s.hud()->isHidden(0));
    EXPECT_EQ(s.traced, (std::vector<std::string>{"marker 1 shown", "marker 0 hidden"}));
}

TEST(WaypointHud, AnIndexOutsideTheListWarnsAndChangesNothing) {
    HudScene s;
    // The list holds indices 0 and 1, so 2 is the first one past its end.
    for (int index : {-1, 2, 1000}) {
        WaypointHud::showMarker(s.rt, index);
        EXPECT_FALSE(s.hud()->hasMarker(index));
        // A marker that does not exist counts as hidden. Asking does not warn: the three warnings
        // below come from the three calls to show.
        EXPECT_TRUE(s.hud()->isHidden(index));
    }
    EXPECT_EQ(s.capture.lines(LogLevel::Warning),
              (std::vector<std::string>{"the waypoint HUD has no marker -1", "the waypoint HUD has no marker 2",
                                        "the waypoint HUD has no marker 1000"}));
    EXPECT_TRUE(s.traced.empty());
}

TEST(WaypointHud, WithoutAHudACallOnlyWarns) {
    HudScene s;
    // Loading the other scene takes the HUD away, and the calls below must then do without one.
    s.load("Empty");
    EXPECT_EQ(s.hud(), nullptr);
    WaypointHud::showMarker(s.rt, 0);
    WaypointHud::hideMarker(s.rt, 1);
    EXPECT_EQ(s.capture.lines(LogLevel::Warning),
              (std::vector<std::string>{"no waypoint HUD in the scene: marker 0 not shown",
                                        "no waypoint HUD in the scene: marker 1 not hidden"}));
}

TEST(WaypointHud, TheHudWokenLastIsCurrent) {
    HudScene s;
    WaypointHud* first = s.hud();
    SceneObject& second = s.rt.createObject("Second hud");
    auto* later = second.addComponent<WaypointHud>();
    // No frame has run since the component was added, so it becomes current as soon as it is
    // added.
    EXPECT_EQ(s.hud(), later);
    s.rt.destroy(second);
    // The destroyed HUD leaves with the next frame; only then is the first one asked for.
    s.rt.advance(0.02f);
    EXPECT_EQ(s.hud(), first);  // the one still in the scene is found again
}

TEST(WaypointHud, PlayScriptsExpectAMarkersState) {
    HudScene s;
    struct Case {
        const char* script;
        bool passes;
        const char* message;
    };
    // A failure message starts with the script's name and the line in it, and a pass leaves it
    // empty. Marker 4 fails even though hidden is expected, while isHidden would answer true for
    // it: a script is told that the marker does not exist.
    for (const Case& c : {Case{"expect marker 0 shown\nexpect marker 1 hidden", true, ""},
                          Case{"expect marker 1 shown", false, "t.play:1: expect marker 1 shown: found hidden"},
                          Case{"expect marker 4 hidden", false, "t.play:1: expect marker 4 hidden: found no marker 4"}}) {
        PlayResult r = runPlay(s.rt, c.script, "t.play", 60.0f);
        EXPECT_EQ(r.passed(), c.passes) << c.script;
        EXPECT_EQ(r.message, c.message);
    }
    // A marker that is no number makes the script itself bad, which is a status apart from an
    // expectation that was not met.
    PlayResult bad = runPlay(s.rt, "expect marker x shown", "t.play", 60.0f);
    EXPECT_EQ(bad.status, PlayResult::Status::BadScript);
}
