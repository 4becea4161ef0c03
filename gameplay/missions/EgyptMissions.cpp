/*
 * Drives the Egypt story from one trigger that is moved from place to place. The step in hamar
 * selects a table row; an entry makes that step's changes, moves the trigger and then advances
 * hamar. Some steps have no row or repeat, and there the chain waits for a public operation such
 * as KarqMission, depi_Nature or TimeLine_CobraFunc to set the step. Checkpoints go to the
 * "GameSaves" preference, from which start() restores the player, trigger and step. Helpers return
 * false on a missing reference, so callers can stop before they advance.
 */
#include "gameplay/missions/EgyptMissions.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ClassRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/missions/EgyptChain.h"
#include "gameplay/missions/HealthPickup.h"
#include "gameplay/missions/Items.h"
#include "packages/creature/GlobalEvent.h"
#include "packages/vcam/ThirdPersonFollow.h"
#include "packages/waypoint/WaypointHud.h"
#include "shell/services/GuardedAds.h"

// A scene reference and its field name, for the engine's error when it is missing.
#define REF(field) field, #field

namespace {

using engine::Quaternion;
using engine::Vector3;

Quaternion yawOf(float yaw) { return Quaternion::euler(0.0f, yaw, 0.0f); }

// Places an object and turns it to a yaw, in world space.
void place(engine::SceneObject& o, const Vector3& position, float yaw) {
    o.transform().setPositionAndRotation(position, yawOf(yaw));
}

}  // namespace

// One handle per runtime, shared by all instances; the component that woke last is the one it
// holds.
engine::Handle<EgyptMissions>& EgyptMissions::instance(engine::Runtime& runtime) {
    return runtime.shared<Shared>().instance;
}

void EgyptMissions::awake() { instance(runtime()) = this; }

// ---- trigger entries --------------------------------------------------------------------------

void EgyptMissions::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag("Animal")) return;
    const egypt::StepRow* row = egypt::stepRow(hamar);
    if (!row) return;
    // Kept because hamar changes below, while the interstitial check at the end needs the step
    // that has just run.
    const int step = hamar;
    // A reference missing on the way stops the entry before the step moves on, so the next
    // entry runs the same row again.
    if (!runStep(step)) return;
    // The trigger moves after the step's own changes, and rows without a position leave it where
    // those changes or other operations put it.
    if (row->triggerTo) {
        if (row->yaw) moveTrigger(*row->triggerTo, *row->yaw);
        else moveTrigger(*row->triggerTo);
    }
    hamar = row->next;
    if (step == 20 || step == 24) requestInterstitial();
}

