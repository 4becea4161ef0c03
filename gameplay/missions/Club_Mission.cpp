#include "gameplay/missions/Club_Mission.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Text.h"
#include "packages/waypoint/WaypointHud.h"
#include "shell/settings/LanguageText.h"

// A scene reference and its field name, for the engine's error when it is missing.
#define REF(field) field, #field

namespace {

using engine::Vector3;

// The goal marker's place (local position) at each step that moves it.
constexpr Vector3 kGoalAfterYes{7.896f, 7.085528f, 41.556f};
constexpr Vector3 kGoalDoor{22.95f, 7.084f, 35.92f};
constexpr Vector3 kGoalHackSpot{23.16f, 7.075f, 22.265f};
constexpr Vector3 kGoalHack{27.642f, 7.085528f, -11.7f};
constexpr Vector3 kGoalMoney{23.625f, 7.085528f, -13.348f};
constexpr Vector3 kGoalBriefing{9.34f, 7.084f, 40.38f};
constexpr Vector3 kGoalCallRobot{22.023f, 7.084f, 52.237f};
constexpr Vector3 kGoalRobots{15.378f, 7.084f, 53.94f};
constexpr Vector3 kGoalMoreMoney{0.407f, 7.085528f, 70.719f};
constexpr Vector3 kGoalTown{8.14f, 7.084f, 46.36f};

// Where the girl's group stands once the robot is called, and once the first code is cracked.
constexpr Vector3 kGirlsAtHack{65.79237f, -8.45f, -54.8f};
constexpr float kGirlsAtHackYaw = 82.488f;
constexpr Vector3 kGirlsAtMoney{79.96201f, -8.374841f, 16.52117f};

constexpr float kPercentPerSecond = 5.0f;  // a full hack is 20 s of held progress
constexpr float kHackDone = 100.0f;
constexpr double kAnswerDelay = 2.0;
constexpr double kCameraCut = 2.0;

constexpr const char* kTalk = "Dialog_Talk";
constexpr const char* kWelcome = "Dialog_Talk 0";

bool isPlayer(const engine::Collider& c) { return c.object().compareTag("dambul"); }
bool isRobot(const engine::Collider& c) { return c.object().compareTag("MyRobot"); }

}  // namespace

void Club_Mission::start() { tivLang = runtime().prefs().getInt("LangTivSave", 0); }

// ---- helpers ----------------------------------------------------------------------------------

bool Club_Mission::say(Panel how, std::string_view state, std::string_view english,
                       std::optional<std::string_view> russian) {
    engine::Animator* panel = need(Dialog, "Dialog");
    if (!panel) return false;
    if (how == Panel::Show) panel->object().setActive(true);
    else if (how == Panel::Enable) panel->setEnabled(true);
    panel->play(state);
    // Two lines were only ever written in English; they show whatever the language. Another
    // language leaves the text alone, so it does not need the label either.
    std::optional<std::string_view> line = russian ? language::englishFirst(tivLang, english, *russian) : english;
    if (!line) return true;
    engine::Text* text = need(Txt, "Txt");
    if (!text) return false;
    text->setText(std::string(*line));
    return true;
}

bool Club_Mission::goalTo(const Vector3& localPosition) {
    engine::SceneObject* goal = need(Target, "Target");
    if (goal) goal->transform().setLocalPosition(localPosition);
    return goal != nullptr;
}

bool Club_Mission::placeGirls(const Vector3& at, float yaw) {
    engine::SceneObject* girls = need(Girl_Group, "Girl_Group");
    if (girls) girls->transform().setPositionAndRotation(at, engine::Quaternion::euler(0.0f, yaw, 0.0f));
    return girls != nullptr;
}

// ---- the trigger ------------------------------------------------------------------------------

