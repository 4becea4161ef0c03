#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Value.h"

namespace engine {

class Runtime;

// Makes scene objects from a description: all objects and components first, then their fields
// (references may point anywhere in the same file), without bringing anything to life.
//
// An object: {"name", "tag", "layer", "active", "position", "rotation", "scale", "components": [...],
// "children": [...]}; a component: {"type": "ClassName", "enabled": true, "<field>": value, ...}.
// Errors name the file, the object's path and the field.
class SceneBuilder {
public:
    SceneBuilder(Runtime& runtime, std::string file, SceneId scene);

    // A scene: {"objects": [...]}.
    void buildScene(const Value& description);
    // A template: one object.
    SceneObject* buildObject(const Value& description);

    const std::vector<Component*>& born() const { return born_; }
    const std::vector<SceneObject*>& roots() const { return roots_; }

private:
    // Each object made, by the order of making: enough to put its path together when an error
    // names it (the names point into the description, which outlives the build).
    struct Made {
        std::string_view name;
        std::size_t parent;  // in made_, or kNoParent for a root
    };
    static constexpr std::size_t kNoParent = static_cast<std::size_t>(-1);
    struct Pending {
        Component* component;
        const Value* description;
        std::size_t object;  // in made_
    };
    SceneObject* create(const Value& description, Transform* parent, std::size_t parentIndex);
    void readFields();
    // "Root/Child/Name" of a made object ("" for an unnamed root).
    std::string pathOf(std::size_t index) const;
    void error(const std::string& objectPath, const std::string& message);

    Runtime& runtime_;
    std::string file_;
    SceneId scene_;
    std::vector<SceneObject*> roots_;
    std::vector<Component*> born_;
    std::vector<Pending> pending_;
    std::vector<Made> made_;
    friend class BuilderContext;
};

}  // namespace engine
