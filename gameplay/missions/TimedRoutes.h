#pragma once
#include <array>
#include <optional>

#include "engine/math/Vector3.h"

// The three timed routes: where a start places the car and the first gate, and the one table of
// gates that holds the routes one after the other.
namespace timedroutes {

constexpr int kRoutes = 3;
constexpr int kSteps = 33;  // tiv 0..32

struct RouteStart {
    engine::Vector3 car;
    float carYaw;
    engine::Vector3 gate;
    float gateYaw;
    int firstStep;
};

// What reaching the gate at a step does: an end step completes the route; any other moves the gate
// (taking a yaw where the row has one) and goes on to the next step.
struct Checkpoint {
    bool end;
    engine::Vector3 gate;
    std::optional<float> yaw;
    bool activates;  // the gate is also shown again
};

// Route k (1..3) at index k - 1.
extern const std::array<RouteStart, kRoutes> kStarts;
extern const std::array<Checkpoint, kSteps> kCheckpoints;

}  // namespace timedroutes
