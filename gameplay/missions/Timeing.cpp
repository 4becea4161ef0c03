/*
 * Runs a countdown and writes it to a text on each update while missionStarted is set.
 * StartMission and EndMission switch the flag, the warning, the text object and its animator state
 * together. start() goes through StartMission too, and update() calls EndMission itself when the
 * time runs out.
 */
#include "gameplay/missions/Timeing.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/NumberFormat.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Text.h"
#include "packages/waypoint/WaypointHud.h"

namespace {
constexpr float kShortRouteSeconds = 25.0f;
}  // namespace

void Timeing::start() {
    StartMission();
    NEED(failed, MissionFailed);
    failed->setActive(false);
    NEED(text, timeText);
    // The Text is looked up once here because update() writes to it continually; timeText remains
    // the object that is shown and hidden.
    countdownText = text->getComponent<engine::Text>();
}

void Timeing::showWarning(bool shown) {
    NEED(warning, TimeEnding);
    warning->object().setActive(shown);
}

void Timeing::playTextState(const char* state) {
    NEED(text, timeText);
    auto* animator = needPart<engine::Animator>(*text, "timeText");
    if (!animator) return;
    animator->play(state);
}

void Timeing::StartMission() {
    missionStarted = true;
    // Every start resets the time, so bonus seconds left from an earlier run are not carried over.
    currntTime = missionTime;
    NEED(text, timeText);
    text->setActive(true);
    showWarning(false);
    playTextState("Time Anim");
}

void Timeing::EndMission() {
    missionStarted = false;
    showWarning(false);
    playTextState("New State");
    NEED(text, timeText);
    text->setActive(false);
}

// There is no upper limit: a bonus at 98 s gives 103, above the default missionTime of 100.
void Timeing::Time_Plus() { currntTime += kBonusSeconds; }

// Sets the time alone. It has to come after StartMission, which would overwrite it with
// missionTime.
void Timeing::Time_Mission_1() { currntTime = kShortRouteSeconds; }

void Timeing::update() {
    if (!missionStarted) return;
    currntTime -= runtime().time().deltaTime();
    NEED(text, countdownText);
    text->setText(engine::format::rounded(currntTime));
    // Both thresholds count the second they name: 10 s left warns, 0 s left fails. A bonus that
    // lifts the time above 10 s again leaves the warning on.
    if (currntTime <= kWarningSeconds) showWarning(true);
    if (currntTime <= 0.0f) {
        runtime().time().setTimeScale(kFailedTimeScale);
        NEED(failed, MissionFailed);
        failed->setActive(true);
        // Clears missionStarted, so the failure runs once, and hides the warning that was switched
        // on just above in the same update.
        EndMission();
        NEED(canvas, Canvas);
        canvas->setActive(false);
    }
}

ENGINE_CLASS(Timeing) {
    c.field("manager", &Timeing::manager)
        .field("MissionFailed", &Timeing::MissionFailed)
        .field("Canvas", &Timeing::Canvas)
        .field("timeText", &Timeing::timeText)
        .field("TimeEnding", &Timeing::TimeEnding)
        .field("missionTime", &Timeing::missionTime)
        .field("currntTime", &Timeing::currntTime)
        .field("countdownText", &Timeing::countdownText)
        .field("missionStarted", &Timeing::missionStarted)
        .op("StartMission", &Timeing::StartMission)
        .op("EndMission", &Timeing::EndMission)
        .op("Time_Plus", &Timeing::Time_Plus)
        .op("Time_Mission_1", &Timeing::Time_Mission_1);
}