// The row's own changes, in the order they are made; false when a reference is missing.
bool EgyptMissions::runStep(int step) {
    // The checks are chained with &&, so the first missing reference skips what follows it.
    // Changes already made are not undone and are made again when the entry is retried.
    switch (step) {
        case 0:
            // The music drops to 0.099 while the dialog is shown, and MusicVol raises it to 0.365
            // after 11 s.
            if (!needShown(REF(TimeLineDialog)) || !setVolume(REF(Music), 0.099f)) return false;
            invoke("MusicVol", 11.0);
            return true;
        case 4: return switchMusic(REF(Action_Music2), true) && switchMusic(REF(Music), false);
        case 5:
            // The volume is set before the object is switched on, so the music returns at 0.14.
            return switchMusic(REF(Action_Music2), false) && setVolume(REF(Music), 0.14f) &&
                   switchMusic(REF(Music), true);
        case 6:
        // Both steps show the same button; ItemsTrue tells the first press from the second by
        // itemTiv.
        case 7: return needShown(REF(ItemButton));
        case 10:
            // Game time stands still until TimeScaleNorm, or one of the scene changes that reset
            // the scale, sets it back to 1.
            runtime().time().setTimeScale(0.0f);
            return needShown(REF(TutorHorse));
        case 11: return needShown(REF(TimeLine_Nature_Dialog));
        // From here on update() moves the fog every frame; nothing in this file clears the flag.
        case 19: FogBul = true; return true;
        case 20: {
            if (!switchMusic(REF(Action_Music2), true)) return false;
            Action_Music2->play();
            if (!switchMusic(REF(Music), false) || !needShown(REF(TimeLine_Nature_Monstor))) return false;
            // Horse is raised as an event instead of being shown or hidden, so it gets its own
            // check and error report here.
            if (!Horse) {
                reportUnassigned("Horse");
                return false;
            }
            Horse->raise(runtime());
            return needShown(REF(HorseTev), false) && shoulderOffset({0.5f, 0.0f, 0.0f});
        }
        case 23: {
            engine::BoxCollider* trigger = box();
            if (!trigger) return false;
            // With its collider off the trigger takes no entries. The chain waits at step 24 until
            // GreenMonster_Door_Open_Func switches the collider on again.
            trigger->setEnabled(false);
            WaypointHud::hideMarker(runtime(), 0);
            return needShown(REF(TimeLine_Green_BigMonstor));
        }
        case 24:
            runtime().prefs().setInt("LoadingScene", 2);
            if (!armExit("LoadScenes2")) return false;
            WaypointHud::showMarker(runtime(), 0);
            return true;
        case 25:
            if (!needShown(REF(TimeLine_Horse_Flye))) return false;
            WaypointHud::showMarker(runtime(), 0);
            return true;
        case 27:
            // The exit is armed first, so checkpoint 3 is not stored when the loading panel is
            // missing.
            if (!armExit("LoadScenes")) return false;
            storeCheckpoint(3);
            return true;
        case 28:
            // The box stays this large until step 29 sets it back to unit size.
            if (!resizeBox({28.96f, 28.12f, 53.2f})) return false;
            storeCheckpoint(5);
            return true;
        // The table keeps the chain at 29, so each further entry runs this case again until
        // TimeLine_CobraFunc moves on to 30.
        case 29: {
            if (!needShown(REF(TimeLine_Pirate)) || !switchMusic(REF(Nature_Music), false) ||
                !switchMusic(REF(Action_Music), true))
                return false;
            engine::SceneObject* light = need(REF(DirectionLight));
            if (!light) return false;
            light->transform().setRotation(Quaternion::euler(-4.3f, 52.1f, 1.0f));
            return resizeBox({1.0f, 1.0f, 1.0f});
        }
        case 30: return resizeBox({1.0f, 1.0f, 1.0f});
        // The last row: the step becomes 33, which has no row, so later entries do nothing while
        // the exit to scene 5 is pending.
        case 32:
            if (!armExit("LoadScenes5")) return false;
            storeCheckpoint(6);
            return true;
        default: return true;  // a row that only moves the trigger
    }
}

// ---- restore ----------------------------------------------------------------------------------

void EgyptMissions::start() {
    WaypointHud::hideMarker(runtime(), 1);
    // A preference that was never stored reads as 0, which start() treats as a new game with the
    // intro.
    GameSave = runtime().prefs().getInt("GameSaves", 0);
    if (GameSave == 0) {
        needShown(REF(TimeLine_START));
        return;
    }
    restore(GameSave);
}

