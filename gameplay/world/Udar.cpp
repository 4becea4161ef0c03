/*
 * Drives several unrelated props from trigger entries, with tiv choosing the behaviour. An entry
 * first goes through impact(), which throws the prop or advances the bomb and robot_kayc counters;
 * a shot then lets bombStage() and destroyRobot() act on those counters, and the character on foot
 * steps doorAndLift(). Destroyed robots are tallied in state shared by the components of one
 * runtime. Crouch_Button() stands apart from the triggers and uses only the character, the camera
 * and the state flag.
 */
#include "gameplay/world/Udar.h"

#include <array>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "packages/traffic/OrbitCamera.h"
#include "packages/traffic/WalkerCharacter.h"
#include "packages/waypoint/WaypointHud.h"

// A scene reference and its field name, for the engine's error when it is missing.
#define REF(field) field, #field

namespace {

using engine::Quaternion;
using engine::Vector3;

constexpr double kKnockedSeconds = 5.0;
constexpr double kRobotWreckSeconds = 2.3;
// Four hits of 0.25 empty a full bar, matching kRobotHits; change the two together.
constexpr float kHealthPerHit = 0.25f;
constexpr Vector3 kRobotHitNudge{0.0f, 0.0f, 0.04f};

// The burning prop: smoke at the first shot, fire at the fifth, the blast at the ninth.
constexpr int kSmokeAt = 1;
constexpr int kFireAt = 5;
constexpr int kBlastAt = 9;
constexpr Vector3 kBlastVelocity{3.0f, 11.0f, 3.0f};
constexpr Vector3 kRobotBlastVelocity{1.0f, 3.0f, 1.0f};

constexpr Vector3 kLiftTop{1361.839f, 44.33f, 1193.94f};
constexpr float kLiftTopYaw = 260.232f;
constexpr double kLiftSeconds = 1.0;
constexpr float kLiftCameraPitch = 14.041f;
constexpr float kLiftCameraYaw = -64.263f;

// The character's pace and the camera, standing and crouching.
struct Stance {
    bool crouch;
    float moveSpeed;
    float animSpeed;
    float footstepInterval;
    float cameraDistance;
    Vector3 cameraOffset;
};
constexpr Stance kCrouching{true, 1.77f, 0.95f, 0.64f, 2.48f, {0.0f, 1.02f, 0.0f}};
constexpr Stance kStanding{false, 1.36f, 0.82f, 0.44f, 3.18f, {0.0f, 1.66f, 0.0f}};

constexpr std::array<const char*, 5> kKillTexts{"1/5", "2/5", "3/5", "4/5", "5/5"};

bool strikes(const engine::SceneObject& o) {
    return o.compareTag("Vehicle") || o.compareTag("Bomb") || o.compareTag("Player");
}

}  // namespace

// Each robot has its own component, so the tally has to live in the runtime for their kills to add
// up.
Udar::Shared& Udar::shared(engine::Runtime& runtime) { return runtime.shared<Shared>(); }

// The four stages run in this order within one entry.
void Udar::onTriggerEnter(engine::Collider& other) {
    const engine::SceneObject& who = other.object();
    // Must come before the shot stages: it counts this very entry, so the ninth strike, if a shot,
    // sets off the blast at once and not one shot later.
    if (strikes(who)) impact();
    if (who.compareTag("Bomb")) {
        bombStage();
        // A robot dies at the first shot once its bar is empty, also when the entry that emptied
        // it was not a shot, and only once.
        if (robot_kayc >= kRobotHits && !dying) destroyRobot();
    }
    if (who.compareTag("dambul")) doorAndLift();
}

void Udar::onTriggerExit(engine::Collider& other) {
    // Only mode 3 hides the button on leaving; once doorAndLift() has moved tiv on, an exit
    // changes nothing.
    if (tiv == 3 && other.object().compareTag("dambul")) needShown(REF(Button), false);
}

// ---- stage 1: the impact ----------------------------------------------------------------------

