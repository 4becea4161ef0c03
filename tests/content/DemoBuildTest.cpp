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