// Puts the world into the state a checkpoint expects. The steps run in order and stop at the first
// missing reference, leaving the earlier ones in place; start() does not use the result.
bool EgyptMissions::restore(int checkpoint) {
    const egypt::RestoreRow* row = egypt::restoreRow(checkpoint);
    if (!row) return false;  // a fresh start without the intro
    if (checkpoint == 1) {
        // The item was collected twice on the way here: its counter ends at "2/2".
        Items* items = need(Items::instance(runtime()), "Items.instance");
        if (!items) return false;
        items->itemfalse();
        items->itemfalse_2();
    }
    engine::SceneObject* player = need(PlayerGlobal, "PlayerGlobal");
    if (!player) return false;
    engine::SceneObject* respawn = need(Respawn, "Respawn");
    if (!respawn) return false;
    place(*player, row->player, row->playerYaw);
    // The respawn point gets the same pose as the player, so it matches the checkpoint and not the
    // start of the scene.
    place(*respawn, row->player, row->playerYaw);
    moveTrigger(row->trigger);
    // Must agree with the trigger position set just above. Checkpoint 2, for example, puts the
    // trigger at (-219, 5.91, 334.44) with step 25, and the next entry there runs row 25.
    hamar = row->step;
    engine::SceneObject* camera = need(CinemCam_forSaveTrans, "CinemCam_forSaveTrans");
    if (!camera) return false;
    // The camera is placed while the rest is being prepared; it is shown at the end of the method
    // and hidden a second later by CinemTrans1.
    camera->transform().setPositionAndRotation(row->camera, Quaternion::euler(row->cameraEuler));

    if (checkpoint == 2) {
        // Back from the first tomb: the green monster's door stands open.
        engine::SceneObject* door = need(GreenMonstr_Door_Open, "GreenMonstr_Door_Open");
        if (!door) return false;
        engine::Transform& t = door->transform();
        auto* animator = needPart<engine::Animator>(*door, "GreenMonstr_Door_Open");
        if (!animator || !hasWings(*door, "GreenMonstr_Door_Open")) return false;
        // A running animator could overwrite the wing rotations set by hand below.
        animator->setEnabled(false);
        t.child(0)->setLocalRotation(yawOf(-100.796f));
        t.child(1)->setLocalRotation(yawOf(100.0f));
        if (!setVolume(REF(Nature_Music), 0.18f) || !switchMusic(REF(Nature_Music), true)) return false;
    } else if (checkpoint == 4 || checkpoint == 5) {
        engine::SceneObject* horse = need(FlyHores, "FlyHores");
        if (!horse) return false;
        horse->transform().setPosition({-301.98f, 26.5499f, 53.7099f});
        if (!needShown(REF(Boat)) || !setVolume(REF(Nature_Music), 0.2f) || !switchMusic(REF(Nature_Music), true))
            return false;
    }

    if (!needShown(REF(TimeLine_START), false) || !switchMusic(REF(Music), false) || !needShown(REF(CinemCam_forSaveTrans)))
        return false;
    invoke("CinemTrans1", 1.0);
    return true;
}

// ---- fog --------------------------------------------------------------------------------------

void EgyptMissions::update() {
    if (!FogBul) return;
    engine::RenderSettings& settings = engine::RenderSettings::of(runtime());
    // The current scene fog goes in and the result is written back, so each frame continues from
    // the last. The distances stand still while the time scale is 0.
    egypt::Fog fog = egypt::driftFog({settings.fogColor, settings.fogStartDistance, settings.fogEndDistance},
                                     FogColor2, runtime().time().timeExact(), runtime().time().deltaTime());
    settings.fogColor = fog.color;
    settings.fogStartDistance = fog.start;
    settings.fogEndDistance = fog.end;
}

// ---- hooks ------------------------------------------------------------------------------------

void EgyptMissions::KarqMission() {
    // All three characters are looked up before the first change, so a missing one leaves the
    // scene as it was.
    NEED(kin, Kin);
    NEED(txa, Txa);
    NEED(karq, Karq);
    engine::Transform* seat = karq->transform().parent();
    // Both are attached to Karq's parent before being placed, because the local positions below
    // are measured from it. Their rotations are set in world space instead.
    kin->transform().setParent(seat, true);
    txa->transform().setParent(seat, true);
    kin->play("Sitting (1)");
    txa->play("Sitting (1)");
    kin->transform().setLocalPosition({-0.19699f, 0.296f, 0.18199f});
    kin->transform().setRotation(Quaternion::euler(14.603f, 35.0f, 7.59f));
    txa->transform().setLocalPosition({-0.199115f, 0.36443f, 1.86f});
    txa->transform().setRotation(Quaternion::euler(-4.879f, 101.532f, 4.108f));
    moveTrigger({-2.052f, 2.0799f, 29.17f});
    // The waypoint changes from marker 0 to marker 1 here; depi_Nature changes it back.
    WaypointHud::showMarker(runtime(), 1);
    WaypointHud::hideMarker(runtime(), 0);
    NEED(fight, Action_Music);
    fight->stop();
    if (!switchMusic(REF(Nature_Music), true)) return;
    // Step 9 has no row, so trigger entries are ignored; it is the one value that lets depi_Nature
    // act.
    hamar = 9;
}

