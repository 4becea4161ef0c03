#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ObjectTable.h"
#include "engine/core/Value.h"
#include "engine/math/Color.h"
#include "engine/render/Shader.h"

namespace engine {

class ResourceReader;

// How a surface is drawn: a shader and the values of its named properties (colours, floats,
// textures by name). A material has a property when its shader declares it; a material with no
// shader has the properties it holds values for. Values of properties the shader lacks are kept
// (a later shader may have them) but hasProperty says no.
//
// As a resource: content/resources/NAME.json
//   {"kind": "material", "shader": "Standard", "colors": {"_Color": [1, 0, 0]},
//    "floats": {"_Rotation": 0}, "textures": {"_MainTex": "Bricks"}, "renderQueue": 3000}
// A component field of type std::shared_ptr<...> of this class reads from content once the
// registration's file includes engine/scene/Resources.h.
class Material {
public:
    static constexpr const char* kResourceKind = "material";

    explicit Material(std::shared_ptr<const Shader> shader = nullptr, std::string name = "");
    // A copy with the same name, shader and values, owned by no renderer.
    Material(const Material& other);
    Material& operator=(const Material& other);
    static std::shared_ptr<Material> fromDescription(const Value& d, std::string name, ResourceReader& r);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::shared_ptr<const Shader>& shader() const { return shader_; }
    void setShader(std::shared_ptr<const Shader> shader) { shader_ = std::move(shader); }

    bool hasProperty(std::string_view property) const;
    // A value set on the material, else the shader's default, else transparent black / 0 / "".
    Color getColor(std::string_view property) const;
    void setColor(std::string_view property, Color value);
    float getFloat(std::string_view property) const;
    void setFloat(std::string_view property, float value);
    std::string getTexture(std::string_view property) const;  // "" is no texture
    void setTexture(std::string_view property, std::string texture);

    // "_Color" and "_MainTex".
    Color color() const { return getColor("_Color"); }
    void setColor(Color value) { setColor("_Color", value); }
    std::string mainTexture() const { return getTexture("_MainTex"); }
    void setMainTexture(std::string texture) { setTexture("_MainTex", std::move(texture)); }

    // The material's own queue once set, else its shader's (2000 without a shader).
    int renderQueue() const;
    void setRenderQueue(int queue) { renderQueue_ = queue; }

private:
    friend class Renderer;
    struct Owner {
        bool set = false;
        ObjectTable::Id renderer{};
    };

    std::string name_;
    std::shared_ptr<const Shader> shader_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, std::string, std::less<>> textures_;
    int renderQueue_ = -1;  // -1: the shader's
    Owner owner_;           // the renderer that made this copy for itself, if one did
};

}  // namespace engine
