/*
 * Repaints a car by comparing material names. Enabling the component draws one paint, then each
 * listed renderer is searched slot by slot for the model's paint or for a copy of any candidate
 * paint. Names are the only link between a slot and the paints, so materials that share a name are
 * treated alike.
 */
#include "gameplay/world/CarsRandomColor.h"

#include "engine/core/ClassRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"

namespace {

// The name the engine gives a renderer's own copy of a material.
constexpr std::string_view kCopySuffix = " (Instance)";

// The exact length leaves no room between prefix and suffix: paint "Red" needs 3 + 11 = 14
// characters, so "Red (Instance)" matches and "Red Dark (Instance)" does not.
bool isCopyOf(const std::string& name, const engine::Material& paint) {
    return name.size() == paint.name().size() + kCopySuffix.size() && name.starts_with(paint.name()) &&
           name.ends_with(kCopySuffix);
}

}  // namespace

void CarsRandomColor::onEnable() { SetRandomColor(currRenderers); }

void CarsRandomColor::SetRandomColor(const std::vector<engine::Handle<engine::Renderer>>& renderers) {
    if (selectedMaterials.empty()) return;
    // The result is used directly as an index, so the upper bound has to be exclusive: 3 paints
    // give 0, 1 or 2.
    const int pick = runtime().random().range(0, static_cast<int>(selectedMaterials.size()));
    const std::shared_ptr<engine::Material>& paint = selectedMaterials[static_cast<std::size_t>(pick)];
    // An empty entry that is drawn ends the repaint before any renderer is touched.
    if (!paint) {
        reportUnassigned("selectedMaterials");
        return;
    }
    for (const engine::Handle<engine::Renderer>& entry : renderers) {
        engine::Renderer* renderer = need(entry, "currRenderers");
        if (!renderer) continue;
        // Reading the slots gives the renderer its own copies, named as the engine names them.
        engine::Renderer::MaterialList slots = renderer->materials();
        bool changed = false;
        for (std::shared_ptr<engine::Material>& slot : slots) {
            if (!slot) continue;
            const std::string name = slot->name();
            bool repaint = name == materialName1;
            for (const auto& candidate : selectedMaterials)
                if (candidate && isCopyOf(name, *candidate)) repaint = true;
            if (repaint) {
                // This changes only the local list; the renderer gets it through setMaterials
                // below.
                slot = paint;
                changed = true;
            }
        }
        if (changed) renderer->setMaterials(std::move(slots));
    }
}

ENGINE_CLASS(CarsRandomColor) {
    c.field("materialName1", &CarsRandomColor::materialName1)
        .field("selectedMaterials", &CarsRandomColor::selectedMaterials)
        .field("currRenderers", &CarsRandomColor::currRenderers);
}