void EgyptMissions::GreenMonster_Door_Open_Func() {
    NEED(door, GreenMonstr_Door_Open_2);
    engine::Transform& t = door->transform();
    if (!hasWings(*door, "GreenMonstr_Door_Open_2")) return;
    t.child(0)->setRotation(yawOf(-109.796f));
    t.child(1)->setRotation(yawOf(108.464f));
    engine::BoxCollider* trigger = box();
    if (!trigger) return;
    // Undoes the switch-off of step 23. That row has already set hamar to 24, so the next entry
    // runs step 24 at the new position.
    trigger->setEnabled(true);
    trigger->setSize({1.0f, 1.0f, 1.0f});
    moveTrigger({-207.27f, 4.709f, 292.98f});
    WaypointHud::showMarker(runtime(), 0);
}

void EgyptMissions::TimeLine_CobraFunc() {
    if (!needShown(REF(TimeLine_Cobra))) return;
    // These doors open by activating their first two children, not by turning them.
    if (!openWings(REF(NavDoor_1)) || !openWings(REF(NavDoor_2))) return;
    if (!switchMusic(REF(Action_Music), false) || !setVolume(REF(Action_Music2), 0.2f) ||
        !switchMusic(REF(Action_Music2), true))
        return;
    moveTrigger({88.318f, 5.655f, 17.80999f});
    // Ends the repetition of row 29; the next entry runs row 30.
    hamar = 30;
    needShown(REF(TutorDoor));
}

// ---- bound operations -------------------------------------------------------------------------

void EgyptMissions::ItemsTrue() {
    // Works together with steps 6 and 7. The entry at 6 shows the button and the first press
    // places Item1 and moves the trigger; the entry at 7 shows the button again and the second
    // press places Item2 and stores checkpoint 1. With itemTiv at 2, further presses do nothing.
    if (itemTiv == 0) {
        if (!needShown(REF(Item1))) return;
        itemTiv = 1;
        moveTrigger({-25.799f, 2.10999f, 52.8199f});
    } else if (itemTiv == 1) {
        if (!needShown(REF(TimeLineDoor)) || !needShown(REF(ItemInfo), false) || !needShown(REF(Item2))) return;
        GameSave = 1;
        itemTiv = 2;
        runtime().prefs().setInt("GameSaves", 1);
    }
}

void EgyptMissions::depi_Nature() {
    // Takes effect once, after KarqMission: the step becomes 10 at the end, and later calls return
    // here.
    if (hamar != 9) return;
    moveTrigger({-23.1599f, 2.33999f, -37.5f});
    if (!resizeBox({6.0f, 1.0f, 1.0f})) return;
    WaypointHud::hideMarker(runtime(), 1);
    WaypointHud::showMarker(runtime(), 0);
    hamar = 10;
}

void EgyptMissions::TimeScaleNorm() { runtime().time().setTimeScale(1.0f); }
// Pulls the camera back by 2.12; the ZoomFalse operation returns to the offset that step 20 sets.
void EgyptMissions::CinemCam_HorsCam() { shoulderOffset({0.5f, 0.0f, -2.12f}); }
void EgyptMissions::CinemCam_HorsCam_ZoomFalse() { shoulderOffset({0.5f, 0.0f, 0.0f}); }
void EgyptMissions::MusicNature_Min() { setVolume(REF(Nature_Music), 0.12f); }
void EgyptMissions::MusicNature_Max() { setVolume(REF(Nature_Music), 0.365f); }

void EgyptMissions::HealthFunc() {
    if (!healthpickup::place(*this, REF(Health), REF(PlayerGlobal))) return;
    // The pickup is armed one second after it was placed, and not at all if placing it failed.
    invoke("HealthFalse", 1.0);
}

void EgyptMissions::RestartGame() {
    // Step 10 may have left the time scale at 0, so it is reset before the load instead of being
    // carried into the new run.
    runtime().time().setTimeScale(1.0f);
    runtime().scenes().loadScene(runtime().scenes().activeScene().buildIndex);
    requestInterstitial();
}

void EgyptMissions::MainMenu() {
    runtime().time().setTimeScale(1.0f);
    runtime().scenes().loadScene(0);
    requestInterstitial();
}

// ---- delayed calls ----------------------------------------------------------------------------

