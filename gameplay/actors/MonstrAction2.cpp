/*
 * Supplies the numbers and state names for one monster and its death, which calls the Egypt chain
 * and then hides the bar.
 */
#include "gameplay/actors/MonstrAction2.h"

#include "engine/core/ClassRegistry.h"
#include "engine/runtime/Runtime.h"
#include "gameplay/missions/EgyptMissions.h"

const MonsterBase::Kind MonstrAction2::kKind{
    .chasesAtRadius = true,
    .idlesBeyondRadius = false,
    .runsOnIdleBool = false,
    .attackDistance = 3.0f,
    .attackState = "ClawsAttackRightForward",
    .hitState = "GetHitFront",
    .deathState = "Death",
    .fillPerHit = 0.03f,
};

// The agent is not stopped: the monster falls where it stands.
void MonstrAction2::died() {
    // The chain is called before the bar is touched, so an unset bar cannot hold the mission up.
    if (EgyptMissions* chain = EgyptMissions::instance(runtime()).get()) chain->KarqMission();
    else missingMission("Egypt mission", "EgyptMissions.KarqMission");
    // The result is not needed, as nothing follows that depends on the bar.
    hideBar();
}

ENGINE_CLASS(MonstrAction2) {
    c.base<MonsterBase>();
    MonsterBase::describeFeet(c);
    MonsterBase::describeFirstAid(c);
}
