/*
 * Supplies the numbers and state names for a monster whose death just stops the agent, hides the
 * bar and schedules the object's destruction.
 */
#include "gameplay/actors/MonstrSpider.h"

#include "engine/core/ClassRegistry.h"

// At 0.05 a shot, a full bar lasts twenty shots.
const MonsterBase::Kind MonstrSpider::kKind{
    .chasesAtRadius = true,
    .idlesBeyondRadius = true,
    .runsOnIdleBool = true,
    .attackDistance = 2.5f,
    .attackState = "attack1",
    .hitState = "hit",
    .deathState = "death1",
    .fillPerHit = 0.05f,
};

void MonstrSpider::died() {
    // If the agent or the bar is unset, the body is not scheduled for destruction.
    if (!stopAgent() || !hideBar()) return;
    destroyLater();
}

ENGINE_CLASS(MonstrSpider) {
    c.base<MonsterBase>();
    MonsterBase::describeFeet(c);
}