void EgyptMissions::MusicVol() { setVolume(REF(Music), 0.365f); }
void EgyptMissions::CinemTrans1() { needShown(REF(CinemCam_forSaveTrans), false); }
void EgyptMissions::HealthFalse() { healthpickup::arm(*this, REF(Health)); }
// Used by step 27. Unlike the other two exits it requests no interstitial.
void EgyptMissions::LoadScenes() { runtime().scenes().loadScene(4); }

void EgyptMissions::LoadScenes2() {
    runtime().scenes().loadScene(0);
    requestInterstitial();
}

void EgyptMissions::LoadScenes5() {
    runtime().scenes().loadScene(5);
    requestInterstitial();
}

// ---- helpers ----------------------------------------------------------------------------------

void EgyptMissions::moveTrigger(const Vector3& position) { transform().setPosition(position); }

void EgyptMissions::moveTrigger(const Vector3& position, float yaw) {
    transform().setPositionAndRotation(position, yawOf(yaw));
}

// The size is local to the collider and replaces the old one. False means that there is no box,
// and the step cases then stop without advancing.
bool EgyptMissions::resizeBox(const Vector3& size) {
    engine::BoxCollider* trigger = box();
    if (trigger) trigger->setSize(size);
    return trigger != nullptr;
}

// The loading panel shows at once; the exit itself runs 1.5 s later.
bool EgyptMissions::armExit(const char* exit) {
    // Without the panel no exit is scheduled, so the step stays and the next entry can try again.
    if (!needShown(REF(LoadScene))) return false;
    invoke(exit, 1.5);
    return true;
}

engine::BoxCollider* EgyptMissions::box() {
    return needPart<engine::BoxCollider>(object());
}

// The result says whether the source exists, which lets callers chain it with &&; `field` serves
// the error report.
bool EgyptMissions::setVolume(const engine::Handle<engine::AudioSource>& source, const char* field, float volume) {
    engine::AudioSource* s = need(source, field);
    if (s) s->setVolume(volume);
    return s != nullptr;
}

// Switches the whole object of the source, so step 20 still calls play() separately.
bool EgyptMissions::switchMusic(const engine::Handle<engine::AudioSource>& source, const char* field, bool on) {
    engine::AudioSource* s = need(source, field);
    if (s) s->object().setActive(on);
    return s != nullptr;
}

bool EgyptMissions::hasWings(const engine::SceneObject& door, const char* field) const {
    // Callers use child(0) and child(1) straight afterwards, so both must exist; more children do
    // no harm.
    if (door.transform().childCount() >= 2) return true;
    reportMissingPart(field, "second child");
    return false;
}

bool EgyptMissions::openWings(const engine::Handle<engine::SceneObject>& door, const char* field) {
    engine::SceneObject* d = need(door, field);
    if (!d) return false;
    if (!hasWings(*d, field)) return false;
    engine::Transform& t = d->transform();
    t.child(0)->object().setActive(true);
    t.child(1)->object().setActive(true);
    return true;
}

bool EgyptMissions::shoulderOffset(const Vector3& offset) {
    ThirdPersonFollow* follow = need(vcam, "vcam");
    if (follow) follow->shoulderOffset = offset;
    return follow != nullptr;
}

// Keeps the field and the stored preference equal. The values 3 and 6 are stored too, although
// restore() has no row for them.
void EgyptMissions::storeCheckpoint(int value) {
    GameSave = value;
    runtime().prefs().setInt("GameSaves", value);
}

void EgyptMissions::requestInterstitial() { guardedads::interstitial(runtime()); }

