#pragma once
#include "engine/core/SceneObject.h"
#include "gameplay/actors/MonsterBase.h"

namespace engine {
class Runtime;
}

// The monster of the pirate area and the train station's wolves: it idles out of reach, runs
// and attacks with "attack1", takes a tenth of its bar per shot and is gone 3 s after its death.
// A counted death (Death_Bul) raises the scene run's kill count, whose fourth starts the cobra
// timeline; a wolf (StartWolfMission) reports to the train mission and releases its lock 2 s on.
class MonstrAction3 : public MonsterBase {
public:
    static const Kind kKind;
    static constexpr int kCobraKill = 3;  // the count before the kill that starts the cobra timeline
    static constexpr double kWolfUnlockSeconds = 2.0;

    // Class-wide: the counted kills of the scene run in `run`.
    struct Shared {
        int Death_number = 0;
        engine::SceneId run = engine::kNoScene;
    };
    // The counted kills since the active scene was loaded.
    static int& Death_number(engine::Runtime& runtime);

    bool Death_Bul = false;
    bool StartWolfMission = false;

    MonstrAction3() : MonsterBase(kKind) {}

    void WolfUnclok();

protected:
    void died() override;
};
