#pragma once
#include <deque>
#include <string>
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
    struct Pending {
        Component* component;
        const Value* description;
        const std::string* objectPath;  // in paths_
    };
    SceneObject* create(const Value& description, Transform* parent, const std::string& parentPath);
    void readFields();
    void error(const std::string& objectPath, const std::string& message);

    Runtime& runtime_;
    std::string file_;
    SceneId scene_;
    std::vector<SceneObject*> roots_;
    std::vector<Component*> born_;
    std::vector<Pending> pending_;
    std::deque<std::string> paths_;  // each object's path; a deque keeps them in place as it grows
    friend class BuilderContext;
};

}  // namespace engine
