/*
 * Runs a room whose window opens only after a key is taken, and where going for the key too early
 * means being caught and the scene loading again. Trigger entry and exit show and hide the button
 * picked by tiv, while window_open and Key_func are the two main actions. They depend on each
 * other through shared flags: a try at the window without the key leads to Key_tiv being set,
 * which lets Key_func succeed and set Banali_tiv, which lets the window open. Later steps are
 * chained by op name through invoke.
 */
#include "gameplay/missions/Triggers.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/Timeline.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "shell/settings/LanguageText.h"

// A scene reference and its field name, for the engine's error when it is missing.
#define REF(field) field, #field

Triggers::Shared& Triggers::shared(engine::Runtime& runtime) { return runtime.shared<Shared>(); }

void Triggers::start() {
    // Read once, with 0 when nothing is saved, so a language saved later is not seen until the
    // next start.
    tivLang = runtime().prefs().getInt("LangTivSave", 0);
    Shared& s = shared(runtime());
    // Cleared for all copies, so a room loaded again after being caught begins without the key.
    s.Banali_tiv = 0;
    s.Key_tiv = 0;
}

// ---- the two triggers -------------------------------------------------------------------------

void Triggers::onTriggerEnter(engine::Collider& other) {
    if (other.object().compareTag("Animal")) showButton(true);
}

void Triggers::onTriggerExit(engine::Collider& other) {
    if (other.object().compareTag("Animal")) showButton(false);
}

void Triggers::showButton(bool shown) {
    // With a tiv other than 0 or 1 neither button is touched.
    if (tiv == 0) needShown(REF(open_but), shown);
    else if (tiv == 1) needShown(REF(Key_but), shown);
}

// ---- the windows ------------------------------------------------------------------------------

void Triggers::window_open() {
    // This failed try is a needed step: HorQnel sets Key_tiv 3 s later, and before that Key_func
    // ends in CamLose.
    if (shared(runtime()).Banali_tiv == 0) {
        if (!needShown(REF(No_Key))) return;
        invoke("Key_Text_false", 3.0);
        invoke("HorQnel", 3.0);
        return;
    }
    // Stops at the first failure: if the first window cannot open, the second is not tried and the
    // music stays as it was.
    if (!openWindow(REF(window)) || !openWindow(REF(window2))) return;
    if (!needShown(REF(open_but), false)) return;
    NEED(music, Music1);
    music->play("Music_minusPlus");
    if (!needShown(REF(Music2))) return;
    invoke("Zone_true", 2.0);
}

// The blocking children give way and the window plays its opening.
bool Triggers::openWindow(const engine::Handle<engine::SceneObject>& w, const char* field) {
    engine::SceneObject* o = need(w, field);
    if (!o) return false;
    engine::Transform& t = o->transform();
    // Children 0 and 1 are both read below, so a window with fewer than two is reported and
    // refused first.
    if (t.childCount() < 2) {
        reportMissingPart(field, "second child");
        return false;
    }
    for (int i : {0, 1}) {
        auto* blocker = needPart<engine::BoxCollider>(t.child(i)->object());
        if (!blocker) return false;
        blocker->setEnabled(false);
    }
    auto* animator = needPart<engine::Animator>(*o, field);
    if (animator) animator->play("Open");
    // Tells window_open whether to go on; by this point the two colliders are already off.
    return animator != nullptr;
}

void Triggers::Key_Text_false() { needShown(REF(No_Key), false); }

void Triggers::HorQnel() {
    NEED(father, Her);
    father->play("Lying Down");
    // From here on Key_func takes the key instead of calling CamLose.
    shared(runtime()).Key_tiv = 1;
}

void Triggers::Zone_true() { needShown(REF(Window_Zone)); }

// ---- the key ----------------------------------------------------------------------------------

void Triggers::Key_func() {
    Shared& s = shared(runtime());
    if (s.Key_tiv == 0) {
        CamLose();
        return;
    }
    // Run from left to right and stopped at the first failure, so Banali_tiv is set only after all
    // four have succeeded.
    if (!needShown(REF(Key_Object), false) || !needShown(REF(KeyCamEffect)) || !needShown(REF(KeyUI)) || !needShown(REF(Key_but), false))
        return;
    s.Banali_tiv = 1;
    // Key_but was hidden above; switching off this object's own collider keeps a new entry from
    // showing it again.
    if (auto* trigger = needPart<engine::BoxCollider>(object())) trigger->setEnabled(false);
}

