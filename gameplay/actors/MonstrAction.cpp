/*
 * Supplies the numbers and state names for one monster and its death, which hides the bar and then
 * calls the Egypt chain. MonsterBase does the rest.
 */
#include "gameplay/actors/MonstrAction.h"

#include "engine/core/ClassRegistry.h"
#include "engine/runtime/Runtime.h"
#include "gameplay/missions/EgyptMissions.h"

// Designated initializers must keep the order in which Kind declares its members.
const MonsterBase::Kind MonstrAction::kKind{
    .chasesAtRadius = false,
    .idlesBeyondRadius = false,
    .runsOnIdleBool = false,
    .attackDistance = 3.0f,
    .attackState = "TongueAttack",
    .hitState = "GetHitFront",
    .deathState = "Death",
    .fillPerHit = 0.03f,
};

// The agent is not stopped: the monster falls where it stands.
void MonstrAction::died() {
    // The bar comes first here: if it is unset, the chain is not called and the doors stay as they
    // are.
    if (!hideBar()) return;
    if (EgyptMissions* chain = EgyptMissions::instance(runtime()).get()) chain->GreenMonster_Door_Open_Func();
    else missingMission("Egypt mission", "EgyptMissions.GreenMonster_Door_Open_Func");
}

ENGINE_CLASS(MonstrAction) {
    c.base<MonsterBase>();
    MonsterBase::describeFirstAid(c);
}
