/*
 * Jumps a cutscene to a fixed time: both ops pass their own holder object to one helper, which
 * looks up the Timeline on it.
 */
#include "gameplay/missions/SkipScript.h"

#include "engine/anim/Timeline.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"

void SkipScript::skip(const engine::Handle<engine::SceneObject>& holder, const char* field, double to) {
    engine::SceneObject* o = need(holder, field);
    if (!o) return;
    // Only the time is set, with no play or stop, and a holder without a Timeline is left as it
    // was.
    if (auto* director = needPart<engine::Timeline>(*o, field)) director->setTime(to);
}

void SkipScript::Skip_Start() { skip(TimeLine, "TimeLine", kStartSkipsTo); }
void SkipScript::Skip_Mission() { skip(TimeLine_SkipMission, "TimeLine_SkipMission", kMissionSkipsTo); }

ENGINE_CLASS(SkipScript) {
    c.field("TimeLine", &SkipScript::TimeLine)
        .field("TimeLine_SkipMission", &SkipScript::TimeLine_SkipMission)
        .op("Skip_Start", &SkipScript::Skip_Start)
        .op("Skip_Mission", &SkipScript::Skip_Mission);
}
