#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class WaypointHud;

// The language panel of the quarantine checkpoint and the labels of that scene's UI. It is the one
// writer of "LangTivSave" (0 with the Russian labels, 1 with the English ones) and runs the scene's
// two first-run hints, which "CloseLang" = 1 turns off for good, together with the panel. It also
// switches its own object's material to the plain diffuse shader on demand.
class Language : public engine::Component {
public:
    static constexpr const char* kLanguageKey = "LangTivSave";
    static constexpr const char* kClosedKey = "CloseLang";
    static constexpr const char* kDiffuseShader = "Legacy Shaders/Diffuse";

    engine::Handle<engine::Text> Save;
    engine::Handle<engine::Text> SelectLanguage;
    engine::Handle<engine::SceneObject> LanguageBg;
    engine::Handle<engine::Text> People;
    engine::Handle<engine::Text> Day;
    engine::Handle<engine::Text> SelectZone;
    engine::Handle<engine::Text> NewHuman;
    engine::Handle<engine::Text> QUARANTINE;
    engine::Handle<engine::Text> SAFE_ZONE;
    engine::Handle<engine::Text> Tut1_Text;
    engine::Handle<engine::SceneObject> DialogTut;
    engine::Handle<engine::SceneObject> Arrow;
    engine::Handle<engine::SceneObject> Tut1;
    engine::Handle<WaypointHud> Hud;
    int tivLang = 0;  // the language shown: read at start, then the panel's choice
    int Close = 0;    // the stored "CloseLang"

    // The panel's two choices.
    void Rus();
    void Eng();
    // The moments of the two hints, bound in the scene; nothing once the hints have run.
    void InvokTut1();
    void InvokTut2();
    void Tutor1();
    void Tutor2();
    void changeShader();

protected:
    void start() override;

private:
    void choose(int lang);
    void showHint(bool second);
};
