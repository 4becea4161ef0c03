/*
 * Drives day and night as a chain of delayed calls: start schedules dusk, and dusk, night and day
 * each schedule the next. Night and day share the lamp flag and the lamp handle: night hangs the
 * lamp and clears the flag, day drops the lamp and may set the flag again. Materials belong to the
 * object, while the ambient light belongs to the runtime, so objects running this cycle side by
 * side write the same setting.
 */
#include "gameplay/world/LightNightTimer1.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"

namespace {

// In degrees, 514.5 is the same angle as 154.5, and -217.4 the same as 142.6.
constexpr engine::Vector3 kDuskSunAngles{514.5f, -217.4f, 0.0f};

}  // namespace

void LightNightTimer1::start() {
    if (engine::SceneObject* t = runtime().findTemplate(kLampTemplate)) Luys = t;
    putMaterial(Shenq, "Shenq");
    invoke("func5", kFirstDaySeconds);
}

engine::Light* LightNightTimer1::sun() { return need(Light1, "Light1"); }

// Works on the shared materials, so the slots hold the given material itself.
void LightNightTimer1::putMaterial(const std::shared_ptr<engine::Material>& material, const char* field) {
    if (!material) {
        reportUnassigned(field);
        return;
    }
    auto* renderer = needPart<engine::Renderer>(object());
    if (!renderer) return;
    engine::Renderer::MaterialList slots = renderer->sharedMaterials();
    // Slot 0, and slot 1 where there is one; a renderer without slots has nothing to change.
    for (std::size_t i = 0; i < slots.size() && i < 2; ++i) slots[i] = material;
    if (!slots.empty()) renderer->setSharedMaterials(std::move(slots));
}

// Scheduling comes first, so a missing sun does not stop the cycle. Counted from the start, dusk
// falls at 130 s, night at 153 s, day at 303 s and the next dusk at 543 s.
void LightNightTimer1::func5() {
    invoke("func4", kDuskSeconds);
    if (engine::Light* light = sun()) {
        light->transform().setEulerAngles(kDuskSunAngles);
        light->setIntensity(kDuskIntensity);
    }
}

void LightNightTimer1::func4() {
    if (engine::Light* light = sun()) light->setIntensity(kNightIntensity);
    if (LuysVarvac) {
        // Without the template the night goes on without a lamp.
        if (const engine::SceneObject* original = Luys.get()) {
            const engine::Transform& t = transform();
            lamp_ = runtime().instantiate(*original, t.position() + engine::Vector3{0.0f, kLampHeight, 0.0f},
                                          t.rotation(), &transform());
        }
    }
    if (NightColor) engine::RenderSettings::of(runtime()).ambientLight = endcolor;
    // Cleared whether or not a lamp was hung, so the flag serves one night.
    LuysVarvac = false;
    if (!theNewMaterial) return;  // the cycle of this object ends in this night
    invoke("func6", kNightSeconds);
    putMaterial(theNewMaterial, "theNewMaterial");
}

void LightNightTimer1::func6() {
    invoke("func5", kDaySeconds);
    engine::RenderSettings::of(runtime()).ambientLight = cerekcolor;
    if (engine::Light* light = sun()) light->setIntensity(kDayIntensity);
    // The handle is emptied at once, so lamp() returns nothing during the second the old lamp
    // still lingers.
    if (engine::SceneObject* hung = lamp_.get()) runtime().destroy(*hung, kLampLingerSeconds);
    lamp_ = {};
    if (object().compareTag("udar")) LuysVarvac = true;
    putMaterial(Shenq, "Shenq");
}

ENGINE_CLASS(LightNightTimer1) {
    c.field("theNewMaterial", &LightNightTimer1::theNewMaterial)
        .field("Shenq", &LightNightTimer1::Shenq)
        .field("endcolor", &LightNightTimer1::endcolor)
        .field("cerekcolor", &LightNightTimer1::cerekcolor)
        .field("Light1", &LightNightTimer1::Light1)
        .field("LuysVarvac", &LightNightTimer1::LuysVarvac)
        .field("NightColor", &LightNightTimer1::NightColor)
        .op("func5", &LightNightTimer1::func5)
        .op("func4", &LightNightTimer1::func4)
        .op("func6", &LightNightTimer1::func6);
}