// The rows are tried in order, each against the step as it is by then, so a row that moves the
// step on can let a later one run in the same contact (3 runs 4, 5 runs 11). Rows 6 to 9 end
// the contact. A missing reference stops a row before its step is stored.
void Club_Mission::onTriggerEnter(engine::Collider& other) {
    if (tiv == 0) {
        NEED(girl, Girl);
        girl->setBool("Sit", true);
        if (!say(Panel::Show, kTalk, "Want to buy an entry ticket?", "Хотите купить входной билет?")) return;
        invoke("Dialog_Yes_No", kAnswerDelay);
    }
    if (tiv == 1 && !needShown(REF(Door_Button), true)) return;
    if (tiv == 2 && !needShown(REF(Robot_Button), true)) return;
    if (tiv == 3) {
        if (!goalTo(kGoalHack)) return;
        tiv = 4;
    }
    if (tiv == 4 && !needShown(REF(Tokos_Button), true)) return;
    if (tiv == 5 && isPlayer(other)) {
        if (!needShown(REF(Money), false) || !needShown(REF(Mission_Completed), true) || !needShown(REF(Target), false)) return;
        WaypointHud::hideMarker(runtime(), 0);
        runtime().prefs().setInt("TivSave", 11);
        tiv = 11;
    }
    if (tiv == 6 && isPlayer(other)) {
        if (!say(Panel::Show, kTalk,
                 "Sam, there are dirty robots on the sides of the building, go and destroy them with your robot.",
                 "Сэм, по бокам здания грязные роботы, иди и уничтожь их с помощью своего робота."))
            return;
        if (!needShown(REF(Door_Button), false) || !goalTo(kGoalBriefing)) return;
        tiv = 7;
        return;
    }
    if (tiv == 7 && isPlayer(other)) {
        if (!needShown(REF(Robot_Button), true)) return;
        if (!say(Panel::Show, kTalk, "Sam, Call the Spiderbot and blow up the five robots.",
                 "Сэм, вызови Спайдербота и взорви пятерых роботов."))
            return;
        if (!needShown(REF(RobotNumbers), true) || !goalTo(kGoalCallRobot)) return;
        tiv = 8;
        return;
    }
    if (tiv == 8 && (isPlayer(other) || isRobot(other))) {
        if (!needShown(REF(Robot_Button), true)) return;
        if (!say(Panel::Show, kTalk, "Blow up 5 robots", "Взорви 5 роботов.")) return;
        if (!needShown(REF(RobotNumbers), true) || !needShown(REF(Target), false)) return;
        WaypointHud::hideMarker(runtime(), 0);
        if (!goalTo(kGoalRobots)) return;
        tiv = 9;
        return;
    }
    if (tiv == 9 && isRobot(other)) {
        WaypointHud::showMarker(runtime(), 0);
        if (!say(Panel::Show, kTalk, "Well done, now go to the bar and crack the code.",
                 "Молодец, теперь иди в бар и взломай код."))
            return;
        if (!needShown(REF(RobotNumbers), false) || !needShown(REF(Tokos_Button), true) || !needShown(REF(Target), true)) return;
        tiv = 10;
        return;
    }
    if (tiv == 11 && isPlayer(other)) {
        if (!say(Panel::Show, kTalk, "That's it, go back to town.", "Вот и все, возвращайся в город.")) return;
        if (!goalTo(kGoalTown) || !needShown(REF(Target), true) || !needShown(REF(ExitTarget), true)) return;
        runtime().prefs().setInt("TivSave", 12);
        tiv = 12;
    }
}

// Leaving at the offer takes it back, but not the Yes/No pair already on its way: that still
// shows when its delay ends, over a hidden panel. Leaving the hack spot hides the hack button,
// also while it is held, and the hack runs on.
void Club_Mission::onTriggerExit(engine::Collider&) {
    if (tiv == 4) {
        needShown(REF(Tokos_Button), false);
    } else if (tiv == 0) {
        NEED(girl, Girl);
        girl->setBool("Sit", false);
        NEED(panel, Dialog);
        panel->object().setActive(false);
        needShown(REF(Yes_No_Button), false);
    }
}

// ---- buttons and delayed calls ----------------------------------------------------------------

void Club_Mission::Dialog_Yes() {
    if (!say(Panel::Enable, kWelcome, "Welcome to Night club", "Добро пожаловать в ночной клуб")) return;
    if (!needShown(REF(Yes_No_Button), false) || !goalTo(kGoalAfterYes)) return;
    tiv = 1;
}

void Club_Mission::Target_3() {
    if (!say(Panel::Enable, kTalk, "Call Spider Robot", "Зови робот-паука")) return;
    if (!needShown(REF(Door_Button), false) || !goalTo(kGoalDoor)) return;
    tiv = 2;
}

