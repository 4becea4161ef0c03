#pragma once
#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

// The Egypt chain's fixed data: where each step sends the trigger, where each checkpoint puts the
// player back, and the fog drift that starts at step 19.
namespace egypt {

// The row a trigger entry runs at `step`: where the trigger goes (nothing: it stays), its yaw
// (nothing: the rotation stays), and the step that follows.
struct StepRow {
    int step;
    std::optional<engine::Vector3> triggerTo;
    std::optional<float> yaw;
    int next;
};
// nullptr for the steps without a row (8, 9, 33 and every value outside 0..32).
const StepRow* stepRow(int step);

// A restored checkpoint: the player and the respawn point, the trigger, the step, and the restore
// camera.
struct RestoreRow {
    engine::Vector3 player;
    float playerYaw;
    engine::Vector3 trigger;
    int step;
    engine::Vector3 camera;
    engine::Vector3 cameraEuler;
};
// nullptr for the stored values that restore nothing (all but 1, 2, 4 and 5).
const RestoreRow* restoreRow(int gameSaves);

// The fog the drift works on.
struct Fog {
    engine::Color color;
    float start;
    float end;
};
// One frame of the drift at game time `time` with the frame's scaled step `deltaTime`: the colour
// moves towards `target` by a triangle wave of the time (period 0.01 s, peak 0.005), the start and
// end distances close on 1 and 170.82 by deltaTime * 0.08 of the way.
Fog driftFog(const Fog& fog, const engine::Color& target, double time, float deltaTime);

}  // namespace egypt
