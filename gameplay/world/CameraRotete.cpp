#include "gameplay/world/CameraRotete.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Runtime.h"
#include "packages/traffic/OrbitCamera.h"

namespace {

using engine::Vector3;

// Where the man stands when the girl runs off, and where the girl waits once called.
constexpr Vector3 kManAt{3.18f, -1.140246f, -12.82f};
constexpr Vector3 kManTurn{6.114f, 0.363f, 0.003f};
constexpr Vector3 kGirlCalledAt{-6.91f, -1.12f, 1.97f};
constexpr Vector3 kGirlCalledTurn{2.044f, -264.27f, 1.09f};
// The sofa seat and the camera's heights above the player seated and standing.
constexpr Vector3 kSofaAt{-0.42f, -1.092f, -2.89f};
constexpr Vector3 kSofaTurn{2.044f, 95.73f, 1.09f};
constexpr float kCameraSeated = 1.36f;
constexpr float kCameraStanding = 1.87f;
constexpr float kCameraSide = 0.32f;
constexpr float kBodyHeight = 1.6f;
// The fades to night hand over to the call or the seat this much later.
constexpr double kCallAfterNight = 1.0;
constexpr double kSeatAfterNight = 0.5;

// The interior's sounds are objects found by name; one the scene lacks (or that has no source) is
// left out without a word.
engine::AudioSource* sound(engine::Runtime& rt, std::string_view name) {
    engine::SceneObject* o = rt.find(name);
    return o ? o->getComponent<engine::AudioSource>() : nullptr;
}

void playSound(engine::Runtime& rt, std::string_view name) {
    if (engine::AudioSource* s = sound(rt, name)) s->play();
}

// The zones' sounds play as their sources are switched on.
void enableSound(engine::Runtime& rt, std::string_view name) {
    if (engine::AudioSource* s = sound(rt, name)) s->setEnabled(true);
}

}  // namespace

void CameraRotete::start() {
    if (!showDoor(false)) return;
    if (engine::AudioSource* door = sound(runtime(), "OpenDoor")) door->stop();
    state_ = true;
    if (engine::SceneObject* pivot = MyPivot.get()) animPivot = pivot->getComponent<engine::Animator>();
    if (engine::SceneObject* rig = MyPivot2.get()) animPivot2 = rig->getComponent<engine::Animator>();
}

// ---- the zones --------------------------------------------------------------------------------

void CameraRotete::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag("Player")) return;
    switch (trgNumber) {
        case 2:
            playPivot("female_sitt-s-loop 0");
            break;
        case 3:
            showDoor(true);
            break;
        case 4:
            enableSound(runtime(), "Triggaxjik");
            playPivot("girl_idle1 0 1");
            break;
        case 5:
            enableSound(runtime(), "Triggaxjik1");
            playPivot("female_Idle wall 0");
            break;
        case 6: {
            engine::Animator* dog = pivotAnimator();
            if (!dog) return;
            dog->setEnabled(true);
            enableSound(runtime(), "DogTrigger");
            dog->play("Rest 0");
            break;
        }
        default:
            break;  // not a zone
    }
}

// Whoever leaves, from whichever zone: the door button goes.
void CameraRotete::onTriggerExit(engine::Collider&) { showDoor(false); }

// ---- the buttons ------------------------------------------------------------------------------

void CameraRotete::func3() { toggle("OpenDoor", "Open Door", "Close Door"); }
void CameraRotete::func4() { toggle("Par", "Take", "Take 0"); }
void CameraRotete::func5() { toggle("NstelTrig", "13_03", "Grounded"); }

void CameraRotete::toggle(std::string_view soundName, std::string_view whenOn, std::string_view whenOff) {
    playSound(runtime(), soundName);
    if (!playPivot(state_ ? whenOn : whenOff)) return;
    state_ = !state_;
}

// The girl runs off and the man takes his place; pressed again, she stands.
void CameraRotete::func6() {
    if (!state_) {
        if (playPivot("Grounded")) state_ = true;
        return;
    }
    NEED(man, Mard);
    man->transform().setPositionAndRotation(kManAt, engine::Quaternion::euler(kManTurn));
    if (!playPivot("Running")) return;
    state_ = false;
}

// Night falls (only while the toggle is on); the girl is called a second later either way.
void CameraRotete::func7() {
    if (state_) {
        engine::Animator* rig = rigAnimator();
        if (!rig) return;
        rig->play("night");
    }
    invoke("func8", kCallAfterNight);
}