void Club_Mission::Target_4() {
    if (!say(Panel::Enable, kTalk, "Go to the Target", "Иди к цели")) return;
    if (!placeGirls(kGirlsAtHack, kGirlsAtHackYaw) || !goalTo(kGoalHackSpot)) return;
    tiv = 3;
}

void Club_Mission::bul_false() { Time_bul = false; }

void Club_Mission::bul_true() {
    Time_bul = true;
    NEED(clock, Time_Animator);
    clock->setEnabled(false);
}

void Club_Mission::Dialog_Yes_No() {
    NEED(panel, Dialog);
    panel->setEnabled(false);
    needShown(REF(Yes_No_Button), true);
}

void Club_Mission::Cam_false() {
    if (tiv == 4) {
        if (!needShown(REF(Cam), false) || !needShown(REF(Mard_Button), true)) return;
        if (!placeGirls(kGirlsAtMoney, 0.0f)) return;
        if (!say(Panel::Play, kTalk, "Go and collect all the money", "Иди и собери все деньги")) return;
        if (!goalTo(kGoalMoney)) return;
        tiv = 5;
    } else if (tiv == 10) {
        if (!needShown(REF(Cam), false) || !needShown(REF(Mard_Button), true)) return;
        if (!say(Panel::Play, kTalk, "Go get the more money", std::nullopt)) return;
        if (!goalTo(kGoalMoreMoney)) return;
        tiv = 11;
    }
}

// ---- the hack ---------------------------------------------------------------------------------

// The progress is never reset: once past 100 %, a later press of the hack button completes the
// hack again at the next frame.
void Club_Mission::update() {
    if (!Time_bul) {
        currntTime += runtime().time().deltaTime() * kPercentPerSecond;
        NEED(counter, countdownText);
        counter->setText(engine::format::rounded(currntTime) + "%");
        NEED(clock, Time_Animator);
        clock->setEnabled(true);
    }
    if (currntTime >= kHackDone && !Time_bul) completeHack();
}

void Club_Mission::completeHack() {
    NEED(clock, Time_Animator);
    clock->setEnabled(false);
    Time_bul = true;
    if (!needShown(REF(Tokos_Button), false) || !needShown(REF(Cam), true)) return;
    if (!say(Panel::Play, kTalk, "go get the money", std::nullopt)) return;
    if (!needShown(REF(Laser), false) || !needShown(REF(Robot_Button), false) || !needShown(REF(Money), true)) return;
    invoke("Cam_false", kCameraCut);
}

ENGINE_CLASS(Club_Mission) {
    c.field("Girl", &Club_Mission::Girl)
        .field("Robot_Button", &Club_Mission::Robot_Button)
        .field("Target", &Club_Mission::Target)
        .field("Door_Button", &Club_Mission::Door_Button)
        .field("Dialog", &Club_Mission::Dialog)
        .field("Yes_No_Button", &Club_Mission::Yes_No_Button)
        .field("Txt", &Club_Mission::Txt)
        .field("Time_Animator", &Club_Mission::Time_Animator)
        .field("Tokos_Button", &Club_Mission::Tokos_Button)
        .field("Cam", &Club_Mission::Cam)
        .field("Laser", &Club_Mission::Laser)
        .field("Mard_Button", &Club_Mission::Mard_Button)
        .field("Girl_Group", &Club_Mission::Girl_Group)
        .field("Money", &Club_Mission::Money)
        .field("Mission_Completed", &Club_Mission::Mission_Completed)
        .field("RobotNumbers", &Club_Mission::RobotNumbers)
        .field("ExitTarget", &Club_Mission::ExitTarget)
        .field("currntTime", &Club_Mission::currntTime)
        .field("countdownText", &Club_Mission::countdownText)
        .field("tiv", &Club_Mission::tiv)
        .field("Time_bul", &Club_Mission::Time_bul)
        .field("tivLang", &Club_Mission::tivLang)
        .op("Dialog_Yes", &Club_Mission::Dialog_Yes)
        .op("Target_3", &Club_Mission::Target_3)
        .op("Target_4", &Club_Mission::Target_4)
        .op("bul_false", &Club_Mission::bul_false)
        .op("bul_true", &Club_Mission::bul_true)
        .op("Dialog_Yes_No", &Club_Mission::Dialog_Yes_No)
        .op("Cam_false", &Club_Mission::Cam_false);
}