// Caught: the lose camera and the caught line; a fade 1.7 s later, the room again 2 s after that.
void Triggers::CamLose() {
    NEED(loseCam, Cam_rotate);
    loseCam->object().setActive(true);
    if (!needShown(REF(StartCam))) return;
    loseCam->play("LoseCam");
    NEED(effect, Cam_Lose_effect);
    effect->play("LoseEffect");
    if (!needShown(REF(MainCam), false)) return;
    // The slow motion lasts until LoseRestart puts the scale back to 1.
    runtime().time().setTimeScale(0.5f);
    if (!needShown(REF(No_Key)) || !needShown(REF(Key_but), false)) return;
    // No_Key can be dereferenced here because needShown has just succeeded on it.
    auto* sound = needPart<engine::AudioSource>(*No_Key.get(), "No_Key");
    if (!sound) return;
    // The No_Key object is reused to carry the caught line, so its sound is switched off before
    // the text is replaced.
    sound->setEnabled(false);
    auto* text = needPart<engine::Text>(*No_Key.get(), "No_Key");
    if (!text) return;
    // When no line comes back for tivLang, the text keeps its former words.
    if (auto line = language::englishFirst(tivLang, "You got caught!", "Попался!")) text->setText(std::string(*line));
    if (!needShown(REF(Bg_Audio), false) || !needShown(REF(UI), false) || !needShown(REF(HudSystem), false)) return;
    invoke("BlackBacground", 1.7);
}

void Triggers::BlackBacground() {
    NEED(fade, BlackBg);
    // The trailing space is part of the state name passed to the animator, so keep it when
    // editing.
    fade->play("minus BlackBg ");
    invoke("LoseRestart", 2.0);
}

void Triggers::LoseRestart() {
    runtime().time().setTimeScale(1.0f);
    // Uses the active scene's own build index, so the restart follows whichever scene this runs
    // in.
    runtime().scenes().loadScene(runtime().scenes().activeScene().buildIndex);
}

void Triggers::Skip() {
    NEED(director, TimeLine);
    director->setTime(kSkipTo);
}

ENGINE_CLASS(Triggers) {
    c.field("window", &Triggers::window)
        .field("window2", &Triggers::window2)
        .field("open_but", &Triggers::open_but)
        .field("Key_but", &Triggers::Key_but)
        .field("Key_Object", &Triggers::Key_Object)
        .field("Window_Zone", &Triggers::Window_Zone)
        .field("No_Key", &Triggers::No_Key)
        .field("TimeLine", &Triggers::TimeLine)
        .field("Cam_Lose_effect", &Triggers::Cam_Lose_effect)
        .field("Cam_rotate", &Triggers::Cam_rotate)
        .field("MainCam", &Triggers::MainCam)
        .field("StartCam", &Triggers::StartCam)
        .field("Bg_Audio", &Triggers::Bg_Audio)
        .field("UI", &Triggers::UI)
        .field("HudSystem", &Triggers::HudSystem)
        .field("BlackBg", &Triggers::BlackBg)
        .field("Her", &Triggers::Her)
        .field("KeyCamEffect", &Triggers::KeyCamEffect)
        .field("KeyUI", &Triggers::KeyUI)
        .field("Music1", &Triggers::Music1)
        .field("Music2", &Triggers::Music2)
        .field("tiv", &Triggers::tiv)
        .field("tivLang", &Triggers::tivLang)
        .op("window_open", &Triggers::window_open)
        .op("Key_func", &Triggers::Key_func)
        .op("Skip", &Triggers::Skip)
        .op("CamLose", &Triggers::CamLose)
        .op("Key_Text_false", &Triggers::Key_Text_false)
        .op("HorQnel", &Triggers::HorQnel)
        .op("Zone_true", &Triggers::Zone_true)
        .op("BlackBacground", &Triggers::BlackBacground)
        .op("LoseRestart", &Triggers::LoseRestart);
}
