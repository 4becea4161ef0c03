/*
 * Keeps the checkpoint scene's labels and first-run hints in the chosen language. start() restores
 * the stored language and panel state, and both panel buttons go through choose(), which stores
 * the choice and walks the label table. Each hint runs in two steps: an Invok operation schedules
 * a Tutor operation by name, and showHint() then puts up the dialog in the current language. Close
 * gates the scheduling, while changeShader() works apart from all this.
 */
#include "shell/settings/Language.h"

#include <array>
#include <memory>
#include <string>

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Text.h"
#include "packages/waypoint/WaypointHud.h"
#include "shell/settings/CartoonUIBounce.h"
#include "shell/settings/LanguageText.h"

namespace {

// The labels the panel's choice rewrites, in the order they are set.
struct Label {
    // A pointer to member, so the one static table serves whichever instance choose() runs on.
    engine::Handle<engine::Text> Language::*field;
    const char* name;
    const char* russian;
    const char* english;
};

constexpr const char* kFirstHintRu = "Каждый раз нажимай эту кнопку, чтобы вызвать людей для проверки.";
constexpr const char* kFirstHintEn = "Press this button every time to call people for verification.";
constexpr const char* kSecondHintRu =
    "Выберите, в какую зону отправить человека. Если у человека есть раны, отправьте его в КАРАНТИН, а если ран "
    "нет, отправьте его в БЕЗОПАСНУЮ ЗОНУ.";
constexpr const char* kSecondHintEn =
    "Choose which zone to send the person to. If the person has wounds, send them to QUARANTINE, and if there are "
    "no wounds, send them to SAFE ZONE.";

// Row order matters: choose() stops at the first label that is not set, and the rows after it keep
// their previous text.
const std::array<Label, 9> kLabels{{
    {&Language::Save, "Save", "Сохранять", "Save"},
    {&Language::SelectLanguage, "SelectLanguage", "ВЫБЕРИ ЯЗЫК", "Select Language"},
    {&Language::People, "People", "Люди", "People"},
    {&Language::Day, "Day", "День 1", "Day 1"},
    {&Language::SelectZone, "SelectZone", "Выберите зону", "Select Zone"},
    {&Language::NewHuman, "NewHuman", "Новый человек", "New Human"},
    {&Language::QUARANTINE, "QUARANTINE", "КАРАНТИН", "QUARANTINE"},
    {&Language::SAFE_ZONE, "SAFE_ZONE", "БЕЗОПАСНАЯ ЗОНА", "SAFE ZONE"},
    {&Language::Tut1_Text, "Tut1_Text", kFirstHintRu, kFirstHintEn},
}};

// Where the second hint's arrow points: the zone button.
constexpr engine::Vector3 kSecondHintArrow{218.0f, 119.0f, 0.0f};
constexpr double kHintDelay = 1.0;

}  // namespace

void Language::start() {
    WaypointHud* hud = need(Hud, "Hud");
    // Without the HUD, start() ends here: no stored value is read, no label is written and the
    // panel keeps its scene state.
    if (!hud) return;
    hud->setHidden(0, true);
    engine::Prefs& prefs = runtime().prefs();
    tivLang = prefs.getInt(kLanguageKey, 0);
    Close = prefs.getInt(kClosedKey, 0);
    // Choosing Russian stores 0, so from the first visit on the key exists.
    if (tivLang == 0) Rus();
    // Rus() leaves tivLang at 0, so at most one of these two tests passes. A stored value other
    // than 0 or 1 rewrites no label.
    if (tivLang == 1) Eng();
    // 0 shows the panel and 1 hides it; another value leaves it as the scene has it.
    if (Close == 0 || Close == 1) {
        NEED(panel, LanguageBg);
        panel->setActive(Close == 0);
    }
}

void Language::Rus() { choose(0); }
void Language::Eng() { choose(1); }

void Language::choose(int lang) {
    tivLang = lang;
    // Stored before the labels are touched, so a missing label cannot lose the choice.
    runtime().prefs().setInt(kLanguageKey, lang);
    for (const Label& label : kLabels) {
        engine::Text* text = need(this->*label.field, label.name);
        if (!text) return;
        text->setText(lang == 0 ? label.russian : label.english);
    }
}

void Language::InvokTut1() {
    if (Close == 0) invoke("Tutor1", kHintDelay);
}

