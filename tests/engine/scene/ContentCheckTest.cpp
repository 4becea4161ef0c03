/*
 * Writes small builds into a temporary folder and checks which content errors are reported, and
 * when. Listed scenes and templates are judged as the build opens, resources when they are asked
 * for. The log capture has to exist before Content is constructed, because the constructor already
 * reports errors. The last test takes the JSON parser alone to its nesting limit.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/TempDir.h"
#include "engine/scene/Content.h"

namespace engine {
namespace {

using testutil::TempDir;
using testutil::writeBytes;

// nested(3) gives [[[]]], valid JSON that is three levels deep.
std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// The outer record is a level of its own, so the list gets one less: at the limit of 256 this is a
// record around 255 lists.
std::string sceneNestedIn(int depth) {
    return R"({"objects": [], "deep": )" + nested(depth - 1) + "}";
}

TEST(ContentCheck, EveryListedSceneAndEveryTemplateIsReadWhenTheBuildOpensAndEachBadOneNamed) {
    TempDir dir;
    std::filesystem::create_directories(dir.file("scenes"));
    std::filesystem::create_directories(dir.file("templates"));
    // gone.json is listed but never written, which gives the "cannot be read" error.
    writeBytes(dir.file("build.json"), R"({"scenes": [
        {"name": "Good", "file": "scenes/good.json"},
        {"name": "Gone", "file": "scenes/gone.json"},
        {"name": "Deep", "file": "scenes/deep.json"},
        {"name": "AsDeepAsMay", "file": "scenes/limit.json"}]})");
    writeBytes(dir.file("scenes/good.json"), R"({"objects": []})");
    // Far past the limit: a parser that went down through all the levels before refusing could run
    // out of stack.
    writeBytes(dir.file("scenes/deep.json"), sceneNestedIn(20000));
    writeBytes(dir.file("scenes/limit.json"), sceneNestedIn(kMaxJsonDepth));
    writeBytes(dir.file("templates/Crate.json"), R"({"name": "Crate"})");
    writeBytes(dir.file("templates/Broken.json"), R"({"name": )");

    Log log;
    LogCapture capture(log);
    Content content(dir.file(""), log);
    EXPECT_EQ(content.errorCount(), 3);
    const auto errors = capture.lines(LogLevel::Error);
    ASSERT_EQ(errors.size(), 3u);
    // Errors come in the order of the list in build.json, with the templates after the scenes.
    EXPECT_EQ(errors[0], "content error: scenes/gone.json: cannot be read");
    EXPECT_EQ(errors[1], "content error: scenes/deep.json: nested deeper than 256 levels");
    // rfind from position 0 tests for a prefix; the parser's wording after it is left open.
    EXPECT_EQ(errors[2].rfind("content error: templates/Broken.json: ", 0), 0u) << errors[2];
    EXPECT_NE(content.sceneDescription(0), nullptr);
    // Index 3 is AsDeepAsMay, so a depth of exactly the limit is still accepted.
    EXPECT_NE(content.sceneDescription(3), nullptr);
    EXPECT_NE(content.templateDescription("Crate"), nullptr);
    EXPECT_EQ(content.errorCount(), 3) << "each file is reported once";
}

// Resources are read with the build, but a broken one is reported only when first asked for, once, as
// one read at that moment would be; a resource written after the build opened is still found.
TEST(ContentCheck, ABrokenResourceIsReportedWhenFirstAskedFor) {
    TempDir dir;
    std::filesystem::create_directories(dir.file("resources"));
    writeBytes(dir.file("build.json"), R"({"scenes": []})");
    writeBytes(dir.file("resources/Steel.json"), R"({"kind": "material"})");
    writeBytes(dir.file("resources/Broken.json"), R"({"kind": )");
    // Broken as well, but never asked for, so it adds nothing to the count of 1 at the end.
    writeBytes(dir.file("resources/Unused.json"), R"([)");

    Log log;
    LogCapture capture(log);
    Content content(dir.file(""), log);
    EXPECT_EQ(content.errorCount(), 0);
    EXPECT_TRUE(capture.lines(LogLevel::Error).empty());
    writeBytes(dir.file("resources/Late.json"), R"({"kind": "material"})");
    ASSERT_NE(content.resource("Steel"), nullptr);
    EXPECT_EQ(content.resource("Steel")->find("kind")->asString(), "material");
    EXPECT_NE(content.resource("Late"), nullptr);
    // A resource that does not exist gives null without counting as an error.
    EXPECT_EQ(content.resource("Missing"), nullptr);
    EXPECT_EQ(content.errorCount(), 0);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(content.resource("Broken"), nullptr);
    EXPECT_EQ(content.errorCount(), 1);
    const auto errors = capture.lines(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("content error: resources/Broken.json: ", 0), 0u) << errors[0];
}

TEST(ContentCheck, NestingIsCountedOutsideStringsOnly) {
    std::string error;
    // The string holds 1000 brackets, an escaped quote and one more bracket. A counter that took
    // the escaped quote for the end of the string would count that last bracket as nesting.
    EXPECT_TRUE(parseJson(R"({"text": ")" + std::string(1000, '[') + R"(\"["})", error)) << error;
    EXPECT_FALSE(parseJson(nested(kMaxJsonDepth + 1), error));
    EXPECT_EQ(error, "nested deeper than 256 levels");
    EXPECT_TRUE(parseJson(nested(kMaxJsonDepth), error)) << error;
}

}  // namespace
}  // namespace engine
