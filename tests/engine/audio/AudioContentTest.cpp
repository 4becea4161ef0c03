/*
 * Loads small scenes written as JSON and checks how the clip field of an AudioSource is read, both
 * when it is valid and when it is not. Loaded registers the resources first and then loads the
 * scene, as the clip names in it refer to them. Results are read from the finished components, the
 * content's error count and the captured log.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/LoadedScene.h"

using namespace engine;

namespace {

// Theme is a usable audio resource, while Brick exists but has another kind, which lets a test
// tell a wrong kind from a missing name.
struct Loaded : enginetest::LoadedScene {
    explicit Loaded(const std::string& objects) {
        rt.content().addResource("Theme", R"({"kind": "audio", "length": 120})");
        rt.content().addResource("Brick", R"({"kind": "material"})");
        load("Club", objects);
    }
    AudioSource* source(const char* path) { return part<AudioSource>(path); }
};

}  // namespace

TEST(AudioContent, ClipsComeFromResourcesOrAreWrittenInline) {
    // Three ways to give a clip: a resource's name, an object naming the resource, and a clip
    // described in place by name and length.
    Loaded l(R"([
        {"name": "Music", "components": [{"type": "AudioSource", "clip": "Theme", "volume": 0.365, "loop": true}]},
        {"name": "Door", "components": [{"type": "AudioSource", "clip": {"resource": "Theme"}, "playOnAwake": false}]},
        {"name": "Step", "components": [{"type": "AudioSource", "clip": {"name": "step1", "length": 0.4},
                                         "pitch": 1.5, "mute": true}]}])");
    EXPECT_EQ(l.rt.content().errorCount(), 0) << (l.log.entries().empty() ? "" : l.log.entries()[0].text);
    AudioSource* music = l.source("Music");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->clip()->name(), "Theme");
    EXPECT_EQ(music->clip()->length(), 120.0f);
    EXPECT_FLOAT_EQ(music->volume(), 0.365f);
    EXPECT_TRUE(music->isPlaying()) << "plays on awake when the scene loads";
    // Compares pointers: the two ways of naming Theme must share one clip, not make two equal
    // ones.
    EXPECT_EQ(l.source("Door")->clip(), music->clip()) << "one clip per name";
    EXPECT_FALSE(l.source("Door")->isPlaying());
    AudioSource* step = l.source("Step");
    EXPECT_EQ(step->clip()->name(), "step1");
    EXPECT_FLOAT_EQ(step->clip()->length(), 0.4f);
    EXPECT_TRUE(step->mute());
    EXPECT_FLOAT_EQ(step->pitch(), 1.5f);
}

TEST(AudioContent, ErrorsNameTheFileTheObjectAndTheField) {
    struct Case {
        const char* clip;
        const char* error;
    } cases[] = {
        {R"("Missing")", "content error: <Club>: object Radio: field AudioSource.clip: no resource named \"Missing\""},
        {R"("Brick")",
         "content error: <Club>: object Radio: field AudioSource.clip: the resource \"Brick\" is not of kind \"audio\""},
        {R"({"name": "x"})",
         "content error: <Club>: object Radio: field AudioSource.clip: an audio clip needs a \"length\" in seconds"},
        {R"({"name": "x", "length": -1})",
         "content error: <Club>: object Radio: field AudioSource.clip: length: must not be negative"},
        {R"(12)",
         "content error: <Club>: object Radio: field AudioSource.clip: expected the name of a resource of kind \"audio\""},
    };
    // The clip text is put into the scene unquoted, so a case can be a JSON string, an object or a
    // bare number such as 12.
    for (const Case& c : cases) {
        Loaded l(std::string(R"([{"name": "Radio", "components": [{"type": "AudioSource", "clip": )") + c.clip +
                 "}]}]");
        // Exactly one error: a bad clip must not set off further errors about the same object.
        EXPECT_EQ(l.rt.content().errorCount(), 1) << c.clip;
        EXPECT_TRUE(l.log.contains(c.error)) << c.clip << "\n"
                                             << (l.log.entries().empty() ? "" : l.log.entries()[0].text);
    }
}
