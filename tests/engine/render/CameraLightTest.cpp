#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/render/Camera.h"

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
    EXPECT_EQ(Camera::main(rt), nullptr) << "untagged, disabled and hidden cameras are not main";
    SceneObject& play = rt.createObject("Main Camera");
    play.setTag("MainCamera");
    Camera* cam = play.addComponent<Camera>();
    EXPECT_EQ(Camera::main(rt), cam);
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
    std::vector<float> shortList(31, 1.0f);
    cam->setLayerCullDistances(shortList);
    EXPECT_EQ(cam->layerCullDistances()[0], 0.0f) << "refused";
    EXPECT_TRUE(log.contains("a camera needs exactly 32 layer cull distances, got 31"));
}

TEST(Camera, DefaultsOfAPerspectiveView) {
    Runtime rt;
    Camera* cam = rt.createObject("Cam").addComponent<Camera>();
    EXPECT_EQ(cam->fieldOfView(), 60.0f);
    EXPECT_FALSE(cam->orthographic());
    EXPECT_EQ(cam->orthographicSize(), 5.0f);
    EXPECT_EQ(cam->farClipPlane(), 1000.0f);
}
