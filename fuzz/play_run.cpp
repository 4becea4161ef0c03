// Fuzzes a play script run on the demo build: the input is the script, run from the build's first scene
// with a fresh save in memory and a frame limit that keeps every run short.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/play/RunPlay.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace {
constexpr std::int64_t kMostFrames = 240;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string script(reinterpret_cast<const char*>(data), size);
    engine::Runtime rt(engine::RuntimeOptions{std::string(CITYGAME_SOURCE_DIR) + "/content", ":memory:", 1});
    engine::PlaySession session(rt, engine::PlayOptions{60.0f, kMostFrames});
    rt.scenes().loadScene(0);
    rt.scenes().processRequests();
    engine::runPlay(session, script, "fuzzed.play");
    return 0;
}
