#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

// A random paint for a car each time it is enabled: one paint of `selectedMaterials`, drawn from the
// game's random source, goes to every slot of the listed renderers that holds the model's paint
// (named `materialName1` as the renderer reports it) or a renderer's own copy of one of the paints
// ("<paint> (Instance)"), so a car painted before is painted anew. Other slots keep theirs. Without
// paints nothing changes.
class CarsRandomColor : public engine::Component {
public:
    std::string materialName1;
    std::vector<std::shared_ptr<engine::Material>> selectedMaterials;
    std::vector<engine::Handle<engine::Renderer>> currRenderers;

    void SetRandomColor(const std::vector<engine::Handle<engine::Renderer>>& renderers);

protected:
    void onEnable() override;
};
