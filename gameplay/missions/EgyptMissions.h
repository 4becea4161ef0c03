#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
class AudioSource;
class BoxCollider;
class Runtime;
class SceneObject;
}  // namespace engine
class GlobalEvent;
class ThirdPersonFollow;

// The Egypt adventure: a chain of steps 0..33 on `hamar`, driven by the trigger box on this
// component's own object. Each entry of the player character (tag "Animal") runs the current
// step's row, moves the box on and advances the step; a few steps wait for a monster's death (the
// hooks below, called through instance()), a button or a timeline signal instead. Before the
// first frame the chain restores itself from the stored checkpoint "GameSaves".
class EgyptMissions : public engine::Component {
public:
    struct Shared {
        engine::Handle<EgyptMissions> instance;  // the chain created last
    };
    static engine::Handle<EgyptMissions>& instance(engine::Runtime& runtime);

    // Timelines, each played by showing its object.
    engine::Handle<engine::SceneObject> TimeLine_START;
    engine::Handle<engine::SceneObject> TimeLineDialog;
    engine::Handle<engine::SceneObject> TimeLineDoor;
    engine::Handle<engine::SceneObject> TimeLine_Nature_Dialog;
    engine::Handle<engine::SceneObject> TimeLine_Nature_Monstor;
    engine::Handle<engine::SceneObject> TimeLine_Green_BigMonstor;
    engine::Handle<engine::SceneObject> TimeLine_Cobra;
    engine::Handle<engine::SceneObject> TimeLine_Pirate;
    engine::Handle<engine::SceneObject> TimeLine_Horse_Flye;
    engine::Handle<engine::SceneObject> ItemInfo;
    engine::Handle<engine::SceneObject> ItemButton;
    engine::Handle<engine::SceneObject> Item1;
    engine::Handle<engine::SceneObject> Item2;
    // Music: switched on and off with their objects.
    engine::Handle<engine::AudioSource> Music;
    engine::Handle<engine::AudioSource> Nature_Music;
    engine::Handle<engine::AudioSource> Action_Music;
    engine::Handle<engine::AudioSource> Action_Music2;
    engine::Handle<engine::Animator> Kin;
    engine::Handle<engine::Animator> Txa;
    engine::Handle<engine::SceneObject> Karq;
    engine::Handle<engine::SceneObject> GreenMonstr_Door_Open;
    engine::Handle<engine::SceneObject> GreenMonstr_Door_Open_2;
    engine::Handle<ThirdPersonFollow> vcam;
    std::shared_ptr<GlobalEvent> Horse;
    engine::Handle<engine::SceneObject> HorseTev;
    engine::Handle<engine::SceneObject> Health;
    engine::Handle<engine::SceneObject> PlayerGlobal;
    int itemTiv = 0;
    bool FogBul = false;
    int hamar = 0;
    engine::Color FogColor2;
    engine::Handle<engine::SceneObject> FlyHores;
    engine::Handle<engine::SceneObject> LoadScene;
    engine::Handle<engine::SceneObject> TutorHorse;
    engine::Handle<engine::SceneObject> NavDoor_1;
    engine::Handle<engine::SceneObject> NavDoor_2;
    engine::Handle<engine::SceneObject> Boat;
    engine::Handle<engine::SceneObject> DirectionLight;
    engine::Handle<engine::SceneObject> TutorDoor;
    int GameSave = 0;
    engine::Handle<engine::SceneObject> CinemCam_forSaveTrans;
    engine::Handle<engine::SceneObject> Respawn;

    // Hooks of the monsters. None tests the step; each call has its whole effect again.
    void KarqMission();
    void GreenMonster_Door_Open_Func();
    void TimeLine_CobraFunc();

    // Bound in the scene to buttons, timeline signals and animation events.
    void ItemsTrue();
    void depi_Nature();
    void TimeScaleNorm();
    void CinemCam_HorsCam();
    void CinemCam_HorsCam_ZoomFalse();
    void MusicNature_Min();
    void MusicNature_Max();
    void HealthFunc();
    void RestartGame();
    void MainMenu();

    // Its own delayed calls.
    void MusicVol();
    void CinemTrans1();
    void HealthFalse();
    void LoadScenes();
    void LoadScenes2();
    void LoadScenes5();

    void onTriggerEnter(engine::Collider& other) override;

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    bool runStep(int step);
    bool restore(int checkpoint);
    void moveTrigger(const engine::Vector3& position);
    void moveTrigger(const engine::Vector3& position, float yaw);
    engine::BoxCollider* box();
    bool resizeBox(const engine::Vector3& size);
    bool armExit(const char* exit);
    bool setVolume(const engine::Handle<engine::AudioSource>& source, const char* field, float volume);
    bool switchMusic(const engine::Handle<engine::AudioSource>& source, const char* field, bool on);
    bool openWings(const engine::Handle<engine::SceneObject>& door, const char* field);
    // A door's two wings are its first two children; false with the missing-part line without them.
    bool hasWings(const engine::SceneObject& door, const char* field) const;
    bool shoulderOffset(const engine::Vector3& offset);
    void storeCheckpoint(int value);
    void requestInterstitial();
};
