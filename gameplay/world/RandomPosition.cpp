/*
 * Repeats a random jump on a timer, with separate draws for the offset and the rotation.
 */
#include "gameplay/world/RandomPosition.h"

#include "engine/core/ClassRegistry.h"
#include "engine/runtime/Runtime.h"

void RandomPosition::start() { invokeRepeating("func1", 0.0, kPeriodSeconds); }

void RandomPosition::func1() {
    engine::Random& random = runtime().random();
    // The check keeps an empty list from being indexed. From local (1, 0, 0), drawing (0, 0, 5)
    // twice ends at (1, 0, 10).
    if (!positions.empty()) {
        const int i = random.range(0, static_cast<int>(positions.size()));
        transform().setLocalPosition(transform().localPosition() + positions[static_cast<std::size_t>(i)]);
    }
    if (!rotate.empty()) {
        const int i = random.range(0, static_cast<int>(rotate.size()));
        transform().setRotation(rotate[static_cast<std::size_t>(i)]);
    }
}

ENGINE_CLASS(RandomPosition) {
    c.field("positions", &RandomPosition::positions).field("rotate", &RandomPosition::rotate).op("func1", &RandomPosition::func1);
}