// Once the second hint is on its way, neither the panel nor the hints come back.
void Language::InvokTut2() {
    if (Close != 0) return;
    // The flag is set and stored when the hint is scheduled, not when it appears, so leaving
    // within that second still counts as done. A first hint already scheduled still shows, because
    // Tutor1() does not test Close.
    invoke("Tutor2", kHintDelay);
    Close = 1;
    runtime().prefs().setInt(kClosedKey, 1);
}

void Language::Tutor1() { showHint(false); }
void Language::Tutor2() { showHint(true); }

void Language::showHint(bool second) {
    NEED(dialog, DialogTut);
    auto* bounce = needPart<CartoonUIBounce>(*dialog, "DialogTut");
    if (!bounce) return;
    // Enabling the component triggers its onEnable(), which starts the dialog's pop.
    bounce->setEnabled(true);
    NEED(arrow, Arrow);
    arrow->setActive(true);
    NEED(panel, Tut1);
    panel->setActive(true);
    // The first hint leaves the arrow where it stands; only the second moves it.
    if (second) arrow->transform().setLocalPosition(kSecondHintArrow);
    NEED(text, Tut1_Text);
    auto line = second ? language::russianFirst(tivLang, kSecondHintEn, kSecondHintRu)
                       : language::russianFirst(tivLang, kFirstHintEn, kFirstHintRu);
    // With tivLang 1 the second hint shows its English line. A value other than 0 or 1 yields no
    // line, so the old text stays although the dialog is already up.
    if (line) text->setText(std::string(*line));
}

// The object's own material on the diffuse shader, keeping its colour and main texture where the
// new shader has them; a material without a colour comes out white.
void Language::changeShader() {
    auto* renderer = object().getComponent<engine::Renderer>();
    if (!renderer) return;
    std::shared_ptr<engine::Material> material = renderer->material();
    if (!material) {
        reportMissingPart({}, "material");
        return;
    }
    // Colour and texture are read before the swap, since afterwards hasProperty() answers for the
    // new shader.
    const engine::Color colour = material->hasProperty("_Color") ? material->color() : engine::Color(1, 1, 1, 1);
    const std::string texture = material->hasProperty("_MainTex") ? material->mainTexture() : std::string();
    std::shared_ptr<const engine::Shader> diffuse = engine::Shader::find(runtime(), kDiffuseShader);
    // Checked before the material is changed, so a failed lookup leaves it with its old shader.
    if (!diffuse) {
        // The Armenian message says the shader was not found and asks to make sure the Built-in
        // Render Pipeline is in use.
        log().error(
            "Legacy Shaders/Diffuse չի գտնվել։ Համոզվիր որ Built-in Render Pipeline ես օգտագործում։");
        return;
    }
    material->setShader(std::move(diffuse));
    if (material->hasProperty("_Color")) material->setColor(colour);
    if (material->hasProperty("_MainTex")) material->setMainTexture(texture);
}

// Tutor1 and Tutor2 must keep these names, because invoke() is given them as strings. Scene values
// for tivLang and Close are replaced by the stored ones once start() has found the HUD.
ENGINE_CLASS(Language) {
    c.field("Save", &Language::Save)
        .field("SelectLanguage", &Language::SelectLanguage)
        .field("LanguageBg", &Language::LanguageBg)
        .field("People", &Language::People)
        .field("Day", &Language::Day)
        .field("SelectZone", &Language::SelectZone)
        .field("NewHuman", &Language::NewHuman)
        .field("QUARANTINE", &Language::QUARANTINE)
        .field("SAFE_ZONE", &Language::SAFE_ZONE)
        .field("Tut1_Text", &Language::Tut1_Text)
        .field("DialogTut", &Language::DialogTut)
        .field("Arrow", &Language::Arrow)
        .field("Tut1", &Language::Tut1)
        .field("Hud", &Language::Hud)
        .field("tivLang", &Language::tivLang)
        .field("Close", &Language::Close)
        .op("Rus", &Language::Rus)
        .op("Eng", &Language::Eng)
        .op("InvokTut1", &Language::InvokTut1)
        .op("InvokTut2", &Language::InvokTut2)
        .op("Tutor1", &Language::Tutor1)
        .op("Tutor2", &Language::Tutor2)
        .op("changeShader", &Language::changeShader);
}
