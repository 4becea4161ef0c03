/*
 * Drives the But component of a menu scene through its mini-game operations, scene loads, animator
 * flags, links and quit request. Starting the mini-game hides the menu and puts a copy of a
 * template into the scene, remembered in Prefb; leaving or restarting acts on that remembered copy
 * and on the objects tagged Enemy. The Menu fixture builds the scene, optionally without the
 * template, and offers checks on visibility and object counts. Most results are read after one
 * more frame has run.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "shell/startup/But.h"
#include "tests/support/ScenePath.h"

using namespace engine;

namespace {

// A menu (canvas, camera, event object, panel) with a But on its buttons' object, two stray
// enemies of the mini-game, and a mini-game template holding one enemy of its own.
constexpr const char* kMenu = R"({"objects": [
  {"name": "Buttons", "components": [{"type": "But", "menuCanvas": "Menu Camera", "Canvas": "Canvas",
     "Event": "EventSystem", "Panel": "Canvas/Panel",
     "developerPageUrl": "https://a.example/dev", "storePageUrl": "https://a.example/this",
     "zambreloUrl": "https://a.example/1", "zambrelo1Url": "https://a.example/2",
     "drusmeta2Url": "https://a.example/3", "kelvoran2Url": "https://a.example/4",
     "pemskaroUrl": "https://a.example/5"}, {"type": "Animator"}]},
  {"name": "Menu Camera", "components": [{"type": "Camera"}]},
  {"name": "Canvas", "children": [{"name": "Panel"}]},
  {"name": "EventSystem"},
  {"name": "Stray1", "tag": "Enemy"}, {"name": "Stray2", "tag": "Enemy"}]})";

// The enemy is a child of the template's root, so a copy can lose its enemy while the root stays.
// The test that starts the game twice relies on this.
constexpr const char* kMiniGame = R"({"name": "MiniGame", "children": [{"name": "Enemy", "tag": "Enemy"}]})";

struct Menu {
    Runtime rt;
    LogCapture capture{rt.log()};
    // The order of registration sets the build indices: Menu is 0, One is 1, Two is 2 and Three is
    // 3. The load tests compare against these numbers.
    explicit Menu(bool withTemplate = true) {
        rt.content().addScene("Menu", kMenu);
        rt.content().addScene("One", R"({"objects": []})");
        rt.content().addScene("Two", R"({"objects": []})");
        rt.content().addScene("Three", R"({"objects": []})");
        if (withTemplate) rt.content().addTemplate("MiniGame", kMiniGame);
        rt.scenes().loadScene(0);
        rt.scenes().processRequests();
        frame();
    }
    void frame() { rt.advance(1.0f / 60.0f); }
    // Looks the component up on each call, so it still gives the current one after the menu scene
    // has been loaded again.
    But& but() { return *objectAt(rt, "Buttons").getComponent<But>(); }
    // Takes the parents into account, so the panel would read as hidden under a hidden canvas.
    // Tests that care about the panel itself read activeSelf instead.
    bool shown(const char* path) { return objectAt(rt, path).activeInHierarchy(); }
    bool menuCamera() { return objectAt(rt, "Menu Camera").getComponent<Camera>()->enabled(); }
    int count(const char* tagOrName, bool byTag) {
        int n = 0;
        // Templates are skipped because they appear among the runtime's objects too; counting them
        // would add the template's own enemy to the total.
        for (SceneObject* o : rt.allObjects())
            if (!o->isTemplate() && (byTag ? o->tag() : o->name()) == tagOrName) ++n;
        return n;
    }
    // The menu is all shown (or all hidden): canvas, camera, event object.
    void expectMenu(bool shownNow) {
        EXPECT_EQ(shown("Canvas"), shownNow);
        EXPECT_EQ(menuCamera(), shownNow);
        EXPECT_EQ(shown("EventSystem"), shownNow);
    }
};

}  // namespace

TEST(MiniGame, StartingHidesTheMenuAndRunsACopyAtTheSameTimeScale) {
    Menu m;
    // A value other than 1 makes it visible that starting keeps the current time scale and does
    // not set one of its own.
    m.rt.time().setTimeScale(0.5f);
    m.but().MiniGame();
    m.expectMenu(false);
    EXPECT_FALSE(objectAt(m.rt, "Canvas/Panel").activeSelf());
    ASSERT_NE(m.but().Prefb.get(), nullptr);
    EXPECT_EQ(m.but().Prefb->name(), "MiniGame(Clone)");
    EXPECT_FLOAT_EQ(m.rt.time().timeScale(), 0.5f);
}

TEST(MiniGame, LeavingBringsTheMenuBackRemovesEveryEnemyAndLeavesTheTimeScaleAt1_3) {
    Menu m;
    m.but().MiniGame();
    m.frame();
    // Two strays from the scene plus the one enemy inside the copy make three.
    ASSERT_EQ(m.count("Enemy", true), 3);
    m.but().MiniGameExit();
    m.frame();
    m.expectMenu(true);
    EXPECT_TRUE(objectAt(m.rt, "Canvas/Panel").activeSelf());
    EXPECT_EQ(m.count("Enemy", true), 0);
    EXPECT_EQ(m.count("MiniGame(Clone)", false), 0);
    EXPECT_FLOAT_EQ(m.rt.time().timeScale(), 1.3f);
}

TEST(MiniGame, RestartingRunsOneFreshCopyWithThePanelStillHidden) {
    Menu m;
    m.but().MiniGame();
    m.frame();
    // Kept only to compare addresses with the new copy. It must not be dereferenced after the
    // restart, which removes that object.
    SceneObject* first = m.but().Prefb.get();
    objectAt(m.rt, "Canvas").setActive(true);  // something showed the canvas meanwhile
    m.but().MiniGameRestart();
    m.frame();
    m.expectMenu(false);
    // The canvas was shown by hand before the restart, so expectMenu proves that restarting hides
    // it again; the panel's own flag needs this separate check.
    EXPECT_FALSE(objectAt(m.rt, "Canvas/Panel").activeSelf());
    EXPECT_NE(m.but().Prefb.get(), nullptr);
    EXPECT_NE(m.but().Prefb.get(), first);
    EXPECT_EQ(m.count("MiniGame(Clone)", false), 1);
    EXPECT_EQ(m.count("Enemy", true), 1) << "only the fresh copy's own enemy";
    EXPECT_FLOAT_EQ(m.rt.time().timeScale(), 1.3f);
}

// Prefb holds one copy at a time, so the second start replaces the reference to the first. Leaving
// then destroys the second copy only, although enemies are removed by tag wherever they are.
TEST(MiniGame, StartingTwiceLeavesTwoCopiesAndLeavingRemovesOnlyTheNewer) {
    Menu m;
    m.but().MiniGame();
    m.frame();
    SceneObject* older = m.but().Prefb.get();
    m.but().MiniGame();
    m.frame();
    ASSERT_EQ(m.count("MiniGame(Clone)", false), 2);
    m.but().MiniGameExit();
    m.frame();
    EXPECT_EQ(m.count("MiniGame(Clone)", false), 1);
    EXPECT_EQ(objectAt(m.rt, "MiniGame(Clone)").transform().childCount(), 0u)
        << "the older copy stays, without the enemy every leave removes";
    EXPECT_EQ(&objectAt(m.rt, "MiniGame(Clone)"), older);
}

// The menu is hidden before the template is looked up, so a missing template leaves an empty Prefb
// and a hidden menu. Restarting and leaving must both cope with that empty reference, and leaving
// still brings the menu back.
TEST(MiniGame, WithoutTheTemplateNothingRunsAndTheMenuStaysHiddenUntilLeft) {
    Menu m(false);
    m.but().MiniGame();
    EXPECT_EQ(m.but().Prefb.get(), nullptr);
    m.expectMenu(false);
    EXPECT_EQ(m.capture.lines(LogLevel::Warning), std::vector<std::string>{"no template named MiniGame"});
    m.but().MiniGameRestart();  // an empty Prefb: nothing to destroy
    m.frame();
    m.expectMenu(false);
    m.but().MiniGameExit();
    m.frame();
    m.expectMenu(true);
    EXPECT_TRUE(m.capture.lines(LogLevel::Error).empty());
}

// Each block builds its own Menu, since a load replaces the scene the buttons live in.
TEST(MenuButtons, LoadsReloadsAndQuits) {
    {
        Menu m;
        m.but().pilot();
        m.frame();
        EXPECT_EQ(m.rt.scenes().activeScene().buildIndex, 3);
    }
    {
        Menu m;
        m.but().startGame();
        m.frame();
        EXPECT_EQ(m.rt.scenes().activeScene().buildIndex, 1);
    }
    {
        Menu m;
        // Goes to another scene and back first, so the reload is tested on a menu that was itself
        // loaded by name and not as the first scene.
        m.rt.scenes().loadScene("Two");
        m.frame();
        m.rt.scenes().loadScene("Menu");
        m.frame();
        // Hiding the canvas marks this instance of the scene. After the reload the active name is
        // the same either way, and only the canvas being shown again proves that the scene was
        // rebuilt.
        objectAt(m.rt, "Canvas").setActive(false);
        m.but().rlod1();
        m.frame();
        EXPECT_EQ(m.rt.scenes().activeScene().name, "Menu");
        EXPECT_TRUE(objectAt(m.rt, "Canvas").activeSelf()) << "a fresh copy of the scene";
        m.but().exitGame();
        EXPECT_TRUE(m.rt.device().quitRequested());
    }
}

TEST(MenuButtons, TheFlagsSetTheButtonsOwnAnimatorAndNeedOne) {
    Menu m;
    Animator& animator = *objectAt(m.rt, "Buttons").getComponent<Animator>();
    struct Press {
        void (But::*operation)();
        const char* flag;
        bool value;
    };
    // The two presses that set true come first, so the later two have a true value to clear and
    // can't pass on an untouched flag.
    for (const Press& p : {Press{&But::CamButtonUp, "UpDown", true}, Press{&But::CamBrake, "Brake", true},
                           Press{&But::CamButtonUp2, "UpDown", false}, Press{&But::CamBrake2, "Brake", false}}) {
        (m.but().*p.operation)();
        EXPECT_EQ(animator.getBool(p.flag), p.value) << p.flag;
    }
    // The reference animator is dead once this takes effect and must not be used below. The flag
    // buttons are then expected to do nothing and log nothing.
    m.rt.destroy(animator);
    m.frame();
    m.but().CamButtonUp();
    m.but().Continue();
    EXPECT_TRUE(m.capture.entries().empty());
}

TEST(MenuButtons, EachLinkOpensItsOwnPage) {
    Menu m;
    // The order of the operations must match the order of the expected addresses, because the
    // opened pages are compared as one list.
    for (auto op : {&But::Moregames, &But::RateUs, &But::Zambrelo, &But::Zambrelo1, &But::Drusmeta2,
                    &But::Kelvoran2, &But::Pemskaro})
        (m.but().*op)();
    EXPECT_EQ(m.rt.device().openedUrls(),
              (std::vector<std::string>{"https://a.example/dev", "https://a.example/this", "https://a.example/1",
                                        "https://a.example/2", "https://a.example/3", "https://a.example/4",
                                        "https://a.example/5"}));
}

TEST(MenuButtons, ALinkWithoutAnAddressOpensNothingAndSaysSo) {
    Menu m;
    m.but().pemskaroUrl.clear();
    m.but().Pemskaro();
    EXPECT_TRUE(m.rt.device().openedUrls().empty());
    EXPECT_EQ(m.capture.lines(LogLevel::Error),
              std::vector<std::string>{"The field pemskaroUrl of But has not been assigned (object Buttons)"});
}

TEST(MiniGame, AnUnsetMenuReferenceStopsTheStepWithOneError) {
    Runtime rt;
    LogCapture capture(rt.log());
    rt.content().addScene("Menu", R"({"objects": [{"name": "Buttons", "components": [{"type": "But"}]}]})");
    // The template is registered here, so an empty Prefb at the end can only come from the step
    // stopping at the unset Canvas, before a copy is made.
    rt.content().addTemplate("MiniGame", kMiniGame);
    rt.scenes().loadScene(0);
    rt.scenes().processRequests();
    rt.advance(0.02f);
    rt.findObjectOfType<But>()->MiniGame();
    EXPECT_EQ(capture.lines(LogLevel::Error),
              std::vector<std::string>{"The field Canvas of But has not been assigned (object Buttons)"});
    EXPECT_EQ(rt.findObjectOfType<But>()->Prefb.get(), nullptr);
}
