/*
 * Counts coal loads and wolves towards boarding a train, and handles the triggers, buttons, train
 * animation and scene changes around it. The counts live in Shared, which the runtime holds, so
 * all copies see the same progress, while acuxButtontiv and MissionFinish decide how each copy's
 * trigger reacts. AcuxTake steps through a table of loads, WolfQanak adds wolves behind a lock,
 * and readyToBoard() compares both counts with their totals before the boarding button may show.
 */
#include "gameplay/missions/TrainMission.h"

#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/Timeline.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/NumberFormat.h"
#include "engine/runtime/Runtime.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "gameplay/missions/HealthPickup.h"

namespace {

// One load of coal, by the number of loads taken before it.
struct CoalLoad {
    bool firstLoad;        // the coal heap itself shows at the first load
    bool lastLoad;         // the button and the coal place go away after the last
    engine::Vector3 next;  // where the next coal place and the mission target go
};

// The index is the count before the load is added: at acuxtiv 1 the text becomes 2/3 and the coal
// place moves to x -30.425.
constexpr std::array<CoalLoad, TrainMission::kCoalLoads> kCoalTable{{
    {true, false, {81.69f, 7.081f, 58.774f}},
    {false, false, {-30.425f, 1.615f, 7.721f}},
    {false, true, {107.24f, 0.9f, -7.83f}},
}};

// The table cannot supply this position, since its first row already points to the second place.
const engine::Vector3 kFirstCoalPlace{-70.37f, 5.07f, 35.161f};

std::string counter(int count, int total) {
    return engine::format::integer(count) + "/" + engine::format::integer(total);
}

// For references that may be unset: an empty handle is skipped without any report.
void showIfSet(const engine::Handle<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.get()) o->setActive(shown);
}

}  // namespace

TrainMission::Shared& TrainMission::shared(engine::Runtime& runtime) { return runtime.shared<Shared>(); }

void TrainMission::awake() { shared(runtime()).instance = this; }

// Each copy resets the shared counts as it starts, so a copy started in mid-mission would put
// everyone's progress back to zero.
void TrainMission::start() {
    Shared& s = shared(runtime());
    s.WolfTiv = 0;
    s.acuxtiv = 0;
    s.WolfTiv_UNLOCK = 0;
}

bool TrainMission::readyToBoard() const {
    const Shared& s = shared(runtime());
    // Equality is enough because AcuxTake and WolfQanak both stop counting at their totals.
    return s.acuxtiv == kCoalLoads && s.WolfTiv == kWolves;
}

void TrainMission::onTriggerEnter(engine::Collider& other) {
    const engine::SceneObject& entering = other.object();
    if (entering.compareTag("Animal")) {
        // Progress is tested at the moment of entry: if the last wolf is counted while the Animal
        // is already inside, the boarding button waits for the next entry.
        if (acuxButtontiv == 0) showIfSet(AcuxButton, true);
        else if (acuxButtontiv == 1 && readyToBoard()) showIfSet(PoezdButton, true);
    }
    if (entering.compareTag("Poezd") && MissionFinish == 1) {
        // The canvas and its timeline are extras, and the timeline plays only if the canvas is
        // set. The preference and the scene load below happen either way.
        if (engine::Canvas* canvas = CanvasBuy.get()) {
            canvas->setEnabled(true);
            if (engine::Timeline* finish = TimeLineFinish.get()) finish->play();
        }
        runtime().prefs().setInt("StartAncela", 1);
        runtime().scenes().loadScene(1);
    }
}

void TrainMission::onTriggerExit(engine::Collider& other) {
    if (!other.object().compareTag("Animal")) return;
    // The same tests as on entry. The counts do not fall between resets, so a button shown on
    // entry still passes them here.
    if (acuxButtontiv == 0) showIfSet(AcuxButton, false);
    else if (acuxButtontiv == 1 && readyToBoard()) showIfSet(PoezdButton, false);
}

void TrainMission::WolfQanak() {
    Shared& s = shared(runtime());
    if (s.WolfTiv_UNLOCK != 0) return;
    // The lock is taken before the range check, so repeated calls for one death count once until
    // WolfUnlock clears it. A sixth wolf takes the lock but leaves the count at 5.
    s.WolfTiv_UNLOCK = 1;
    if (s.WolfTiv < 0 || s.WolfTiv >= kWolves) return;
    NEED(text, Wolf_TverText);
    text->setText(counter(s.WolfTiv + 1, kWolves));
    s.WolfTiv += 1;
}

