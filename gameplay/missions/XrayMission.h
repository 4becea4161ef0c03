#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class PhraseRandomizer;
class VirtualCamera;
class WaypointHud;

// The X-ray post of the quarantine checkpoint. The call button brings the next person through the
// door; the device shows them 6 s later and the zone button is armed at 8 s, with the person's plea
// for 4 s. Each zone pays into the mission wallet (left 100, right 50) and sends the person away;
// five make a day ("0/5".."5/5"). After the fifth the player may sleep, in the mission trigger, to
// the next day. The copy on the exit trigger (`Load` 2) leaves for the loading scene.
class XrayMission : public engine::Component {
public:
    static constexpr int kPerDay = 5;
    static constexpr int kExit = 2;  // `Load` of the exit trigger's copy
    static constexpr double kDeviceAfter = 6.0;
    static constexpr double kArmedAfter = 8.0;
    static constexpr double kNextPersonAfter = 5.0;
    static constexpr double kPleaFor = 4.0;
    static constexpr int kLeftPay = 100;
    static constexpr int kRightPay = 50;

    engine::Handle<engine::SceneObject> SelectZone;
    engine::Handle<engine::SceneObject> NewHuman;
    engine::Handle<engine::SceneObject> DoorPeople;
    engine::Handle<engine::SceneObject> SleepButton;
    engine::Handle<engine::Text> Day;
    engine::Handle<engine::SceneObject> Rengen;
    engine::Handle<engine::SceneObject> Hellic;
    engine::Handle<WaypointHud> Hud;
    engine::Handle<engine::SceneObject> People1;
    engine::Handle<engine::SceneObject> People2;
    engine::Handle<engine::SceneObject> People3;
    engine::Handle<engine::SceneObject> People4;
    engine::Handle<engine::SceneObject> People5;
    engine::Handle<engine::SceneObject> People6;  // not used
    engine::Handle<engine::SceneObject> Zombies;
    engine::Handle<engine::SceneObject> Zenq;
    engine::Handle<engine::SceneObject> XrayPistole;
    engine::Handle<engine::SceneObject> XrayZnak;  // may be left unset
    engine::Handle<PhraseRandomizer> TextRandom;
    engine::Handle<VirtualCamera> ScanZoom;
    engine::Handle<engine::Text> PeopleText;
    bool SleepButtonBool = false;  // sleep is allowed: from the fifth choice until sleep
    int Load = 0;
    int people = 0;  // sent to a zone this day
    int tivLang = 0;
    int TivLoadScene = 0;

    // Bound in the scene.
    void New_Peples();
    void QuarantineZoneLeft();
    void QuarantineZoneRight();
    void Sleep();
    void ScanerZoom();
    void ScanerZoom_Minus();
    void ChangeMission_Pos();
    void HelicTrue();
    // Its own delayed calls.
    void RengenTrue();
    void SelectZone_Button();
    void TextFalse();
    void DoorMinus();
    void People2True();
    void People3True();
    void People4True();
    void People5True();

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

protected:
    void awake() override;

private:
    void sendToZone(int pay, const char* walk);
    bool arm(const engine::Handle<engine::SceneObject>& button, const char* field, bool armed);
    bool playOn(const engine::Handle<engine::SceneObject>& object, const char* field, const char* state);
    bool marker0Shown();
    engine::SceneObject* slot0();
};