// The delayed calls are registered under the same names that invoke and armExit receive as
// strings, so renaming one means changing both places.
ENGINE_CLASS(EgyptMissions) {
    c.field("TimeLine_START", &EgyptMissions::TimeLine_START)
        .field("TimeLineDialog", &EgyptMissions::TimeLineDialog)
        .field("TimeLineDoor", &EgyptMissions::TimeLineDoor)
        .field("TimeLine_Nature_Dialog", &EgyptMissions::TimeLine_Nature_Dialog)
        .field("TimeLine_Nature_Monstor", &EgyptMissions::TimeLine_Nature_Monstor)
        .field("TimeLine_Green_BigMonstor", &EgyptMissions::TimeLine_Green_BigMonstor)
        .field("TimeLine_Cobra", &EgyptMissions::TimeLine_Cobra)
        .field("TimeLine_Pirate", &EgyptMissions::TimeLine_Pirate)
        .field("TimeLine_Horse_Flye", &EgyptMissions::TimeLine_Horse_Flye)
        .field("ItemInfo", &EgyptMissions::ItemInfo)
        .field("ItemButton", &EgyptMissions::ItemButton)
        .field("Item1", &EgyptMissions::Item1)
        .field("Item2", &EgyptMissions::Item2)
        .field("Music", &EgyptMissions::Music)
        .field("Nature_Music", &EgyptMissions::Nature_Music)
        .field("Action_Music", &EgyptMissions::Action_Music)
        .field("Action_Music2", &EgyptMissions::Action_Music2)
        .field("Kin", &EgyptMissions::Kin)
        .field("Txa", &EgyptMissions::Txa)
        .field("Karq", &EgyptMissions::Karq)
        .field("GreenMonstr_Door_Open", &EgyptMissions::GreenMonstr_Door_Open)
        .field("GreenMonstr_Door_Open_2", &EgyptMissions::GreenMonstr_Door_Open_2)
        .field("vcam", &EgyptMissions::vcam)
        .field("Horse", &EgyptMissions::Horse)
        .field("HorseTev", &EgyptMissions::HorseTev)
        .field("Health", &EgyptMissions::Health)
        .field("PlayerGlobal", &EgyptMissions::PlayerGlobal)
        .field("itemTiv", &EgyptMissions::itemTiv)
        .field("FogBul", &EgyptMissions::FogBul)
        .field("hamar", &EgyptMissions::hamar)
        .field("FogColor2", &EgyptMissions::FogColor2)
        .field("FlyHores", &EgyptMissions::FlyHores)
        .field("LoadScene", &EgyptMissions::LoadScene)
        .field("TutorHorse", &EgyptMissions::TutorHorse)
        .field("NavDoor_1", &EgyptMissions::NavDoor_1)
        .field("NavDoor_2", &EgyptMissions::NavDoor_2)
        .field("Boat", &EgyptMissions::Boat)
        .field("DirectionLight", &EgyptMissions::DirectionLight)
        .field("TutorDoor", &EgyptMissions::TutorDoor)
        .field("GameSave", &EgyptMissions::GameSave)
        .field("CinemCam_forSaveTrans", &EgyptMissions::CinemCam_forSaveTrans)
        .field("Respawn", &EgyptMissions::Respawn)
        .op("KarqMission", &EgyptMissions::KarqMission)
        .op("GreenMonster_Door_Open_Func", &EgyptMissions::GreenMonster_Door_Open_Func)
        .op("TimeLine_CobraFunc", &EgyptMissions::TimeLine_CobraFunc)
        .op("ItemsTrue", &EgyptMissions::ItemsTrue)
        .op("depi_Nature", &EgyptMissions::depi_Nature)
        .op("TimeScaleNorm", &EgyptMissions::TimeScaleNorm)
        .op("CinemCam_HorsCam", &EgyptMissions::CinemCam_HorsCam)
        .op("CinemCam_HorsCam_ZoomFalse", &EgyptMissions::CinemCam_HorsCam_ZoomFalse)
        .op("MusicNature_Min", &EgyptMissions::MusicNature_Min)
        .op("MusicNature_Max", &EgyptMissions::MusicNature_Max)
        .op("HealthFunc", &EgyptMissions::HealthFunc)
        .op("RestartGame", &EgyptMissions::RestartGame)
        .op("MainMenu", &EgyptMissions::MainMenu)
        .op("MusicVol", &EgyptMissions::MusicVol)
        .op("CinemTrans1", &EgyptMissions::CinemTrans1)
        .op("HealthFalse", &EgyptMissions::HealthFalse)
        .op("LoadScenes", &EgyptMissions::LoadScenes)
        .op("LoadScenes2", &EgyptMissions::LoadScenes2)
        .op("LoadScenes5", &EgyptMissions::LoadScenes5);
}
