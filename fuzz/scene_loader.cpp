// Fuzzes the scene and template loader: the input is read as a scene of a build, loaded and run for a
// few frames, and as a template, built and copied into the scene.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Runtime rt;
    rt.content().addScene("Fuzzed", text);
    rt.content().addTemplate("Fuzzed", text);
    rt.scenes().loadScene(0);
    rt.scenes().processRequests();
    for (int frame = 0; frame < 3; ++frame) rt.advance(1.0f / 60.0f);
    if (engine::SceneObject* original = rt.findTemplate("Fuzzed")) rt.instantiate(*original);
    rt.advance(1.0f / 60.0f);
    return 0;
}
