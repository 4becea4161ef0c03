#include <gtest/gtest.h>

#include <filesystem>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace {
std::string contentDir() { return std::string(CITYGAME_SOURCE_DIR) + "/content"; }
}  // namespace

// Every scene and template of the demo build loads without a content error.
TEST(DemoBuild, EverySceneLoadsCleanly) {
    Runtime rt(RuntimeOptions{contentDir()});
    LogCapture capture(rt.log());
    ASSERT_GT(rt.content().sceneCount(), 0);
    for (int i = 0; i < rt.content().sceneCount(); ++i) {
        rt.scenes().loadScene(i);
        rt.scenes().processRequests();
        EXPECT_EQ(rt.scenes().activeScene().buildIndex, i);
    }
    EXPECT_EQ(rt.content().errorCount(), 0) << (capture.entries().empty() ? "" : capture.entries()[0].text);
}

// Each scene of the build, opened on its own from a fresh save, runs its first frames (its
// components wake and start, a few physics steps and updates) without an error line.
TEST(DemoBuild, EverySceneRunsItsFirstFramesWithoutAnError) {
    constexpr int kFrames = 30;  // half a second at the game's 60 frames a second
    const int scenes = Runtime(RuntimeOptions{contentDir()}).content().sceneCount();
    ASSERT_GT(scenes, 0);
    for (int i = 0; i < scenes; ++i) {
        Runtime rt(RuntimeOptions{contentDir()});
        LogCapture capture(rt.log());
        rt.scenes().loadScene(i);
        rt.scenes().processRequests();
        const std::string name = rt.scenes().activeScene().name;
        for (int f = 0; f < kFrames; ++f) rt.advance(1.0f / 60.0f);
        const std::vector<std::string> errors = capture.lines(LogLevel::Error);
        EXPECT_TRUE(errors.empty()) << "scene " << i << " (" << name << "): " << errors.size()
                                    << " error lines, the first: " << (errors.empty() ? "" : errors[0]);
    }
}

TEST(DemoBuild, EveryTemplateBuildsCleanly) {
    Runtime rt(RuntimeOptions{contentDir()});
    LogCapture capture(rt.log());
    std::filesystem::path dir = std::filesystem::path(contentDir()) / "templates";
    if (!std::filesystem::exists(dir)) GTEST_SKIP() << "no templates yet";
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".json") continue;
        EXPECT_NE(rt.findTemplate(entry.path().stem().string()), nullptr) << entry.path();
    }
    EXPECT_EQ(rt.content().errorCount(), 0) << (capture.entries().empty() ? "" : capture.entries()[0].text);
}
