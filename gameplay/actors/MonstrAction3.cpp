/*
 * Gives a monster its numbers and a death that can also count towards the cobra timeline or report
 * to the train mission, depending on two scene flags. The kill count is shared by the whole class
 * through the runtime and belongs to one loaded scene.
 */
#include "gameplay/actors/MonstrAction3.h"

#include <limits>

#include "engine/core/ClassRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/missions/EgyptMissions.h"
#include "gameplay/missions/TrainMission.h"

const MonsterBase::Kind MonstrAction3::kKind{
    .chasesAtRadius = true,
    .idlesBeyondRadius = true,
    .runsOnIdleBool = true,
    .attackDistance = 3.0f,
    .attackState = "attack1",
    .hitState = "hit",
    .deathState = "death1",
    .fillPerHit = 0.1f,
};

// Returns a reference into the shared state, so the caller raises the count in place.
int& MonstrAction3::Death_number(engine::Runtime& runtime) {
    Shared& s = runtime.shared<Shared>();
    const engine::SceneId now = runtime.scenes().activeSceneId();
    if (s.run != now) {
        // A scene was loaded since the last count: its run starts from nothing.
        s.run = now;
        s.Death_number = 0;
    }
    return s.Death_number;
}

void MonstrAction3::died() {
    // An unset agent or bar ends the death here: no count, no mission call and no destruction.
    if (!stopAgent() || !hideBar()) return;
    if (Death_Bul) {
        int& kills = Death_number(runtime());
        // Tested before the increment: the first three counted deaths see 0, 1 and 2, the fourth
        // sees 3 and starts the timeline, and the fifth sees 4.
        if (kills == kCobraKill) {
            if (EgyptMissions* chain = EgyptMissions::instance(runtime()).get()) chain->TimeLine_CobraFunc();
            else missingMission("Egypt mission", "EgyptMissions.TimeLine_CobraFunc");
        }
        // Stops at the largest int, because signed overflow is undefined.
        if (kills < std::numeric_limits<int>::max()) kills += 1;
    }
    destroyLater();
    if (StartWolfMission) {
        if (TrainMission* train = TrainMission::shared(runtime()).instance.get()) train->WolfQanak();
        else missingMission("train mission", "TrainMission.WolfQanak");
        // Must stay shorter than the 3 s of destroyLater, so that the call falls due while this
        // object still exists.
        invoke("WolfUnclok", kWolfUnlockSeconds);
    }
}

void MonstrAction3::WolfUnclok() { TrainMission::shared(runtime()).WolfTiv_UNLOCK = 0; }

ENGINE_CLASS(MonstrAction3) {
    c.base<MonsterBase>();
    MonsterBase::describeFeet(c);
    MonsterBase::describeFirstAid(c);
    c.field("Death_Bul", &MonstrAction3::Death_Bul)
        .field("StartWolfMission", &MonstrAction3::StartWolfMission)
        .op("WolfUnclok", &MonstrAction3::WolfUnclok);
}