void TrainMission::AcuxTake() {
    Shared& s = shared(runtime());
    // After the third load acuxtiv is 3, past the table's end, so further calls do nothing.
    if (s.acuxtiv < 0 || s.acuxtiv >= kCoalLoads) return;
    const CoalLoad& load = kCoalTable[static_cast<std::size_t>(s.acuxtiv)];
    if (load.firstLoad) {
        NEED(coal, Acux);
        coal->setActive(true);
    }
    NEED(picture, AcuxPicture);
    picture->setActive(true);
    NEED(text, AcuxText);
    text->setText(counter(s.acuxtiv + 1, kCoalLoads));
    if (load.lastLoad) {
        showIfSet(AcuxButton, false);
        NEED(place, AcuxTransform);
        place->setActive(false);
    } else if (engine::SceneObject* place = AcuxTransform.get()) {
        place->transform().setPosition(load.next);
    }
    // The target moves on the last load too: the coal place is hidden by then, but the target
    // still goes on to x 107.24.
    NEED(target, MissionTarget);
    target->transform().setPosition(load.next);
    // Raised last, because the row and the counter text are both worked out from the old value.
    s.acuxtiv += 1;
}

void TrainMission::MissTrans() {
    showIfSet(AcuxTransform, true);
    NEED(target, MissionTarget);
    target->transform().setPosition(kFirstCoalPlace);
}

void TrainMission::PoezdNster() {
    NEED(timeline, PoezdEnter_TimeLine);
    timeline->setActive(true);
}

void TrainMission::PoezdGas() {
    NEED(train, Poezd);
    train->play("PoezGnal");
    train->setSpeed(0.5f);
}

// Speed 0 holds the train's animation where it is; PoezdGas is what sets the speed to 0.5 again.
void TrainMission::PoezdGasPause() {
    NEED(train, Poezd);
    train->setSpeed(0.0f);
}

void TrainMission::WolfUnlock() { shared(runtime()).WolfTiv_UNLOCK = 0; }

// Neither button touches the time scale.
void TrainMission::Menu() { runtime().scenes().loadScene(0); }
void TrainMission::Restart() { runtime().scenes().loadScene(3); }

// The pickup is armed 1 s after it is dropped.
void TrainMission::HealthFunc() {
    // The delayed arming is scheduled only when place() returns true, so a pickup that was not
    // placed is not armed.
    if (healthpickup::place(*this, Health, "Health", PlayerGlobal, "PlayerGlobal")) invoke("HealthFalse", 1.0);
}

void TrainMission::HealthFalse() { healthpickup::arm(*this, Health, "Health"); }

ENGINE_CLASS(TrainMission) {
    c.field("Acux", &TrainMission::Acux)
        .field("AcuxPicture", &TrainMission::AcuxPicture)
        .field("AcuxText", &TrainMission::AcuxText)
        .field("Wolf_TverText", &TrainMission::Wolf_TverText)
        .field("AcuxButton", &TrainMission::AcuxButton)
        .field("PoezdButton", &TrainMission::PoezdButton)
        .field("Poezd", &TrainMission::Poezd)
        .field("PoezdEnter_TimeLine", &TrainMission::PoezdEnter_TimeLine)
        .field("acuxButtontiv", &TrainMission::acuxButtontiv)
        .field("MissionTarget", &TrainMission::MissionTarget)
        .field("MissionFinish", &TrainMission::MissionFinish)
        .field("AcuxTransform", &TrainMission::AcuxTransform)
        .field("CanvasBuy", &TrainMission::CanvasBuy)
        .field("TimeLineFinish", &TrainMission::TimeLineFinish)
        .field("Health", &TrainMission::Health)
        .field("PlayerGlobal", &TrainMission::PlayerGlobal)
        .op("WolfQanak", &TrainMission::WolfQanak)
        .op("AcuxTake", &TrainMission::AcuxTake)
        .op("MissTrans", &TrainMission::MissTrans)
        .op("PoezdNster", &TrainMission::PoezdNster)
        .op("PoezdGas", &TrainMission::PoezdGas)
        .op("PoezdGasPause", &TrainMission::PoezdGasPause)
        .op("WolfUnlock", &TrainMission::WolfUnlock)
        .op("Menu", &TrainMission::Menu)
        .op("Restart", &TrainMission::Restart)
        .op("HealthFunc", &TrainMission::HealthFunc)
        .op("HealthFalse", &TrainMission::HealthFalse);
}
