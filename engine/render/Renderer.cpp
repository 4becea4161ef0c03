/*
 * Keeps the material slots and decides when a shared material is swapped for a copy. The setters
 * store what they are given; material and materials go through ownCopy, which puts a copy in the
 * slot marked with this renderer's id, so a second read finds the mark and copies nothing.
 */
#include "engine/render/Renderer.h"

#include "engine/scene/Resources.h"

namespace engine {

void Renderer::describe(ClassBuilder<Renderer>& c) {
    c.field("materials", &Renderer::slots_)
        .field("castShadows", &Renderer::castShadows_)
        .field("receiveShadows", &Renderer::receiveShadows_)
        .field("useLightProbes", &Renderer::useLightProbes_);
}

ENGINE_CLASS(Renderer) { Renderer::describe(c); }

void Renderer::setSharedMaterials(MaterialList materials) { slots_ = std::move(materials); }

std::shared_ptr<Material> Renderer::sharedMaterial() const { return slots_.empty() ? nullptr : slots_[0]; }

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
    if (slots_.empty()) slots_.push_back(std::move(material));
    else slots_[0] = std::move(material);
}

bool Renderer::ownsCopy(const Material& m) const {
    // Index and generation must both match, so the mark of another object that had the same index
    // does not count.
    return m.owner_.set && m.owner_.renderer.index == objectId().index &&
           m.owner_.renderer.generation == objectId().generation;
}

std::shared_ptr<Material> Renderer::ownCopy(std::size_t slot) {
    std::shared_ptr<Material>& m = slots_[slot];
    if (!m || ownsCopy(*m)) return m;
    auto copy = std::make_shared<Material>(*m);
    copy->setName(m->name() + " (Instance)");
    copy->owner_.set = true;
    copy->owner_.renderer = objectId();
    m = copy;
    return m;
}

Renderer::MaterialList Renderer::materials() {
    // Each slot is handled alone, so one shared material in two slots ends as two copies.
    for (std::size_t i = 0; i < slots_.size(); ++i) ownCopy(i);
    return slots_;
}

std::shared_ptr<Material> Renderer::material() { return slots_.empty() ? nullptr : ownCopy(0); }

}  // namespace engine
