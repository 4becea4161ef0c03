/*
 * Checks how the first frame turns the stored GameSaves value into a scene state. The value goes
 * in through the Options, before the scene loads, and the changes made by that frame are compared
 * with a table holding one row per value. The rows are put together from shared blocks of lines,
 * whose order is free because both sides are sorted. Further tests follow the restore camera over
 * the next second, the item after its checkpoint, and a restore that breaks off because something
 * it needs is missing.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "gameplay/missions/EgyptMissions.h"
#include "gameplay/missions/Items.h"
#include "tests/gameplay/missions/EgyptFixture.h"

using namespace egypttest;
using Lines = std::vector<std::string>;

namespace {


// Takes the left list by value, so the shared constants can be extended without being altered.
Lines operator+(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Where a checkpoint puts the player, the respawn point, the trigger and the restore camera.
Lines placed(float px, float py, float pz, float playerYaw, float tx, float ty, float tz, int step, float cx, float cy,
             float cz, float rx, float ry, float rz) {
    // The player and the respawn point share one position and yaw. The trigger gets a position
    // only, so a restore that also turned it would fail the comparison.
    return {kv("PlayerGlobal position", at(px, py, pz)),
            kv("PlayerGlobal rotation", yaw(playerYaw)),
            kv("Respawn position", at(px, py, pz)),
            kv("Respawn rotation", yaw(playerYaw)),
            kv("trigger", at(tx, ty, tz)),
            kv("hamar", std::to_string(step)),
            kv("CinemCam_forSaveTrans position", at(cx, cy, cz)),
            kv("CinemCam_forSaveTrans rotation", turned(rx, ry, rz))};
}

// What every restore does beside its row (the intro is hidden already in this scene).
const Lines kEveryRestore = {"Music=hidden", "Music playing=no", "CinemCam_forSaveTrans=shown",
                             "invoking CinemTrans1=yes", "marker 1=hidden"};

// Checkpoints 4 and 5 both use this block and differ only in the GameSave value. It has to stay
// below kEveryRestore and above kRestores, since constants in one source file are initialised from
// top to bottom.
const Lines kPirateArea = placed(-311.6629f, 26.982f, 53.77799f, 89.68f, -300.5199f, 28.95f, 53.81999f, 28, -315.0754f,
                                 29.79001f, 53.61427f, 3.953f, 91.828f, 0.097f) +
                          Lines{kv("FlyHores position", at(-301.98f, 26.5499f, 53.7099f)), "Boat=shown",
                                "Nature_Music volume=0.200", "Nature_Music=shown", "Nature_Music playing=yes"} +
                          kEveryRestore;

// An empty gameSaves means that no value was stored at all, which must behave just like a stored
// 0.
struct RestoreCase {
    std::optional<int> gameSaves;
    Lines changes;  // made by the first frame
};

// Only 1, 2, 4 and 5 move anything. Other non-zero values, negative ones included, are merely
// copied to GameSave, and the intro is shown only for 0 or no value. A new checkpoint needs a row
// here and a place in the `restores` condition further down.
const std::vector<RestoreCase> kRestores = {
    {std::nullopt, {"TimeLine_START=shown", "marker 1=hidden"}},
    {0, {"TimeLine_START=shown", "marker 1=hidden"}},
    {1, placed(-12.5f, 0, 44.72f, -90, -25.799f, 2.109f, 37.189f, 6, -7.014537f, 2.56853f, 44.588764f, -0.001f, -88.386f,
               0.071f) +
            Lines{"GameSave=1", "item text=2/2", "item trigger=no"} + kEveryRestore},
    {2, placed(-207.229f, 2.66799f, 305.64f, -21.774f, -219, 5.90999f, 334.44f, 25, -206.07918f, 4.6884465f, 300.90094f,
               4.64f, -14.297f, 0.082f) +
            Lines{"GameSave=2", "door animator=no", kv("door wing 0 local rotation", yaw(-100.796f)),
                  kv("door wing 1 local rotation", yaw(100.0f)), "Nature_Music volume=0.180", "Nature_Music=shown",
                  "Nature_Music playing=yes"} +
            kEveryRestore},
    {3, {"GameSave=3", "marker 1=hidden"}},
    {4, kPirateArea + Lines{"GameSave=4"}},
    {5, kPirateArea + Lines{"GameSave=5"}},
    {6, {"GameSave=6", "marker 1=hidden"}},
    {7, {"GameSave=7", "marker 1=hidden"}},
    {8, {"GameSave=8", "marker 1=hidden"}},
    {-1, {"GameSave=-1", "marker 1=hidden"}},
    {INT_MIN, {"GameSave=" + std::to_string(INT_MIN), "marker 1=hidden"}},
};

std::string label(const std::optional<int>& v) { return v ? std::to_string(*v) : "never stored"; }

}  // namespace

TEST(EgyptRestore, TheFirstFrameRestoresTheStoredCheckpoint) {
    for (const RestoreCase& c : kRestores) {
        EgyptGame g({.gameSaves = c.gameSaves, .adsManager = false});
        EXPECT_EQ(g.changesOf([&] { g.frame(); }), sorted(c.changes)) << "GameSaves " << label(c.gameSaves);
        EXPECT_TRUE(g.errors().empty()) << label(c.gameSaves);
    }
}

TEST(EgyptRestore, EveryRestoreHidesTheIntroAndTheRestoreCameraASecondLater) {
    for (int value : {0, 1, 2, 3, 4, 5, 6, 7}) {
        // The intro starts out shown, so a restore has something to hide; for 3, 6 and 7 it simply
        // stays as placed.
        EgyptGame g({.gameSaves = value, .adsManager = false, .introShown = true});
        g.frame();
        bool restores = value == 1 || value == 2 || value == 4 || value == 5;
        EXPECT_EQ(g.shown("TimeLine_START"), !restores) << "GameSaves " << value;
        EXPECT_EQ(g.shown("CinemCam_forSaveTrans"), restores) << "GameSaves " << value;
        // 0.95 s and then 1.05 s after the first frame bracket the one-second delay of the call
        // that hides the camera.
        g.run(0.95f);
        EXPECT_EQ(g.shown("CinemCam_forSaveTrans"), restores) << "GameSaves " << value;
        g.run(0.1f);
        EXPECT_FALSE(g.shown("CinemCam_forSaveTrans")) << "GameSaves " << value;
    }
}

TEST(EgyptRestore, AfterTheItemsCheckpointTheItemIsDoneAndThePlacementsStoreItAgain) {
    EgyptGame g({.gameSaves = 1, .adsManager = false});
    g.frame();
    g.run(1.1f);  // the item's own delayed calls
    EXPECT_EQ(g.object("Canvas/ItemCount")->getComponent<engine::Text>()->text(), "2/2");
    EXPECT_FALSE(g.shown("PirateItem/Anim"));
    EXPECT_FALSE(g.item().object().getComponent<engine::BoxCollider>()->enabled());

    // The 4 is a marker value: it survives the first placement and becomes 1 at the second, which
    // shows that the restore does not count as placements already made.
    g.rt.prefs().setInt("GameSaves", 4);
    g.call("ItemsTrue");
    EXPECT_EQ(g.rt.prefs().getInt("GameSaves"), 4);
    g.call("ItemsTrue");
    EXPECT_EQ(g.rt.prefs().getInt("GameSaves"), 1);
    EXPECT_EQ(g.chain().GameSave, 1);
}

TEST(EgyptRestore, ACheckpointWhosePartsAreMissingLogsAndRestoresNoFurther) {
    {
        EgyptGame g({.gameSaves = 1, .adsManager = false});
        // Empties the instance handle before the first frame, when the restore needs it. The step
        // staying 0 shows that the row broke off before setting it.
        Items::instance(g.rt).reset();
        g.frame();
        EXPECT_EQ(g.errors(),
                  Lines{"The field Items.instance of EgyptMissions has not been assigned (object Chain)"});
        EXPECT_EQ(g.chain().hamar, 0);
    }
    {
        EgyptGame g({.gameSaves = 2, .adsManager = false});
        // Detaching one wing leaves the door a single child. Nature_Music stays hidden because the
        // restore would switch it on only after the wings.
        g.object("GreenMonstr_Door_Open/WingB")->transform().setParent(nullptr);
        g.frame();
        EXPECT_EQ(g.errors(), Lines{"The object in field GreenMonstr_Door_Open of EgyptMissions has no second child (object Chain)"});
        EXPECT_FALSE(g.shown("Nature_Music"));
    }
}
