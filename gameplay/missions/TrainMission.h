#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
class Runtime;
class Text;
class Canvas;
class Animator;
class Timeline;
}  // namespace engine

// The railway station: three loads of coal and five wolves before the train can be boarded; the
// train then runs to the arrival trigger, which marks the journey as made and leaves for the
// loading scene. One class serves the coal trigger, the boarding trigger and the arrival trigger,
// each copy picking its role by acuxButtontiv and MissionFinish; the progress is shared by all.
class TrainMission : public engine::Component {
public:
    // Class-wide progress: the copy created last, coal loads taken (0..3), wolves counted (0..5)
    // and the wolf lock (1 while a death was just counted; the wolf clears it 2 s later).
    struct Shared {
        engine::Handle<TrainMission> instance;
        int WolfTiv = 0;
        int acuxtiv = 0;
        int WolfTiv_UNLOCK = 0;
    };
    static Shared& shared(engine::Runtime& runtime);

    static constexpr int kCoalLoads = 3;
    static constexpr int kWolves = 5;

    engine::Handle<engine::SceneObject> Acux;
    engine::Handle<engine::SceneObject> AcuxPicture;
    engine::Handle<engine::Text> AcuxText;
    engine::Handle<engine::Text> Wolf_TverText;
    engine::Handle<engine::SceneObject> AcuxButton;   // optional
    engine::Handle<engine::SceneObject> PoezdButton;  // optional
    engine::Handle<engine::Animator> Poezd;
    engine::Handle<engine::SceneObject> PoezdEnter_TimeLine;
    int acuxButtontiv = 0;  // 0 coal trigger, 1 boarding trigger
    engine::Handle<engine::SceneObject> MissionTarget;
    int MissionFinish = 0;  // 1 on the arrival trigger
    engine::Handle<engine::SceneObject> AcuxTransform;         // optional
    engine::Handle<engine::Canvas> CanvasBuy;                  // optional
    engine::Handle<engine::Timeline> TimeLineFinish;  // optional
    engine::Handle<engine::SceneObject> Health;
    engine::Handle<engine::SceneObject> PlayerGlobal;

    void WolfQanak();
    void AcuxTake();
    void MissTrans();
    void PoezdNster();
    void PoezdGas();
    void PoezdGasPause();
    void WolfUnlock();
    void Menu();
    void Restart();
    void HealthFunc();
    void HealthFalse();

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

protected:
    void awake() override;
    void start() override;

private:
    bool readyToBoard() const;
};
