#pragma once
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

using SceneId = int;
constexpr SceneId kNoScene = 0;
constexpr SceneId kKeptScene = -1;      // objects kept across scene loads
constexpr SceneId kTemplateScene = -2;  // templates: never live, only copied

// An object in a scene: name, tag, layer, active flag, its transform and its components.
class SceneObject : public Object {
public:
    // Only the Runtime makes objects: it alone can make the key (objects live in its list's nodes).
    class Key {
        friend class Runtime;
        Key() = default;
    };
    explicit SceneObject(Key) {}
    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    // Shows or hides the object and its subtree; components are told at once.
    void setActive(bool active);
    bool isTemplate() const { return scene_ == kTemplateScene; }
    SceneId scene() const { return scene_; }
    bool destroyRequested() const { return destroyAt_ >= 0.0; }
    // True while the object's destruction runs its callbacks: it can then be neither moved nor given
    // new children.
    bool beingDestroyed() const { return destroying_; }
    // When the requested destruction falls due (scaled seconds); negative while none is requested.
    double destroyTime() const { return destroyAt_; }

    Transform& transform() { return *transform_; }
    const Transform& transform() const { return *transform_; }

    // Path from the root, "Root/Child".
    std::string path() const;

    // Components. Typed look-ups match the type or a subclass of it.
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (auto* p = dynamic_cast<T*>(c.get()); p && !c->destroyed_) return p;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* p = dynamic_cast<T*>(c.get()); p && !c->destroyed_) out.push_back(p);
        return out;
    }
    // This object first, then its descendants depth first; inactive ones only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* p = getComponent<T>()) return p;
        for (Transform* child : transform_->children())
            if (T* p = child->object().getComponentInChildren<T>(includeInactive)) return p;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* getComponentInParent() const {
        for (const Transform* t = transform_; t; t = t->parent())
            if (T* p = t->object().getComponent<T>()) return p;
        return nullptr;
    }
    // By registered class name, including classes derived from it.
    Component* getComponent(std::string_view className) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T>
    T* addComponent() {
        auto owned = std::make_unique<T>();
        T* raw = owned.get();
        attach(std::move(owned));
        return raw;
    }
    // By registered class name; nullptr with a log line when the class is unknown.
    Component* addComponent(std::string_view className);

private:
    friend class Runtime;
    friend class Transform;
    friend class SceneBuilder;

    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* p : getComponents<T>()) out.push_back(p);
        for (Transform* child : transform_->children())
            child->object().collectInChildren<T>(out, includeInactive);
    }
    Component& attach(std::unique_ptr<Component> component, bool bringToLife = true);
    void setSceneRecursive(SceneId scene);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_ = true;
    SceneId scene_ = kNoScene;
    double destroyAt_ = -1.0;
    bool destroying_ = false;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::list<SceneObject>::iterator self_;
};

template <class T>
T* Component::needPart(const SceneObject& holder, std::string_view field) const {
    if (T* p = holder.getComponent<T>()) return p;
    reportMissingPart(field, typeid(T));
    return nullptr;
}

}  // namespace engine
