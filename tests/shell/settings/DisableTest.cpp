/*
 * Checks which device and scene settings are applied at start for a given amount of system memory.
 * startOn builds a new runtime for each amount, loads a small city, runs one frame and folds the
 * results into one string, so no tier can inherit values from another. The table holds both sides
 * of each boundary. A second test runs the lowest tier in a scene that lacks the objects it would
 * adjust.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "packages/imagefx/VintageFilter.h"
#include "packages/traffic/TrafficController.h"

using namespace engine;

namespace {

// The light starts with soft shadows, so "noshadow" in a result means that the tier turned them
// off.
constexpr const char* kCity = R"({"objects": [
  {"name": "Tier camera", "components": [{"type": "Camera"}, {"type": "VintageFilter"}, {"type": "Disable"}]},
  {"name": "Main Camera", "components": [{"type": "Camera"}]},
  {"name": "Directional Light", "components": [{"type": "Light", "shadows": "Soft"}]},
  {"name": "Traffic", "tag": "AIContoller", "components": [{"type": "TrafficController"}]}]})";

// What one start did, in one line: frame rate, screen, both far clips, traffic, filter, sun.
std::string startOn(int memoryMB) {
    Runtime rt;
    // Set before the scene loads, because the tier is chosen during the start.
    rt.device().setSystemMemorySize(memoryMB);
    rt.content().addScene("City", kCity);
    rt.scenes().loadScene("City");
    rt.scenes().processRequests();
    rt.advance(1.0f / 60.0f);
    const Device& d = rt.device();
    const TrafficController* t = rt.find("Traffic")->getComponent<TrafficController>();
    SceneObject* own = rt.find("Tier camera");
    // Cut to an int so that the decimals std::to_string gives a float stay out of the expected
    // text.
    auto far = [](SceneObject* o) { return std::to_string(static_cast<int>(o->getComponent<Camera>()->farClipPlane())); };
    return std::to_string(d.targetFrameRate()) + " " + std::to_string(d.screenWidth()) + "x" +
           std::to_string(d.screenHeight()) + "@" + std::to_string(d.refreshRate()) + " own " + far(own) + " main " +
           far(rt.find("Main Camera")) + " traffic " + std::to_string(t->maxPedestrians) + "," +
           std::to_string(t->maxVehicles) + (own->getComponent<VintageFilter>()->enabled() ? " filter" : " nofilter") +
           (rt.find("Directional Light")->getComponent<Light>()->shadows() == LightShadows::None ? " noshadow" : " shadow");
}

}  // namespace

TEST(Disable, EachMemoryTierAtItsBoundaries) {
    struct Row {
        int memory;
        const char* applied;
    };
    // A tier includes its upper bound: 7500 belongs to the second, 3500 to the third and 1200 to
    // the lowest. From 1201 to 3500 the component's own camera has the short far clip, 350, and
    // the main one stands at 1000. In the other tiers the main camera has the shorter one: 500,
    // 450 or 150.
    const Row rows[] = {
        {16000, "60 1920x1080@60 own 1000 main 500 traffic 20,20 filter shadow"},
        {7501, "60 1920x1080@60 own 1000 main 500 traffic 20,20 filter shadow"},
        {7500, "-1 1280x600@30 own 1000 main 450 traffic 3,3 filter shadow"},
        {3501, "-1 1280x600@30 own 1000 main 450 traffic 3,3 filter shadow"},
        {3500, "-1 800x480@30 own 350 main 1000 traffic 3,3 nofilter noshadow"},
        {1201, "-1 800x480@30 own 350 main 1000 traffic 3,3 nofilter noshadow"},
        {1200, "-1 800x480@30 own 1000 main 150 traffic 2,2 nofilter noshadow"},
        {0, "-1 800x480@30 own 1000 main 150 traffic 2,2 nofilter noshadow"},
    };
    for (const Row& row : rows) EXPECT_EQ(startOn(row.memory), row.applied) << row.memory << " MB";
}

TEST(Disable, AMissingCameraLightOrTrafficLeavesItsStepOut) {
    Runtime rt;
    // Falls in the lowest tier, which in the city scene ends with changed traffic, filter, light
    // and main camera. None of these exist here.
    rt.device().setSystemMemorySize(1000);
    rt.content().addScene("Bare", R"({"objects": [{"name": "Camera", "components": [{"type": "Disable"}]}]})");
    rt.scenes().loadScene("Bare");
    rt.scenes().processRequests();
    // Attached after the load and before the frame, so it holds what is logged during the start
    // itself.
    LogCapture capture(rt.log());
    rt.advance(1.0f / 60.0f);
    EXPECT_TRUE(capture.entries().empty());
    // The screen is still set to 800 wide, so the missing objects don't stop the remaining steps.
    EXPECT_EQ(rt.device().screenWidth(), 800);
}
