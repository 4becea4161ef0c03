#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
}

// The two cutscene skip buttons: each sets its timeline to a fixed time, from wherever it was,
// backwards too.
class SkipScript : public engine::Component {
public:
    static constexpr double kStartSkipsTo = 17.16667;
    static constexpr double kMissionSkipsTo = 10.55;

    engine::Handle<engine::SceneObject> TimeLine;
    engine::Handle<engine::SceneObject> TimeLine_SkipMission;

    void Skip_Start();
    void Skip_Mission();

private:
    void skip(const engine::Handle<engine::SceneObject>& holder, const char* field, double to);
};
