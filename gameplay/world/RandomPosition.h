#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

// An object that jumps every 26 s of game time, the first time at once: each jump adds one offset of
// `positions`, drawn at random, to its local position (so the jumps add up) and sets its world
// rotation to one of `rotate`, drawn apart. An empty list changes nothing of its part.
class RandomPosition : public engine::Component {
public:
    static constexpr double kPeriodSeconds = 26.0;

    std::vector<engine::Vector3> positions;
    std::vector<engine::Quaternion> rotate;

    void func1();

protected:
    void start() override;
};
