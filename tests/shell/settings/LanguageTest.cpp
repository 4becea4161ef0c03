/*
 * Tests a checkpoint's language panel with its first-run hints, the switch of a renderer's
 * material to the diffuse shader, and the texts of an intro scene. Checkpoint stores the keys,
 * loads a scene built as JSON and runs a frame; the tests then press operations by name and read
 * labels, prefs and positions back. Screen does without a scene file and calls the component
 * directly. Both text parts read the language from LangTivSave, while CloseLang records that the
 * hints have run.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "packages/waypoint/WaypointHud.h"
#include "shell/settings/CartoonUIBounce.h"
#include "shell/settings/Language.h"
#include "shell/settings/Language_2.h"
#include "tests/gameplay/missions/MissionTestKit.h"

namespace {

using engine::SceneObject;
using Lines = std::vector<std::string>;

// The nine labels in the order of kRussian and kEnglish. labels() reads them in this order, so an
// entry moved here has to move in those lists too. The last is the dialog's text, which is why
// back() of either list is the first hint.
const char* const kLabelPaths[] = {"Canvas/Panel/SaveLabel", "Canvas/Panel/Title", "Canvas/PeopleLabel",
                                   "Canvas/Day",            "Canvas/ZoneLabel",   "Canvas/CallLabel",
                                   "Canvas/Quarantine",     "Canvas/Safe",        "Canvas/Hint/Dialog/Text"};

std::string text(const char* path, const char* shown) {
    std::string name = path;
    // Keeps what follows the last slash. Without a slash rfind gives npos, and npos + 1 wraps to
    // 0, so "Title" stays whole.
    name = name.substr(name.rfind('/') + 1);
    // Both strings go into the JSON as they are, so a quote or a backslash in them would break the
    // scene.
    return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "RectTransform"}, {"type": "Text", "text": ")" +
           shown + R"("}]})";
}

// The checkpoint's UI as the language panel sees it; `hud` false leaves its HUD unset.
std::string checkpointScene(bool hud = true, const char* panelActive = "false") {
    // Each label starts as "-", so one that was not written can be told from one that was. Without
    // hud the Hud object stays in the scene and just the reference to it is missing. panelActive
    // is pasted in as a JSON literal, so it has to be "true" or "false". The bounce starts
    // disabled and the arrow at 10, 20 so that a hint's changes to them can be seen.
    return std::string(R"({"objects": [
  {"name": "Post", "components": [{"type": "Language", "Save": "Canvas/Panel/SaveLabel", "SelectLanguage": "Canvas/Panel/Title",
     "LanguageBg": "Canvas/Panel", "People": "Canvas/PeopleLabel", "Day": "Canvas/Day", "SelectZone": "Canvas/ZoneLabel",
     "NewHuman": "Canvas/CallLabel", "QUARANTINE": "Canvas/Quarantine", "SAFE_ZONE": "Canvas/Safe",
     "Tut1_Text": "Canvas/Hint/Dialog/Text", "DialogTut": "Canvas/Hint/Dialog", "Arrow": "Canvas/Arrow",
     "Tut1": "Canvas/Hint")") + (hud ? R"(, "Hud": "Hud")" : "") + R"(}]},
  {"name": "Hud", "components": [{"type": "WaypointHud", "markers": [{"target": "Post"}]}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Panel", "active": )" + panelActive + R"(, "children": [)" + text("SaveLabel", "-") + "," + text("Title", "-") + R"(]},
    )" + text("PeopleLabel", "-") + "," + text("Day", "-") + "," + text("ZoneLabel", "-") + "," + text("CallLabel", "-") +
           "," + text("Quarantine", "-") + "," + text("Safe", "-") + R"(,
    {"name": "Arrow", "active": false, "position": [10, 20, 0], "components": [{"type": "RectTransform"}]},
    {"name": "Hint", "active": false, "children": [
      {"name": "Dialog", "components": [{"type": "RectTransform"}, {"type": "CartoonUIBounce", "enabled": false}],
       "children": [)" + text("Text", "-") + R"(]}]}
  ]}
]})";
}

class Checkpoint : public missiontest::SceneGame {
public:
    // A key given no value stays absent, which is a different case from a stored 0. Both keys are
    // written before the load because the first frame reads them.
    explicit Checkpoint(std::optional<int> lang = std::nullopt, std::optional<int> closed = std::nullopt,
                        const std::string& scene = checkpointScene()) {
        if (lang) rt.prefs().setInt("LangTivSave", *lang);
        if (closed) rt.prefs().setInt("CloseLang", *closed);
        rt.content().addScene("Checkpoint", scene);
        rt.scenes().loadScene("Checkpoint");
        rt.scenes().processRequests();
        frame();
    }
    Language& language() { return *object("Post")->getComponent<Language>(); }
    std::string textOf(const char* path) { return object(path)->getComponent<engine::Text>()->text(); }
    Lines labels() {
        Lines out;
        for (const char* path : kLabelPaths) out.push_back(textOf(path));
        return out;
    }
    // Finds the operation by its registered name and calls it with an empty value, so the names
    // are tested along with the methods. The name has to be one registered for Language, as the
    // result of the lookup is used at once.
    void press(const char* operation) {
        engine::ClassRegistry::find("Language")->operation(operation)->call(language(), engine::Value());
    }
    // "absent" keeps a missing key apart from a stored 0; getInt alone would give 0 for both.
    std::string pref(const char* key) {
        return rt.prefs().hasKey(key) ? std::to_string(rt.prefs().getInt(key)) : "absent";
    }
};

// In the order of kLabelPaths. The last sentence is written at start with the other labels and
// again when the first hint runs.
const Lines kRussian = {"Сохранять", "ВЫБЕРИ ЯЗЫК", "Люди", "День 1", "Выберите зону", "Новый человек", "КАРАНТИН",
                        "БЕЗОПАСНАЯ ЗОНА", "Каждый раз нажимай эту кнопку, чтобы вызвать людей для проверки."};
const Lines kEnglish = {"Save", "Select Language", "People", "Day 1", "Select Zone", "New Human", "QUARANTINE",
                        "SAFE ZONE", "Press this button every time to call people for verification."};
// Nine entries, one for each path in kLabelPaths.
const Lines kUnchanged(9, "-");

// Kept apart from the label lists because the second hint shares its text object with the first
// and isn't written at start.
const char* const kSecondRu =
    "Выберите, в какую зону отправить человека. Если у человека есть раны, отправьте его в КАРАНТИН, а если ран нет, "
    "отправьте его в БЕЗОПАСНУЮ ЗОНУ.";
const char* const kSecondEn =
    "Choose which zone to send the person to. If the person has wounds, send them to QUARANTINE, and if there are no "
    "wounds, send them to SAFE ZONE.";

}  // namespace

// At start the labels follow the stored language (unset reads as 0, and is then stored); the
// panel's choices rewrite all nine and the key, from either start.
TEST(Language, TheLabelsFollowTheStoredLanguageAndThePanelsChoice) {
    struct Row {
        std::optional<int> stored;
        Lines atStart;
        std::string keyAfterStart;
    };
    // 0 is Russian and 1 is English. An unknown number such as 2 or -1 leaves the labels alone and
    // stays stored as it is.
    const std::vector<Row> rows = {
        {std::nullopt, kRussian, "0"},
        {0, kRussian, "0"},
        {1, kEnglish, "1"},
        {2, kUnchanged, "2"},
        {-1, kUnchanged, "-1"},
    };
    for (const Row& r : rows) {
        const std::string at = r.stored ? std::to_string(*r.stored) : "unset";
        Checkpoint c(r.stored);
        EXPECT_EQ(c.labels(), r.atStart) << at;
        EXPECT_EQ(c.pref("LangTivSave"), r.keyAfterStart) << at;
        // Pressed in every row, so the panel has to work from an unknown language too. English
        // comes first, so that the Russian after it is a real change also in the rows that started
        // in Russian.
        c.press("Eng");
        EXPECT_EQ(c.labels(), kEnglish) << at;
        EXPECT_EQ(c.pref("LangTivSave"), "1") << at;
        EXPECT_EQ(c.language().tivLang, 1) << at;
        c.press("Rus");
        EXPECT_EQ(c.labels(), kRussian) << at;
        EXPECT_EQ(c.pref("LangTivSave"), "0") << at;
        EXPECT_EQ(c.language().tivLang, 0) << at;
        EXPECT_TRUE(c.errors().empty()) << at;
    }
}

TEST(Language, ThePanelShowsUntilTheHintsHaveRunAndHudMarkerZeroIsHidden) {
    struct Row {
        std::optional<int> closed;
        const char* scenePanel;
        bool shown;
    };
    // Unset or 0 shows the panel even where the scene hides it, and 1 hides it even where the
    // scene shows it. Another number leaves it as the scene made it, hence 2 with both scene
    // states.
    const std::vector<Row> rows = {
        {std::nullopt, "false", true}, {0, "false", true}, {1, "true", false}, {2, "true", true}, {2, "false", false},
    };
    for (const Row& r : rows) {
        Checkpoint c(std::nullopt, r.closed, checkpointScene(true, r.scenePanel));
        const std::string at = (r.closed ? std::to_string(*r.closed) : "unset") + " " + r.scenePanel;
        // object() has to reach inactive objects as well, since activeSelf is also read on a
        // hidden panel.
        EXPECT_EQ(c.object("Canvas/Panel")->activeSelf(), r.shown) << at;
        EXPECT_TRUE(c.object("Hud")->getComponent<WaypointHud>()->isHidden(0)) << at;
        EXPECT_EQ(c.pref("CloseLang"), r.closed ? std::to_string(*r.closed) : "absent") << "start stores nothing";
    }
}

TEST(Language, WithoutItsHudTheSetUpStopsAtOnce) {
    // A full set-up would write English labels for language 1 and show the panel for the absent
    // CloseLang. That neither happens shows that the Hud reference is needed before both steps.
    Checkpoint c(1, std::nullopt, checkpointScene(false, "false"));
    EXPECT_EQ(c.errors(), Lines{"The field Hud of Language has not been assigned (object Post)"});
    EXPECT_EQ(c.labels(), kUnchanged);
    EXPECT_FALSE(c.object("Canvas/Panel")->activeSelf());
}

// The two hints run once, 1 s after their moments, in the language chosen live; the second moves
// the arrow to the zone button and closes the panel and the hints for every later visit.
TEST(Language, TheFirstRunHintsRunOnceInTheLiveLanguage) {
    Checkpoint c;
    // The start was in Russian, so an English hint has to come from this later choice.
    c.press("Eng");
    c.press("InvokTut1");
    // The two runs put the 1 s delay between the checks: nothing is shown at 0.95 s, and the hint
    // is up by 1.05 s.
    missiontest::runFor(c.rt, 0.95f);
    EXPECT_FALSE(c.object("Canvas/Hint")->activeSelf()) << "1 s after its moment";
    // Pressing Eng has already written this same sentence into the dialog. Overwriting it makes
    // sure that the check below sees the hint's own write.
    c.object("Canvas/Hint/Dialog/Text")->getComponent<engine::Text>()->setText("-");
    missiontest::runFor(c.rt, 0.1f);
    EXPECT_TRUE(c.object("Canvas/Hint")->activeSelf());
    EXPECT_TRUE(c.object("Canvas/Arrow")->activeSelf());
    EXPECT_TRUE(c.object("Canvas/Hint/Dialog")->getComponent<CartoonUIBounce>()->enabled());
    EXPECT_EQ(c.textOf("Canvas/Hint/Dialog/Text"), kEnglish.back());
    EXPECT_EQ(c.object("Canvas/Arrow")->transform().localPosition(), (engine::Vector3{10, 20, 0}))
        << "the first hint leaves the arrow";
    EXPECT_EQ(c.pref("CloseLang"), "absent");

    // Hidden again, so that the second hint has to show it by itself.
    c.object("Canvas/Hint")->setActive(false);
    // Changed between the hints: the second has to be in Russian although the first was in
    // English.
    c.press("Rus");
    c.press("InvokTut2");
    EXPECT_EQ(c.pref("CloseLang"), "1") << "stored as soon as the hint is on its way";
    EXPECT_EQ(c.language().Close, 1);
    missiontest::runFor(c.rt, 1.05f);
    EXPECT_TRUE(c.object("Canvas/Hint")->activeSelf());
    EXPECT_EQ(c.textOf("Canvas/Hint/Dialog/Text"), kSecondRu);
    EXPECT_EQ(c.object("Canvas/Arrow")->transform().localPosition(), (engine::Vector3{218, 119, 0}));

    // Both moments again: nothing is scheduled any more.
    c.object("Canvas/Hint")->setActive(false);
    // Close is 1 since the second moment, and it holds back both operations, not just the one that
    // set it.
    c.press("InvokTut1");
    c.press("InvokTut2");
    EXPECT_FALSE(c.language().isInvoking());
    EXPECT_TRUE(c.errors().empty());

    // Language 0 with CloseLang 1 is the state the visit above left in its prefs.
    Checkpoint later(0, 1);
    later.press("InvokTut1");
    later.press("InvokTut2");
    EXPECT_FALSE(later.language().isInvoking()) << "a later visit runs no hint";
    EXPECT_FALSE(later.object("Canvas/Panel")->activeSelf());
}

TEST(Language, EachHintInEachLanguage) {
    struct Row {
        int lang;
        const char* first;
        const char* second;
    };
    // In language 2 neither hint writes a text, yet the second still moves the arrow, so that step
    // doesn't depend on the language. The pointers stay valid because the lists they point into
    // live as long as the program.
    const std::vector<Row> rows = {
        {0, kRussian.back().c_str(), kSecondRu}, {1, kEnglish.back().c_str(), kSecondEn}, {2, "-", "-"}};
    for (const Row& r : rows) {
        Checkpoint c;
        // Set on the component directly, so neither the labels nor the stored key change and the
        // hint alone has to act on it.
        c.language().tivLang = r.lang;
        c.object("Canvas/Hint/Dialog/Text")->getComponent<engine::Text>()->setText("-");
        // Tutor1 and Tutor2 take effect at once, with no time run in between, while InvokTut1 and
        // InvokTut2 take a second.
        c.press("Tutor1");
        EXPECT_EQ(c.textOf("Canvas/Hint/Dialog/Text"), r.first) << r.lang;
        c.object("Canvas/Hint/Dialog/Text")->getComponent<engine::Text>()->setText("-");
        c.press("Tutor2");
        EXPECT_EQ(c.textOf("Canvas/Hint/Dialog/Text"), r.second) << r.lang;
        EXPECT_EQ(c.object("Canvas/Arrow")->transform().localPosition(), (engine::Vector3{218, 119, 0})) << r.lang;
    }
}

// ---- the diffuse shader -----------------------------------------------------------------------

namespace {

// What a shader declares decides what can be carried over from it: Standard has a colour and a
// texture, Unlit/Color just the colour and Unlit/Plain neither. Diffuse has a grey default, so the
// white expected after Unlit/Plain can't be that default showing through.
const char* const kShaders = R"({"kind": "shaders", "shaders": [
    {"name": "Standard", "properties": {"_Color": "color", "_MainTex": "texture"}},
    {"name": "Legacy Shaders/Diffuse", "properties": {"_Color": {"type": "color", "default": [0.5, 0.5, 0.5, 1]},
                                                      "_MainTex": "texture"}},
    {"name": "Unlit/Color", "properties": {"_Color": "color"}},
    {"name": "Unlit/Plain", "properties": {}}]})";

// No frame is advanced here, so the checkpoint set-up, which logs an error over an unset Hud, adds
// nothing to the captured lines.
struct Screen {
    engine::Runtime rt;
    engine::LogCapture capture{rt.log()};
    Language* language = nullptr;
    std::shared_ptr<engine::Material> shared;

    Screen(bool withShaders, const char* shader, bool renderer = true) {
        if (withShaders) rt.content().addResource("shaders", kShaders);
        SceneObject& o = rt.createObject("Monitor");
        if (renderer) {
            // Without the shader resource the material has no shader at all, but it is still given
            // the colour and texture below.
            shared = std::make_shared<engine::Material>(withShaders ? engine::Shader::find(rt, shader) : nullptr, "Glow");
            // Differs from white and from Diffuse's grey, and its alpha isn't 1, so a colour lost
            // or reset on the way shows up.
            shared->setColor({1, 0, 0, 0.5f});
            shared->setMainTexture("Scanlines");
            o.addComponent<engine::MeshRenderer>()->setSharedMaterial(shared);
        }
        language = o.addComponent<Language>();
    }
    // Gives the renderer's own material, which is apart from shared. It needs a renderer, so it
    // isn't for a Screen built without one.
    engine::Material& own() { return *language->object().getComponent<engine::MeshRenderer>()->material(); }
};

}  // namespace

TEST(LanguageShader, TheOwnMaterialTurnsDiffuseKeepingWhatItHad) {
    struct Row {
        const char* from;
        engine::Color colour;
        const char* texture;
    };
    // Colour and texture survive where the old shader declared them. Unlit/Color has no texture to
    // hand on, and Unlit/Plain ends up white and without a texture, although both were set on the
    // shared material.
    const std::vector<Row> rows = {
        {"Standard", {1, 0, 0, 0.5f}, "Scanlines"},
        {"Unlit/Color", {1, 0, 0, 0.5f}, ""},
        {"Unlit/Plain", {1, 1, 1, 1}, ""},
    };
    for (const Row& r : rows) {
        Screen s(true, r.from);
        s.language->changeShader();
        EXPECT_EQ(s.own().shader()->name(), "Legacy Shaders/Diffuse") << r.from;
        EXPECT_EQ(s.own().color(), r.colour) << r.from;
        EXPECT_EQ(s.own().mainTexture(), r.texture) << r.from;
        // Other renderers can use the same shared material, so the change has to stay with this
        // one's own.
        EXPECT_EQ(s.shared->shader()->name(), r.from) << "the shared material is left alone";
        EXPECT_TRUE(s.capture.lines(engine::LogLevel::Error).empty()) << r.from;
    }
}

TEST(LanguageShader, WithoutTheDiffuseShaderOrARendererNothingChanges) {
    // With no shader resource the lookup of Diffuse fails, and the material has to keep both its
    // null shader and its colour.
    Screen missing(false, "");
    missing.language->changeShader();
    EXPECT_EQ(missing.own().shader(), nullptr);
    EXPECT_EQ(missing.own().color(), engine::Color(1, 0, 0, 0.5f));
    // Compared as a whole list, so there must be this one error and no other, with its text
    // matched exactly.
    EXPECT_EQ(missing.capture.lines(engine::LogLevel::Error),
              Lines{"Legacy Shaders/Diffuse չի գտնվել։ Համոզվիր որ Built-in Render Pipeline ես օգտագործում։"});

    // Diffuse can be found here, but there is no renderer to change, which passes without an
    // error. The shader argument goes unused in this case.
    Screen bare(true, "", false);
    bare.language->changeShader();
    EXPECT_TRUE(bare.capture.lines(engine::LogLevel::Error).empty());
}

// ---- a scene's texts ---------------------------------------------------------------------------

namespace {

// Leaves out the reference to RussMissions or Skip while the text objects stay in the scene, so
// the test can still read them. Skip and Garage already hold their English text, and the caption
// starts as "-" because it is written in either language.
std::string introScene(bool bothMissions, bool skip) {
    return std::string(R"({"objects": [
  {"name": "Texts", "components": [{"type": "Language_2", "EngMissions": "Canvas/MissionEn")") +
           (bothMissions ? R"(, "RussMissions": "Canvas/MissionRu")" : "") +
           (skip ? R"(, "Skip": "Canvas/Skip")" : "") + R"(, "GarageRus": "Canvas/Garage", "yearslater": "Canvas/Caption"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "MissionEn", "components": [{"type": "Text", "text": "Find your father"}]},
    {"name": "MissionRu", "components": [{"type": "Text", "text": "Найди отца"}]},
    {"name": "Skip", "components": [{"type": "Text", "text": "Skip"}]},
    {"name": "Garage", "components": [{"type": "Text", "text": "Garage"}]},
    {"name": "Caption", "components": [{"type": "Text", "text": "-"}]}]}
]})";
}

}  // namespace

TEST(Language_2, TheScenesTextsFollowTheStoredLanguageEnglishFirst) {
    struct Row {
        std::optional<int> stored;
        bool bothMissions, skip;
        Lines shown;  // English text on, Russian text on, skip, garage, caption
    };
    // Unset or 0 selects English here and 1 Russian, the other way round from the Language rows
    // above. With one of the mission texts unset, nothing on screen changes. With Skip unset the
    // mission texts are still switched, but Garage and the caption stay, so the steps after Skip
    // aren't reached. The number 2 leaves all texts alone.
    const std::vector<Row> rows = {
        {std::nullopt, true, true, {"on", "off", "Skip", "Garage", "20 YEARS LATER"}},
        {0, true, true, {"on", "off", "Skip", "Garage", "20 YEARS LATER"}},
        {1, true, true, {"off", "on", "Пропустить", "Гараж", "20 ЛЕТ СПУСТЯ"}},
        {1, true, false, {"off", "on", "Skip", "Garage", "-"}},
        {2, true, true, {"on", "on", "Skip", "Garage", "-"}},
        {1, false, true, {"on", "on", "Skip", "Garage", "-"}},
        {0, false, true, {"on", "on", "Skip", "Garage", "-"}},
    };
    for (const Row& r : rows) {
        engine::Runtime rt;
        engine::LogCapture capture(rt.log());
        if (r.stored) rt.prefs().setInt("LangTivSave", *r.stored);
        rt.content().addScene("Intro", introScene(r.bothMissions, r.skip));
        rt.scenes().loadScene("Intro");
        rt.scenes().processRequests();
        missiontest::frames(rt, 1);
        // Looks up the component and not its string, because the mission texts are told apart by
        // being enabled. Within this loop the name hides the text() helper above.
        auto text = [&](const char* path) { return missiontest::find(rt, path)->getComponent<engine::Text>(); };
        const Lines shown = {text("Canvas/MissionEn")->enabled() ? "on" : "off",
                             text("Canvas/MissionRu")->enabled() ? "on" : "off", text("Canvas/Skip")->text(),
                             text("Canvas/Garage")->text(), text("Canvas/Caption")->text()};
        const std::string at = (r.stored ? std::to_string(*r.stored) : "unset") + (r.bothMissions ? "" : " one text") +
                               (r.skip ? "" : " no skip");
        EXPECT_EQ(shown, r.shown) << at;
        // A default of -1 keeps a missing key from passing. The value is 1 in every row, so it is
        // stored even where the texts are left alone.
        EXPECT_EQ(rt.prefs().getInt("sceneTiv", -1), 1) << at;
        EXPECT_EQ(missiontest::find(rt, "Texts")->getComponent<Language_2>()->scene_number, 1) << at;
        // An unset text reference passes without an error here, in contrast to the Hud of
        // Language.
        EXPECT_TRUE(capture.lines(engine::LogLevel::Error).empty()) << at;
    }
}
