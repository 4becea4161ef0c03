/*
 * Checks how shaders, materials and renderers share and copy state, with content fed from JSON
 * strings in memory. Garage registers a shader list and two materials, and car() gives a renderer
 * with both in its slots. Materials looked up by name are shared, so the tests compare pointers to
 * tell the shared one from a renderer's own copy. Reading through material() or materials() puts
 * copies into the slots, while sharedMaterial() and sharedMaterials() leave them alone, so the
 * order of the reads matters.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/scene/Content.h"
#include "engine/scene/Resources.h"

using namespace engine;

namespace {

// A property is written either as a bare type name or as a record with a default. Only the last
// shader gives a renderQueue; the queue test relies on Standard having none.
const char* kShaders = R"({"kind": "shaders", "shaders": [
    {"name": "Standard", "properties": {"_Color": "color", "_MainTex": "texture", "_EmissionColor": "color"}},
    {"name": "Legacy Shaders/Diffuse", "properties": {"_Color": {"type": "color", "default": [1, 1, 1, 1]},
                                                      "_MainTex": "texture"}},
    {"name": "Unlit/Texture", "renderQueue": 3000, "properties": {"_MainTex": "texture"}}]})";

struct Garage {
    Runtime rt;
    Garage() {
        rt.content().addResource("shaders", kShaders);
        rt.content().addResource("CarPaint", R"({"kind": "material", "shader": "Standard",
            "colors": {"_Color": [1, 0, 0]}})");
        rt.content().addResource("Glass", R"({"kind": "material", "shader": "Unlit/Texture",
            "textures": {"_MainTex": "glass"}})");
    }
    std::shared_ptr<Material> material(const char* name) { return findResource<Material>(rt, name); }
    // CarPaint is slot 0 and Glass slot 1, an order the slot checks below depend on. The renderer
    // belongs to this Garage's runtime, so the reference must not outlive it.
    MeshRenderer& car(const char* name = "Car") {
        auto* r = rt.createObject(name).addComponent<MeshRenderer>();
        r->setSharedMaterials({material("CarPaint"), material("Glass")});
        return *r;
    }
};

}  // namespace

TEST(Shader, LookUpByNameFailsForShadersTheBuildLacks) {
    Garage g;
    auto diffuse = Shader::find(g.rt, "Legacy Shaders/Diffuse");
    ASSERT_NE(diffuse, nullptr);
    EXPECT_TRUE(diffuse->hasProperty("_Color"));
    EXPECT_FALSE(diffuse->hasProperty("_EmissionColor"));
    EXPECT_EQ(Shader::find(g.rt, "Hidden/Nothing"), nullptr);
    EXPECT_EQ(Shader::find(g.rt, "legacy shaders/diffuse"), nullptr) << "names are exact";

    Runtime bare;
    EXPECT_EQ(Shader::find(bare, "Standard"), nullptr) << "a build without a shader list knows none";
}

TEST(Material, HasThePropertiesOfItsShader) {
    Garage g;
    auto paint = g.material("CarPaint");
    ASSERT_NE(paint, nullptr);
    EXPECT_EQ(paint->name(), "CarPaint");
    // The file lists three numbers; the missing alpha is read as 1.
    EXPECT_EQ(paint->color(), Color(1, 0, 0, 1));
    EXPECT_TRUE(paint->hasProperty("_EmissionColor"));
    EXPECT_EQ(paint->getColor("_EmissionColor"), Color::white()) << "the shader's default";
    EXPECT_EQ(paint->getFloat("_Missing"), 0.0f);

    // A shader switch keeps the values; only what the new shader declares counts as a property.
    paint->setShader(Shader::find(g.rt, "Unlit/Texture"));
    EXPECT_FALSE(paint->hasProperty("_Color"));
    paint->setShader(Shader::find(g.rt, "Legacy Shaders/Diffuse"));
    EXPECT_EQ(paint->color(), Color(1, 0, 0, 1));

    Material loose;
    EXPECT_FALSE(loose.hasProperty("_Rotation"));
    loose.setFloat("_Rotation", 12.0f);
    EXPECT_TRUE(loose.hasProperty("_Rotation")) << "without a shader: what it holds";
}

TEST(Material, TheRenderQueueIsTheShadersUntilSet) {
    Garage g;
    // Standard declares no queue, which reads as 2000.
    EXPECT_EQ(g.material("CarPaint")->renderQueue(), 2000);
    auto glass = g.material("Glass");
    EXPECT_EQ(glass->renderQueue(), 3000);
    glass->setRenderQueue(3002);
    EXPECT_EQ(glass->renderQueue(), 3002);
    EXPECT_EQ(glass->mainTexture(), "glass");
}

TEST(Renderer, ReadingMaterialsGivesOneCopyPerRendererNamedInstance) {
    Garage g;
    MeshRenderer& a = g.car("A");
    MeshRenderer& b = g.car("B");
    auto mine = a.materials();
    ASSERT_EQ(mine.size(), 2u);
    EXPECT_EQ(mine[0]->name(), "CarPaint (Instance)");
    EXPECT_EQ(mine[1]->name(), "Glass (Instance)");
    EXPECT_NE(mine[0], g.material("CarPaint"));
    EXPECT_EQ(a.materials()[0], mine[0]) << "made once, then kept";
    EXPECT_EQ(a.material(), mine[0]);
    EXPECT_EQ(a.sharedMaterials()[0], mine[0]) << "the copy now sits in the slot";

    mine[0]->setColor(Color::blue());
    EXPECT_EQ(g.material("CarPaint")->color(), Color(1, 0, 0, 1)) << "the original is untouched";
    EXPECT_EQ(b.sharedMaterial(), g.material("CarPaint")) << "the other renderer still shares it";
    EXPECT_NE(b.material(), mine[0]);
    EXPECT_EQ(b.material()->name(), "CarPaint (Instance)");
}

TEST(Renderer, MaterialCopiesOnlySlotZeroAndSetMaterialsStoresAsGiven) {
    Garage g;
    MeshRenderer& car = g.car();
    // Called for its side effect: the read swaps slot 0 for a copy.
    car.material();
    EXPECT_EQ(car.sharedMaterials()[1], g.material("Glass")) << "slot 1 not copied";

    // Repaint: read the slots, put a shared paint in one, give them back, read again.
    auto slots = car.materials();
    // This changes only the local list; the renderer sees it once setMaterials hands it back.
    slots[0] = g.material("Glass");
    car.setMaterials(slots);
    EXPECT_EQ(car.sharedMaterials()[0], g.material("Glass"));
    // Slot 0 now holds a shared material again, so this read copies it. Slot 1 still holds the
    // renderer's own copy, which is kept.
    auto again = car.materials();
    EXPECT_EQ(again[0]->name(), "Glass (Instance)");
    EXPECT_EQ(again[1], slots[1]) << "a copy this renderer made is not copied again";

    MeshRenderer* empty = g.rt.createObject("Empty").addComponent<MeshRenderer>();
    EXPECT_EQ(empty->material(), nullptr);
    // Setting a material on a renderer without slots makes the first slot.
    empty->setMaterial(g.material("Glass"));
    EXPECT_EQ(empty->materialCount(), 1);
}

TEST(Renderer, ACopiedObjectGetsCopiesOfItsOwn) {
    Garage g;
    MeshRenderer& car = g.car();
    // This read must come before the cloning. It leaves "CarPaint (Instance)" in slot 0, the clone
    // starts from that material, and the clone's own first read copies it again, which adds the
    // suffix a second time.
    auto mine = car.material();
    SceneObject* clone = g.rt.instantiate(car.object());
    auto theirs = clone->getComponent<MeshRenderer>()->material();
    EXPECT_NE(theirs, mine);
    EXPECT_EQ(theirs->name(), "CarPaint (Instance) (Instance)");
}
