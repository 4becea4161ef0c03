#pragma once
#include <memory>
#include <vector>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

// What draws an object: its material slots, and whether it casts and receives shadows and uses light
// probes. Enabled is the component's flag.
//
// Slots hold shared materials (resources or materials made by code). Reading `material()` or
// `materials()` gives this renderer its own copy of each slot's material, named
// "<name> (Instance)", made the first time that slot is read and kept from then on, so changes
// reach this renderer only. `sharedMaterials()` gives what the slots hold without copying.
// Putting a material into a slot (either setter) stores it as given.
//
// Fields: materials (list of materials), castShadows, receiveShadows, useLightProbes.
class Renderer : public Component {
public:
    using MaterialList = std::vector<std::shared_ptr<Material>>;
    static void describe(ClassBuilder<Renderer>& c);

    int materialCount() const { return static_cast<int>(slots_.size()); }
    const MaterialList& sharedMaterials() const { return slots_; }
    void setSharedMaterials(MaterialList materials);
    // Slot 0, or nullptr without slots.
    std::shared_ptr<Material> sharedMaterial() const;
    // Into slot 0 (making it when there are no slots).
    void setSharedMaterial(std::shared_ptr<Material> material);

    // This renderer's own copies of every slot (a slot holding nothing reads as nullptr).
    MaterialList materials();
    void setMaterials(MaterialList materials) { setSharedMaterials(std::move(materials)); }
    // This renderer's own copy of slot 0 (only that slot is copied), or nullptr.
    std::shared_ptr<Material> material();
    void setMaterial(std::shared_ptr<Material> material) { setSharedMaterial(std::move(material)); }

    bool castShadows() const { return castShadows_; }
    void setCastShadows(bool on) { castShadows_ = on; }
    bool receiveShadows() const { return receiveShadows_; }
    void setReceiveShadows(bool on) { receiveShadows_ = on; }
    bool useLightProbes() const { return useLightProbes_; }
    void setUseLightProbes(bool on) { useLightProbes_ = on; }

private:
    bool ownsCopy(const Material& m) const;
    std::shared_ptr<Material> ownCopy(std::size_t slot);

    MaterialList slots_;
    bool castShadows_ = true;
    bool receiveShadows_ = true;
    bool useLightProbes_ = true;
};

}  // namespace engine
