/*
 * Checks what the chain does when other code calls it directly, plus its fog drift. Nearly every
 * test builds its own EgyptGame and runs one frame first, so the restore's own changes are over
 * before anything is measured. The operation then runs inside changesOf, and the sorted
 * "key=value" lines must match exactly, so an unexpected side effect fails as surely as a missing
 * one. Delayed effects are checked just before and just after they fall due. The fog is tested
 * first as a plain calculation and then over many frames of the running scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/RenderSettings.h"
#include "gameplay/missions/EgyptChain.h"
#include "gameplay/missions/EgyptMissions.h"
#include "packages/waypoint/WaypointHud.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneManager.h"
#include "tests/gameplay/missions/EgyptFixture.h"

using namespace egypttest;
using Lines = std::vector<std::string>;

namespace {


}  // namespace

// The monsters' hooks test no step: a second call redoes whatever has been undone meanwhile, and
// puts the step back where the hook leaves it.
TEST(EgyptHooks, EveryCallHasItsWholeEffectAgain) {
    // laterStep differs from the step the hook sets, so a rewritten step shows up as a change:
    // KarqMission turns 20 back into 9 and TimeLine_CobraFunc turns 32 into 30.
    // GreenMonster_Door_Open_Func has no hamar line because it leaves the step at 26.
    struct Case {
        const char* hook;
        int laterStep;
        Lines undone;         // objects switched off meanwhile
        Lines secondChanges;  // what the second call then changes
    };
    for (const Case& c : {Case{"KarqMission", 20, {"Nature_Music"},
                               {"hamar=9", kv("trigger", at(-2.052f, 2.0799f, 29.17f)), "Nature_Music=shown",
                                "Nature_Music playing=yes"}},
                          Case{"GreenMonster_Door_Open_Func", 26, {},
                               {kv("trigger", at(-207.27f, 4.709f, 292.98f)), "box enabled=yes", "marker 0=shown"}},
                          Case{"TimeLine_CobraFunc", 32, {"TimeLine_Cobra", "NavDoor_1/A", "TutorDoor"},
                               {"hamar=30", kv("trigger", at(88.318f, 5.655f, 17.80999f)), "TimeLine_Cobra=shown",
                                "NavDoor_1/A=shown", "TutorDoor=shown"}}}) {
        EgyptGame g;
        g.frame();
        g.call(c.hook);
        // The hook sets fixed values and toggles nothing, so repeating it at once yields an empty
        // list.
        EXPECT_EQ(g.changesOf([&] { g.call(c.hook); }), Lines{}) << c.hook << ": nothing left to change";

        // The chain has gone on meanwhile: another step, the trigger elsewhere and dark, the main
        // marker hidden, the side marker shown, a few objects off.
        g.chain().hamar = c.laterStep;
        // No hook sends the trigger to this position, so each case must report a trigger line.
        g.chain().transform().setPosition({1.0f, 2.0f, 3.0f});
        // The box goes dark in each case, but only GreenMonster_Door_Open_Func switches it on
        // again; the other two lists have no "box enabled" line.
        g.chain().object().getComponent<engine::BoxCollider>()->setEnabled(false);
        WaypointHud::current(g.rt)->setHidden(0, true);
        WaypointHud::current(g.rt)->setHidden(1, false);
        for (const std::string& path : c.undone) g.object(path)->setActive(false);
        EXPECT_EQ(g.changesOf([&] { g.call(c.hook); }), sorted(c.secondChanges)) << c.hook;
    }
}

TEST(EgyptHooks, TheHooksReachTheChainCreatedLast) {
    EgyptGame g;
    g.frame();
    EgyptMissions* first = EgyptMissions::instance(g.rt).get();
    ASSERT_NE(first, nullptr);
    // The reload replaces the chain, so `first` must not be dereferenced from here on.
    g.rt.scenes().reloadActiveScene();
    g.frame();
    EgyptMissions* second = EgyptMissions::instance(g.rt).get();
    ASSERT_NE(second, nullptr);
    second->KarqMission();
    EXPECT_EQ(second->hamar, 9);

    g.rt.scenes().loadScene("Menu");
    g.frame();
    EXPECT_FALSE(EgyptMissions::instance(g.rt)) << "the handle is weak: it reads empty once the scene has gone";
}

TEST(EgyptHooks, BoundOperationsSetTheCameraAndTheMusic) {
    struct Case {
        const char* operation;
        Lines changes;
    };
    // TimeScaleNorm expects no change because the time scale is already 1 in a freshly started
    // scene.
    for (const Case& c : {Case{"CinemCam_HorsCam", {kv("shoulder", at(0.5f, 0, -2.12f))}},
                          Case{"CinemCam_HorsCam_ZoomFalse", {kv("shoulder", at(0.5f, 0, 0))}},
                          Case{"MusicNature_Min", {"Nature_Music volume=0.120"}},
                          Case{"MusicNature_Max", {"Nature_Music volume=0.365"}},
                          Case{"MusicVol", {"Music volume=0.365"}},
                          Case{"TimeScaleNorm", {}}}) {
        EgyptGame g;
        g.frame();
        EXPECT_EQ(g.changesOf([&] { g.call(c.operation); }), sorted(c.changes)) << c.operation;
    }
}

TEST(EgyptHooks, TheFirstDialogRaisesTheThemeAgainElevenSecondsLater) {
    EgyptGame g;
    g.frame();
    g.enter();
    // 10.9 s and then 11.1 s bracket the delay, leaving about six frames of 1/60 s on either side
    // for rounding.
    g.run(10.9f);
    EXPECT_EQ(g.snapshot()["Music volume"], "0.099");
    g.run(0.2f);
    EXPECT_EQ(g.snapshot()["Music volume"], "0.365");
}

TEST(EgyptHooks, TheHealthPickupIsPlacedAtThePlayerAndArmedASecondLater) {
    EgyptGame g;
    g.frame();
    // The player is moved outside changesOf, so the list holds only what HealthFunc itself does.
    g.object("PlayerGlobal")->transform().setPosition({-40.0f, 1.5f, 12.0f});
    EXPECT_EQ(g.changesOf([&] { g.call("HealthFunc"); }),
              sorted({"Health=shown", kv("Health position", at(-40.0f, 1.5f, 12.0f)), "invoking HealthFalse=yes"}));
    g.run(0.95f);
    EXPECT_EQ(g.snapshot()["Health sphere"], "no");
    EXPECT_EQ(g.changesOf([&] { g.run(0.1f); }),
              sorted({"Health sphere=yes", "Health trigger event=yes", "invoking HealthFalse=no"}));
}

// ---- fog --------------------------------------------------------------------------------------

TEST(EgyptFog, TheDriftFollowsATriangleWaveAndClosesTheDistances) {
    struct Case {
        double time;
        float deltaTime;
        float t;      // the colour's share of the way this frame
        float start;  // from start 0 and end 0
        float end;
    };
    // The colour share is a triangle wave with period 0.01 and peak 0.005: time 0.0075 is on the
    // way down and gives 0.0025, as does 1234.5675, whose remainder is also 0.0075. The distances
    // move by deltaTime * 0.08, limited to 0..1: 0.02 gives 0.0016 and an end of 0.0016 * 170.82 =
    // 0.273312, while 100 lands on the targets and -1 moves nothing.
    for (const Case& c : {Case{0.0, 0.02f, 0.0f, 0.0016f, 0.273312f}, Case{0.0025, 0.02f, 0.0025f, 0.0016f, 0.273312f},
                          Case{0.005, 0.0f, 0.005f, 0.0f, 0.0f}, Case{0.0075, 0.0f, 0.0025f, 0.0f, 0.0f},
                          Case{1234.5675, 0.0f, 0.0025f, 0.0f, 0.0f}, Case{0.0, 100.0f, 0.0f, 1.0f, 170.82f},
                          Case{0.0, -1.0f, 0.0f, 0.0f, 0.0f}}) {
        egypt::Fog fog = egypt::driftFog({engine::Color(0, 0, 0, 0), 0.0f, 0.0f}, engine::Color(1, 1, 1, 1), c.time,
                                         c.deltaTime);
        for (float channel : {fog.color.r, fog.color.g, fog.color.b, fog.color.a})
            EXPECT_NEAR(channel, c.t, 2e-6f) << "time " << c.time;
        EXPECT_NEAR(fog.start, c.start, 1e-5f) << "time " << c.time << " dt " << c.deltaTime;
        EXPECT_NEAR(fog.end, c.end, 1e-4f) << "time " << c.time << " dt " << c.deltaTime;
    }
}

TEST(EgyptFog, StartsAtStepNineteenAndNeverStops) {
    EgyptGame g;
    engine::RenderSettings& fog = engine::RenderSettings::of(g.rt);
    fog.fog = true;
    fog.fogColor = {0.2f, 0.3f, 0.4f, 1.0f};
    fog.fogStartDistance = 51.0f;
    fog.fogEndDistance = 400.0f;
    g.run(2.0f);
    EXPECT_EQ(fog.fogStartDistance, 51.0f) << "no drift before step 19";
    EXPECT_EQ(fog.fogColor.r, 0.2f);

    g.chain().hamar = 19;
    g.enter();
    engine::Color before = fog.fogColor;
    g.frame();
    // At most half a percent of the way a frame.
    EXPECT_GE(fog.fogColor.r, before.r);
    EXPECT_LE(fog.fogColor.r - before.r, (0.9f - before.r) * 0.005f + 1e-6f);
    // The distances close on 1 and 170.82 with a time constant of 12.5 s.
    g.run(12.5f - 1.0f / 60.0f);
    // One frame has already run, hence 12.5 s less a frame. A share of exp(-1), about 0.368, is
    // left of each gap, so the start distance is near 1 + 50 * 0.368 = 19.4.
    EXPECT_NEAR((fog.fogStartDistance - 1.0f) / 50.0f, std::exp(-1.0f), 0.01f);
    EXPECT_NEAR((fog.fogEndDistance - 170.82f) / (400.0f - 170.82f), std::exp(-1.0f), 0.01f);
    // This brings the total to 62.5 s, five time constants, with no further entry needed to keep
    // the drift going.
    g.run(50.0f);
    EXPECT_NEAR((fog.fogStartDistance - 1.0f) / 50.0f, std::exp(-5.0f), 0.001f);
    EXPECT_NEAR((fog.fogEndDistance - 170.82f) / (400.0f - 170.82f), std::exp(-5.0f), 0.001f);
    EXPECT_GT(fog.fogColor.r, 0.2f);
    EXPECT_LT(fog.fogColor.r, 0.9f);
    EXPECT_TRUE(g.chain().FogBul);
}
