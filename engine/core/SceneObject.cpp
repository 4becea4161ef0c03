/*
 * Implements a scene object's active state, path and components. Active state and path are worked
 * out by walking up the transform parents, scene changes walk down to the children, and attaching
 * components is left to the host.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"

namespace engine {

SceneObject::~SceneObject() {
    // Components die before the object so that their handles expire first.
    while (!components_.empty()) components_.pop_back();
}

bool SceneObject::activeInHierarchy() const {
    if (scene_ == kTemplateScene) return false;
    for (const Transform* t = transform_; t; t = t->parent())
        if (!t->object().active_) return false;
    return true;
}

void SceneObject::setActive(bool active) {
    if (active_ == active) return;
    // The effective state is compared before and after, so toggling an object under an inactive
    // parent changes its flag but notifies nobody.
    bool was = activeInHierarchy();
    active_ = active;
    if (was != activeInHierarchy()) host().hierarchyActiveChanged(*this);
}

std::string SceneObject::path() const {
    std::string p = name_;
    for (const Transform* t = transform_->parent(); t; t = t->parent()) p = t->object().name_ + "/" + p;
    return p;
}

Component* SceneObject::getComponent(std::string_view className) const {
    // Components marked destroyed or lacking class info are passed over; the first match in list
    // order wins.
    for (const auto& c : components_)
        if (!c->destroyed_ && c->classInfo() && c->classInfo()->isA(className)) return c.get();
    return nullptr;
}

Component* SceneObject::addComponent(std::string_view className) {
    const ClassInfo* info = ClassRegistry::find(className);
    if (!info || !info->create) {
        host().log().error("cannot add unknown component class " + std::string(className), name_);
        return nullptr;
    }
    return &attach(info->create());
}

Component& SceneObject::attach(std::unique_ptr<Component> component, bool bringToLife) {
    // Taken before the move, which empties the pointer.
    Component& ref = *component;
    host().attachComponent(*this, std::move(component), bringToLife);
    return ref;
}

void SceneObject::setSceneRecursive(SceneId scene) {
    scene_ = scene;
    for (Transform* child : transform_->children()) child->object().setSceneRecursive(scene);
}

}  // namespace engine