// The girl waits at her spot with her agent on, for her walk to steer her from there.
void CameraRotete::func8() {
    GirlCall_ = true;
    if (!showDoor(false)) return;
    auto* zone = needPart<engine::BoxCollider>(object());
    if (!zone) return;
    zone->setEnabled(false);
    NEED(girl, MyPivot);
    girl->transform().setPositionAndRotation(kGirlCalledAt, engine::Quaternion::euler(kGirlCalledTurn));
    auto* agent = needPart<engine::NavMeshAgent>(*girl, "MyPivot");
    if (agent) agent->setEnabled(true);
}

void CameraRotete::func9() {
    engine::Animator* rig = rigAnimator();
    if (!rig) return;
    rig->play("night");
    invoke("func10", kSeatAfterNight);
}

// On the sofa: the camera lowered, the body held still without gravity or its capsule.
void CameraRotete::func10() {
    if (!playPivot("Sit_Hands") || !setOrbitHeight(kCameraSeated) || !seatBody(true)) return;
    MyPivot->transform().setPositionAndRotation(kSofaAt, engine::Quaternion::euler(kSofaTurn));
    state_ = false;
}

void CameraRotete::func11() {
    if (!playPivot("Getup") || !setOrbitHeight(kCameraStanding)) return;
    seatBody(false);
}

void CameraRotete::func12() {
    GirlCall_ = true;
    NEED(button, GirlButtonCul);
    button->setActive(true);
}

void CameraRotete::func13() {
    NEED(button, GirlButtonCul);
    button->setActive(GirlCall_);
}

// ---- helpers ----------------------------------------------------------------------------------

// The animators taken before the first frame; when there was none, the engine's line for what is
// missing (the reference or the part).
engine::Animator* CameraRotete::pivotAnimator() {
    if (engine::Animator* a = animPivot.get()) return a;
    engine::SceneObject* pivot = need(MyPivot, "MyPivot");
    return pivot ? needPart<engine::Animator>(*pivot, "MyPivot") : nullptr;
}

engine::Animator* CameraRotete::rigAnimator() {
    if (engine::Animator* a = animPivot2.get()) return a;
    engine::SceneObject* rig = need(MyPivot2, "MyPivot2");
    return rig ? needPart<engine::Animator>(*rig, "MyPivot2") : nullptr;
}

bool CameraRotete::playPivot(std::string_view state) {
    engine::Animator* a = pivotAnimator();
    if (a) a->play(state);
    return a != nullptr;
}

bool CameraRotete::showDoor(bool shown) {
    engine::SceneObject* door = need(Door, "Door");
    if (door) door->setActive(shown);
    return door != nullptr;
}

bool CameraRotete::setOrbitHeight(float height) {
    engine::SceneObject* rig = need(MyPivot2, "MyPivot2");
    auto* camera = rig ? needPart<OrbitCamera>(*rig, "MyPivot2") : nullptr;
    if (camera) camera->targetOffset = Vector3{kCameraSide, height, 0.0f};
    return camera != nullptr;
}

bool CameraRotete::seatBody(bool seated) {
    engine::SceneObject* body = need(MyPivot, "MyPivot");
    if (!body) return false;
    auto* rigidbody = needPart<engine::Rigidbody>(*body, "MyPivot");
    if (!rigidbody) return false;
    rigidbody->setUseGravity(!seated);
    auto* capsule = needPart<engine::CapsuleCollider>(*body, "MyPivot");
    if (!capsule) return false;
    capsule->setEnabled(!seated);
    capsule->setHeight(kBodyHeight);
    return true;
}

ENGINE_CLASS(CameraRotete) {
    c.field("MyPivot", &CameraRotete::MyPivot)
        .field("MyPivot2", &CameraRotete::MyPivot2)
        .field("Door", &CameraRotete::Door)
        .field("Mard", &CameraRotete::Mard)
        .field("GirlButtonCul", &CameraRotete::GirlButtonCul)
        .field("trgNumber", &CameraRotete::trgNumber)
        .op("func3", &CameraRotete::func3)
        .op("func4", &CameraRotete::func4)
        .op("func5", &CameraRotete::func5)
        .op("func6", &CameraRotete::func6)
        .op("func7", &CameraRotete::func7)
        .op("func8", &CameraRotete::func8)
        .op("func9", &CameraRotete::func9)
        .op("func10", &CameraRotete::func10)
        .op("func11", &CameraRotete::func11)
        .op("func12", &CameraRotete::func12)
        .op("func13", &CameraRotete::func13);
}