void Udar::impact() {
    // Modes 0 to 2 break out to spawn a piece below; the others return from inside the switch.
    switch (tiv) {
    case 0:
        if (!knock({5.0f, 8.0f, 5.0f})) return;
        break;
    case 1:
        if (!knock({6.0f, 7.0f, 5.0f})) return;
        break;
    case 2:
        if (!knock({6.0f, 5.0f, 5.0f})) return;
        break;
    case 8:
        ++bomb;
        return;
    case 9: {
        // Counted before any reference is needed, so a robot with a missing bar or clip still
        // reaches its fourth hit and can be destroyed.
        ++robot_kayc;
        NEED(bull, Bull);
        auto* clip = needPart<engine::Animation>(*bull, "Bull");
        if (!clip) return;
        clip->play("krak_effect");
        // The robot shakes: its local position becomes its world position nudged along z.
        transform().setLocalPosition(transform().position() + kRobotHitNudge);
        NEED(bar, Kyanq);
        bar->setFillAmount(bar->fillAmount() - kHealthPerHit);
        return;
    }
    default:
        return;
    }
    // The spawned piece: each further impact within the 5 s copies the latest piece.
    NEED(piece, myPrefab);
    const Vector3 at = transform().position();
    engine::SceneObject* copy = nullptr;
    if (tiv == 0) copy = runtime().instantiate(*piece, at + Vector3{0.0f, 4.0f, 0.0f}, Quaternion::identity());
    else if (tiv == 1) copy = runtime().instantiate(*piece, at + Vector3{0.0f, 1.0f, 0.0f}, Quaternion::identity());
    else copy = runtime().instantiate(*piece, at, Quaternion::euler(-90.0f, 0.0f, 0.0f));
    if (copy) myPrefab = copy;
}

bool Udar::knock(const Vector3& velocity) {
    // Scheduled before the body is looked up, so the prop disappears after 5 s even when a part is
    // missing and the throw is given up.
    runtime().destroy(object(), kKnockedSeconds);
    auto* body = needPart<engine::Rigidbody>(object());
    if (!body) return false;
    body->setIsKinematic(false);
    body->setVelocity(velocity);
    // Mode 1 puts Miyacvox in the prop's place: the object's own mesh is hidden but the object
    // lives on until its 5 s are over.
    if (tiv == 1) {
        auto* mesh = needPart<engine::MeshRenderer>(object());
        if (!mesh) return false;
        mesh->setEnabled(false);
        if (!needShown(REF(Miyacvox), true)) return false;
    }
    return true;
}

// ---- stage 2: the burning prop ----------------------------------------------------------------

void Udar::bombStage() {
    // The tests are for exact counts, so shots that find the count between stages add nothing and
    // no effect is placed twice in one round.
    if (bomb == kSmokeAt) {
        placeOn(REF(smoke));
    } else if (bomb == kFireAt) {
        placeOn(REF(pajar));
    } else if (bomb == kBlastAt) {
        auto* body = needPart<engine::Rigidbody>(object());
        if (!body) return;
        body->setVelocity(kBlastVelocity);
        transform().setRotation(Quaternion::identity());
        if (!placeOn(REF(Traqel))) return;
        // Starts the round again: the next strike counts as 1, and smokes if it is a shot. The
        // reset is skipped when the explosion could not be placed.
        bomb = 0;
    }
}

// Returns false when the template is missing or no copy was made, which lets callers stop before
// their later steps.
bool Udar::placeOn(const engine::Handle<engine::SceneObject>& templ, const char* field) {
    engine::SceneObject* t = need(templ, field);
    if (!t) return false;
    engine::SceneObject* copy = runtime().instantiate(*t, transform().localPosition(), t->transform().rotation());
    if (copy) copy->transform().setParent(&transform(), true);
    return copy != nullptr;
}

// ---- stage 3: the robot -----------------------------------------------------------------------

void Udar::destroyRobot() {
    auto* body = needPart<engine::Rigidbody>(object());
    if (!body) return;
    body->setVelocity(kRobotBlastVelocity);
    transform().setRotation(Quaternion::identity());
    if (!placeOn(REF(Kayc))) return;
    body->setIsKinematic(false);
    if (!placeOn(REF(Traqel))) return;
    NEED(wreck, myPrefab);
    runtime().instantiate(*wreck, transform().localPosition(), wreck->transform().rotation());
    runtime().destroy(object(), kRobotWreckSeconds);
    // The robot stays in the scene for 2.3 s and can still be shot; this flag keeps those shots
    // from destroying and counting it again. It is set only once the steps above have succeeded,
    // so an early return leaves the robot open to another attempt.
    dying = true;
    if (runtime().scenes().activeScene().name == "BarClub") countRobot();
}

// The count belongs to one visit of the bar: the first robot destroyed in a newly loaded bar
// starts it from 0, whatever an earlier visit left.
void Udar::countRobot() {
    Shared& s = shared(runtime());
    const engine::SceneId visit = runtime().scenes().activeSceneId();
    // The scene id tells one load from another, so a second visit to the same bar also starts from
    // 0. With 3 kills left from before, the first robot now makes 1, not 4.
    if (s.countedVisit != visit) {
        s.countedVisit = visit;
        s.Robot_Kills = 0;
    }
    ++s.Robot_Kills;
    // The range test guards the array index: kills 1 to 5 read entries 0 to 4. Without a
    // TargetTrig the reset below never runs and the count climbs past 5, leaving the text at its
    // last value.
    if (engine::Text* text = RobotKillsTxt.get(); text && s.Robot_Kills >= 1 && s.Robot_Kills <= kRobotsToDestroy)
        text->setText(kKillTexts[static_cast<std::size_t>(s.Robot_Kills - 1)]);
    if (engine::SceneObject* goal = TargetTrig.get(); goal && s.Robot_Kills == kRobotsToDestroy) {
        goal->setActive(true);
        WaypointHud::showMarker(runtime(), 0);
        // The fifth robot completes the set, so a sixth in the same visit shows "1/5" again.
        s.Robot_Kills = 0;
    }
    robot_kayc = 0;
}

