/*
 * Checks how the main camera is chosen, how the list of cull distances is validated, and which
 * view settings a camera has by default, from a scene or as a copy. Each test builds its own
 * Runtime, so no objects carry over.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

TEST(Camera, MainIsTheFirstLiveCameraTaggedMainCamera) {
    Runtime rt;
    EXPECT_EQ(Camera::main(rt), nullptr);
    SceneObject& ui = rt.createObject("UICamera");
    ui.addComponent<Camera>();
    SceneObject& off = rt.createObject("Off");
    off.setTag("MainCamera");
    off.addComponent<Camera>()->setEnabled(false);
    SceneObject& hidden = rt.createObject("Hidden");
    hidden.setTag("MainCamera");
    hidden.addComponent<Camera>();
    hidden.setActive(false);
    // Each of the three cameras misses exactly one condition: UICamera has no tag, Off is
    // disabled, and Hidden sits on an inactive object.
    EXPECT_EQ(Camera::main(rt), nullptr) << "untagged, disabled and hidden cameras are not main";
    SceneObject& play = rt.createObject("Main Camera");
    play.setTag("MainCamera");
    Camera* cam = play.addComponent<Camera>();
    EXPECT_EQ(Camera::main(rt), cam);
    // Hidden was created before Main Camera, so it takes over as soon as it is active.
    hidden.setActive(true);
    EXPECT_EQ(Camera::main(rt), hidden.getComponent<Camera>()) << "the earlier one wins";
}

TEST(Camera, CullDistancesTakeExactlyOneDistanceALayer) {
    Runtime rt;
    LogCapture log(rt.log());
    Camera* cam = rt.createObject("Cam").addComponent<Camera>();
    std::vector<float> d(32, 0.0f);
    d[10] = 15.0f;
    cam->setLayerCullDistances(d);
    EXPECT_EQ(cam->layerCullDistances()[10], 15.0f);
    EXPECT_EQ(cam->layerCullDistances()[9], 0.0f);
    // One short of 32 and filled with 1, so a list taken in part would show as 1 where 0 is
    // expected.
    std::vector<float> shortList(31, 1.0f);
    cam->setLayerCullDistances(shortList);
    EXPECT_EQ(cam->layerCullDistances()[0], 0.0f) << "refused";
    EXPECT_TRUE(log.contains("a camera needs exactly 32 layer cull distances, got 31"));
}

// A scene sets some fields by their names; the others keep a perspective view's defaults, and a
// copy takes what the scene set.
TEST(Camera, DefaultsOfAPerspectiveView) {
    Runtime rt;
    // The three values all differ from the defaults checked at the end (40 against 60, 300 against
    // 1000, 0.5 against 0.3), so a field that was ignored would be noticed.
    rt.content().addScene("S", R"({"objects": [{"name": "Cam", "components": [{"type": "Camera",
        "fieldOfView": 40, "farClipPlane": 300, "nearClipPlane": 0.5}]}]})");
    rt.scenes().loadScene(0);
    // The object is looked up only after the load request has been processed.
    rt.scenes().processRequests();
    EXPECT_EQ(rt.content().errorCount(), 0);
    SceneObject* o = rt.find("Cam");
    ASSERT_NE(o, nullptr);
    SceneObject* copy = rt.instantiate(*o);
    for (Camera* cam : {o->getComponent<Camera>(), copy->getComponent<Camera>()}) {
        EXPECT_EQ(cam->fieldOfView(), 40.0f);
        EXPECT_EQ(cam->farClipPlane(), 300.0f);
        EXPECT_EQ(cam->nearClipPlane(), 0.5f);
        EXPECT_FALSE(cam->orthographic());
        EXPECT_EQ(cam->orthographicSize(), 5.0f);
    }
    Camera* plain = rt.createObject("Plain").addComponent<Camera>();
    EXPECT_EQ(plain->fieldOfView(), 60.0f);
    EXPECT_EQ(plain->nearClipPlane(), 0.3f);
    EXPECT_EQ(plain->farClipPlane(), 1000.0f);
}
