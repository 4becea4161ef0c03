#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class Runtime;

enum class ShaderPropertyType { Color, Float, Texture };

struct ShaderProperty {
    std::string name;
    ShaderPropertyType type = ShaderPropertyType::Float;
    Color defaultColor = Color::white();
    float defaultFloat = 0.0f;
    std::string defaultTexture;
};

// A shader as the game sees it: a name, the properties its materials have, and the render queue
// its materials draw in unless they say otherwise. The shaders a build knows are listed in
// content/resources/shaders.json:
//   {"kind": "shaders", "shaders": [{"name": "Standard", "renderQueue": 2000,
//     "properties": {"_Color": "color", "_MainTex": "texture", "_Glossiness": {"type": "float", "default": 0.5}}}]}
class Shader {
public:
    Shader(std::string name, std::vector<ShaderProperty> properties, int renderQueue = 2000);

    // The build's shader of that name, or nullptr when the build has none.
    static std::shared_ptr<const Shader> find(Runtime& runtime, std::string_view name);

    const std::string& name() const { return name_; }
    int renderQueue() const { return renderQueue_; }
    const std::vector<ShaderProperty>& properties() const { return properties_; }
    const ShaderProperty* property(std::string_view name) const;
    bool hasProperty(std::string_view name) const { return property(name) != nullptr; }

private:
    std::string name_;
    std::vector<ShaderProperty> properties_;
    int renderQueue_;
};

}  // namespace engine