// ---- stage 4: the door and the lift -----------------------------------------------------------

void Udar::doorAndLift() {
    // Here tiv is also the progress of the sequence. Starting at 3, the first two entries hide the
    // button and lead to 4 and 5, the third shows it and starts the lift, and later ones stay at
    // 6. Mode 7 is separate: no step leads into it or out of it. A missing reference returns
    // before tiv changes, so the same step is tried at the next entry.
    switch (tiv) {
    case 3:
    case 4:
        if (!needShown(REF(Button), false)) return;
        ++tiv;
        break;
    case 5: {
        if (!needShown(REF(Button), true)) return;
        NEED(fade, Mut_Bacacum);
        fade->play("Mtecucich 0");
        // The move waits a second while the transition plays. tiv becomes 6 right away, not on
        // arrival, so entering again meanwhile cannot schedule a second lift.
        invoke("Lift_Verev", kLiftSeconds);
        tiv = 6;
        break;
    }
    case 6: {
        NEED(camera, Mard_Cam);
        camera->transform().setRotation(Quaternion::euler(kLiftCameraPitch, kLiftCameraYaw, 0.0f));
        // The orbit camera places itself by its own angles after every frame: turn those too.
        if (auto* orbit = camera->getComponent<OrbitCamera>()) {
            orbit->pitch = kLiftCameraPitch;
            orbit->yaw = kLiftCameraYaw;
        }
        needShown(REF(Button), true);
        break;
    }
    case 7:
        if (!needShown(REF(Button), true)) return;
        needShown(REF(myPrefab), false);
        break;
    default:
        break;
    }
}

// Reached by name through invoke, so the string there and the op below must change with it.
// Miyacvox has to be the character in this mode, not the piece shown in mode 1.
void Udar::Lift_Verev() {
    NEED(character, Miyacvox);
    character->transform().setPositionAndRotation(kLiftTop, Quaternion::euler(0.0f, kLiftTopYaw, 0.0f));
}

// ---- crouching --------------------------------------------------------------------------------

void Udar::Crouch_Button() {
    // state holds the present stance, so a press picks the opposite one: true, crouching, leads to
    // kStanding.
    const Stance& to = state ? kStanding : kCrouching;
    NEED(character, Miyacvox);
    auto* animator = needPart<engine::Animator>(*character, "Miyacvox");
    if (!animator) return;
    animator->setBool("ccrouch", to.crouch);
    auto* walker = needPart<WalkerCharacter>(*character, "Miyacvox");
    if (!walker) return;
    walker->moveSpeedMultiplier = to.moveSpeed;
    walker->animSpeedMultiplier = to.animSpeed;
    walker->footstepInterval = to.footstepInterval;
    NEED(cameraObject, Mard_Cam);
    auto* camera = needPart<OrbitCamera>(*cameraObject, "Mard_Cam");
    if (!camera) return;
    camera->distance = to.cameraDistance;
    camera->targetOffset = to.cameraOffset;
    // Written last: if a part is missing on the way, state keeps its old value and the next press
    // aims for the same stance again, repeating the settings already made.
    state = to.crouch;
}

ENGINE_CLASS(Udar) {
    c.field("tiv", &Udar::tiv)
        .field("myPrefab", &Udar::myPrefab)
        .field("Miyacvox", &Udar::Miyacvox)
        .field("Mard_Cam", &Udar::Mard_Cam)
        .field("Button", &Udar::Button)
        .field("Mut_Bacacum", &Udar::Mut_Bacacum)
        .field("smoke", &Udar::smoke)
        .field("pajar", &Udar::pajar)
        .field("Traqel", &Udar::Traqel)
        .field("Kayc", &Udar::Kayc)
        .field("Bull", &Udar::Bull)
        .field("Kyanq", &Udar::Kyanq)
        .field("bomb", &Udar::bomb)
        .field("robot_kayc", &Udar::robot_kayc)
        .field("state", &Udar::state)
        .field("dying", &Udar::dying)
        .field("TargetTrig", &Udar::TargetTrig)
        .field("RobotKillsTxt", &Udar::RobotKillsTxt)
        .op("Crouch_Button", &Udar::Crouch_Button)
        .op("Lift_Verev", &Udar::Lift_Verev);
}
