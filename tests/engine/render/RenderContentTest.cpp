/*
 * Loads scenes from JSON strings and checks that cameras, lights, renderers and render settings
 * come out with the declared values, or that the right error is logged. Loaded registers a shader
 * list and two materials and then loads the scene, whose objects refer to them by name. Tests
 * reach the components through part() with an object's path. The error tests spell out the message
 * text, so its wording is part of what they check.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/LoadedScene.h"

using namespace engine;

namespace {

// The base is built first, so the log capture already listens when the constructor adds resources
// and loads the scene, and errors from either step reach it.
struct Loaded : enginetest::LoadedScene {
    explicit Loaded(const std::string& objects) {
        rt.content().addResource("shaders", R"({"kind": "shaders", "shaders": [
            {"name": "Standard", "properties": {"_Color": "color", "_MainTex": "texture"}},
            {"name": "Skybox/6 Sided", "properties": {"_Rotation": "float", "_Tint": "color"}}]})");
        rt.content().addResource("Sky", R"({"kind": "material", "shader": "Skybox/6 Sided", "floats": {"_Rotation": 0}})");
        rt.content().addResource("Paint", R"({"kind": "material", "shader": "Standard", "colors": {"_Color": "#00FF00"}})");
        // The load comes last because the objects name the materials added above. It carries out
        // the request itself, so the scene is ready when the constructor returns and no frame has
        // run.
        load("City", objects);
    }
};

// Gives a JSON list of exactly 32 numbers, the length the camera field demands: 15 at index 10 and
// 0 elsewhere.
std::string distances() {
    std::string d = "[";
    // The separator goes before each number but the first, since JSON allows no trailing comma.
    for (int i = 0; i < 32; ++i) d += std::string(i ? ", " : "") + (i == 10 ? "15" : "0");
    return d + "]";
}

}  // namespace

TEST(RenderContent, EveryDrawingClassIsDeclaredInAScene) {
    // The raw string is broken once to splice in distances(). The Car names one resource in two
    // forms, a plain string and a record, and adds a null for an empty slot.
    Loaded l(R"([
        {"name": "Settings", "components": [{"type": "SceneRenderSettings", "ambientLight": [0.1, 0.2, 0.3],
            "fog": true, "fogColor": [0.5, 0.6, 0.7], "fogMode": "Linear", "fogStartDistance": 5,
            "fogEndDistance": 200, "fogDensity": 0.02, "skybox": "Sky"}]},
        {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "fieldOfView": 45,
            "farClipPlane": 450, "orthographic": true, "orthographicSize": 300, "nearClipPlane": 0.5, "depth": -1,
            "layerCullDistances": )" + distances() + R"(}]},
        {"name": "Directional Light", "rotation": [50, -30, 0], "components": [{"type": "Light", "lightType": "Directional",
            "intensity": 1.3, "color": [1, 0.9, 0.8], "shadows": "Soft", "range": 20}]},
        {"name": "Car", "components": [{"type": "MeshFilter"},
            {"type": "MeshRenderer", "materials": ["Paint", {"resource": "Paint"}, null],
             "castShadows": false, "receiveShadows": false, "useLightProbes": false}]},
        {"name": "Smoke", "components": [{"type": "ParticleSystem", "playOnAwake": false, "looping": false,
            "duration": 2, "rateOverTime": 40}]},
        {"name": "Counter", "components": [{"type": "TextMesh", "text": "0%", "color": [1, 0, 0], "fontSize": 32}]}])");
    // Stops the test on a content error, since the checks below use components that a failed load
    // might not have made.
    ASSERT_EQ(l.rt.content().errorCount(), 0) << l.firstError();

    RenderSettings& rs = RenderSettings::of(l.rt);
    EXPECT_EQ(rs.ambientLight, Color(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_TRUE(rs.fog);
    EXPECT_EQ(rs.fogMode, FogMode::Linear);
    EXPECT_EQ(rs.fogStartDistance, 5.0f);
    EXPECT_EQ(rs.fogEndDistance, 200.0f);
    // 0.02 has no exact float form, so this check allows a little rounding, unlike the whole
    // numbers above.
    EXPECT_FLOAT_EQ(rs.fogDensity, 0.02f);
    ASSERT_NE(rs.skybox, nullptr);
    EXPECT_TRUE(rs.skybox->hasProperty("_Rotation"));

    Camera* cam = Camera::main(l.rt);
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->fieldOfView(), 45.0f);
    EXPECT_EQ(cam->farClipPlane(), 450.0f);
    EXPECT_TRUE(cam->orthographic());
    EXPECT_EQ(cam->orthographicSize(), 300.0f);
    // Index 10 is the entry distances() sets to 15.
    EXPECT_EQ(cam->layerCullDistances()[10], 15.0f);

    auto* sun = l.part<Light>("Directional Light");
    EXPECT_EQ(sun->type(), LightType::Directional);
    EXPECT_FLOAT_EQ(sun->intensity(), 1.3f);
    EXPECT_EQ(sun->shadows(), LightShadows::Soft);
    EXPECT_EQ(sun->range(), 20.0f);

    auto* car = l.part<MeshRenderer>("Car");
    // The null keeps its place in the list, so there are three slots and not two.
    ASSERT_EQ(car->materialCount(), 3);
    EXPECT_EQ(car->sharedMaterials()[0], car->sharedMaterials()[1]) << "one material per name";
    EXPECT_EQ(car->sharedMaterials()[2], nullptr);
    // "#00FF00" has no alpha digits, so alpha is 1.
    EXPECT_EQ(car->sharedMaterial()->color(), Color(0, 1, 0, 1));
    EXPECT_FALSE(car->castShadows());
    EXPECT_FALSE(car->receiveShadows());
    EXPECT_FALSE(car->useLightProbes());
    EXPECT_NE(l.part<MeshFilter>("Car"), nullptr);

    auto* smoke = l.part<ParticleSystem>("Smoke");
    EXPECT_FALSE(smoke->isPlaying());
    EXPECT_EQ(smoke->rateOverTime(), 40.0f);
    EXPECT_FALSE(smoke->looping());

    auto* counter = l.part<TextMesh>("Counter");
    EXPECT_EQ(counter->text(), "0%");
    EXPECT_EQ(counter->fontSize(), 32);
}

TEST(RenderContent, ASceneWithoutSettingsKeepsTheRunningOnes) {
    Loaded l(R"([{"name": "Settings", "components": [{"type": "SceneRenderSettings", "fog": true}]}])");
    l.rt.content().addScene("Bare", R"({"objects": [{"name": "Nothing"}]})");
    // No scene declares this red, so finding it after the second load shows that the settings were
    // neither reset nor read again.
    RenderSettings::of(l.rt).fogColor = Color::red();
    // A plain load replaces the first scene; processRequests carries it out at once, without a
    // frame.
    l.rt.scenes().loadScene("Bare");
    l.rt.scenes().processRequests();
    EXPECT_TRUE(RenderSettings::of(l.rt).fog);
    EXPECT_EQ(RenderSettings::of(l.rt).fogColor, Color::red());
}

TEST(RenderContent, ErrorsNameTheFileTheObjectAndTheField) {
    // Each component is spliced into a scene with one object, Thing. The messages say <City>
    // because the scene was added from a string under that name and has no file path.
    struct Case {
        std::string component;
        const char* error;
    } cases[] = {
        {R"({"type": "Camera", "layerCullDistances": [0, 15]})",
         "content error: <City>: object Thing: field Camera.layerCullDistances: expected a list of 32 distances, one a layer"},
        {R"({"type": "Light", "shadows": "Sharp"})",
         "content error: <City>: object Thing: field Light.shadows: unknown value \"Sharp\""},
        {R"({"type": "MeshRenderer", "materials": ["Chrome"]})",
         "content error: <City>: object Thing: field MeshRenderer.materials: no resource named \"Chrome\""},
        {R"({"type": "MeshRenderer", "materials": [{"name": "Odd", "shader": "Toon"}]})",
         "content error: <City>: object Thing: field MeshRenderer.materials: shader: no shader named \"Toon\" in the "
         "build's shader list"},
        {R"({"type": "SceneRenderSettings", "fogMode": "Thick"})",
         "content error: <City>: object Thing: field SceneRenderSettings.fogMode: unknown value \"Thick\""},
        {R"({"type": "TextMesh", "txt": "a"})", "content error: <City>: object Thing: unknown field \"txt\" of TextMesh"},
    };
    // A fresh runtime for each case starts the error count at 0, so exactly 1 shows that a mistake
    // is reported once and causes no follow-up errors.
    for (const Case& c : cases) {
        Loaded l(R"([{"name": "Thing", "components": [)" + c.component + "]}]");
        EXPECT_EQ(l.rt.content().errorCount(), 1) << c.component;
        EXPECT_TRUE(l.log.contains(c.error)) << c.component << "\n" << l.firstError();
    }
}

TEST(RenderContent, AMaterialFileWithAnUnknownShaderIsReportedOnceWithItsFile) {
    Runtime rt;
    LogCapture log(rt.log());
    // Two mistakes in one material: this runtime has no shader list, so the shader name cannot be
    // found, and "blue" is not in the hex form. Both are reported, so reading goes on after the
    // first.
    rt.content().addResource("Old", R"({"kind": "material", "shader": "Legacy Shaders/Diffuse",
        "colors": {"_Color": "blue"}})");
    rt.content().addScene("S", R"({"objects": [
        {"name": "A", "components": [{"type": "MeshRenderer", "materials": ["Old"]}]},
        {"name": "B", "components": [{"type": "MeshRenderer", "materials": ["Old"]}]}]})");
    // Index 0 is the first scene added.
    rt.scenes().loadScene(0);
    rt.scenes().processRequests();
    EXPECT_TRUE(log.contains(
        "content error: resources/Old.json: shader: no shader named \"Legacy Shaders/Diffuse\" in the build's shader list"));
    EXPECT_TRUE(log.contains(
        "content error: resources/Old.json: colors._Color: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"blue\""));
    // Two renderers name the material and it has two mistakes; reading it again for the second
    // renderer would give 4 errors.
    EXPECT_EQ(rt.content().errorCount(), 2) << "read once for both renderers";
    auto* a = rt.find("A")->getComponent<MeshRenderer>();
    ASSERT_NE(a->sharedMaterial(), nullptr) << "the material is there, with what could be read";
    EXPECT_EQ(a->sharedMaterial()->name(), "Old");
    EXPECT_EQ(a->sharedMaterial()->shader(), nullptr);
}
