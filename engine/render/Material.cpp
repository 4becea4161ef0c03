/*
 * Keeps a material's own property values in three maps, one per value type, and reads them with a
 * fallback to the shader's defaults. Setters write to the maps without asking the shader, so a
 * value may be set before the shader that declares it. fromDescription builds a material from a
 * content record through the same maps, reporting problems to the reader as it goes.
 */
#include "engine/render/Material.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/ResourceReader.h"

namespace engine {

Material::Material(std::shared_ptr<const Shader> shader, std::string name)
    : name_(std::move(name)), shader_(std::move(shader)) {}

// Leaves owner_ at its default, so a copy does not pass for one a renderer made for itself. A new
// member must be added here and in operator=, or copies lose it.
Material::Material(const Material& o)
    : name_(o.name_),
      shader_(o.shader_),
      colors_(o.colors_),
      floats_(o.floats_),
      textures_(o.textures_),
      renderQueue_(o.renderQueue_) {}

// The target keeps its own owner_: taking over another material's contents does not change which
// renderer it belongs to.
Material& Material::operator=(const Material& o) {
    if (this != &o) {
        name_ = o.name_;
        shader_ = o.shader_;
        colors_ = o.colors_;
        floats_ = o.floats_;
        textures_ = o.textures_;
        renderQueue_ = o.renderQueue_;
    }
    return *this;
}

bool Material::hasProperty(std::string_view p) const {
    if (shader_) return shader_->hasProperty(p);
    return colors_.count(p) || floats_.count(p) || textures_.count(p);
}

Color Material::getColor(std::string_view p) const {
    if (auto it = colors_.find(p); it != colors_.end()) return it->second;
    // The type must match as well as the name: getColor on a property the shader declares as Float
    // skips its default and returns clear.
    if (shader_)
        if (const ShaderProperty* sp = shader_->property(p); sp && sp->type == ShaderPropertyType::Color)
            return sp->defaultColor;
    return Color::clear();
}

void Material::setColor(std::string_view p, Color value) { colors_.insert_or_assign(std::string(p), value); }

float Material::getFloat(std::string_view p) const {
    if (auto it = floats_.find(p); it != floats_.end()) return it->second;
    if (shader_)
        if (const ShaderProperty* sp = shader_->property(p); sp && sp->type == ShaderPropertyType::Float)
            return sp->defaultFloat;
    return 0.0f;
}

void Material::setFloat(std::string_view p, float value) { floats_.insert_or_assign(std::string(p), value); }

std::string Material::getTexture(std::string_view p) const {
    if (auto it = textures_.find(p); it != textures_.end()) return it->second;
    if (shader_)
        if (const ShaderProperty* sp = shader_->property(p); sp && sp->type == ShaderPropertyType::Texture)
            return sp->defaultTexture;
    return "";
}

void Material::setTexture(std::string_view p, std::string texture) {
    textures_.insert_or_assign(std::string(p), std::move(texture));
}

int Material::renderQueue() const {
    // Any negative value counts as unset, so setRenderQueue(-1) hands the choice back to the
    // shader. An own queue of 0 still wins.
    if (renderQueue_ >= 0) return renderQueue_;
    return shader_ ? shader_->renderQueue() : 2000;
}

// Errors do not stop the reading: a material comes back even when its shader or some values were
// refused, holding whatever could be read.
std::shared_ptr<Material> Material::fromDescription(const Value& d, std::string name, ResourceReader& r) {
    auto m = std::make_shared<Material>(nullptr, std::move(name));
    r.checkKeys(d, {"kind", "name", "shader", "colors", "floats", "textures", "renderQueue"});
    std::string shaderName;
    if (r.read(d, "shader", shaderName)) {
        // Shaders are looked up in a runtime, so a reader without one cannot resolve the name.
        if (!r.runtime()) r.error("shader: shaders cannot be named here");
        else if (auto shader = Shader::find(*r.runtime(), shaderName)) m->shader_ = std::move(shader);
        else r.error("shader: no shader named \"" + shaderName + "\" in the build's shader list");
    }
    // Serves all three maps: the map's mapped_type picks the type each entry is read as. A missing
    // group is no error, and an entry that fails to read is left out while the rest still load.
    auto readAll = [&](const char* key, auto& into) {
        const Value* group = d.find(key);
        if (!group) return;
        if (group->kind() != Value::Kind::Record) {
            r.error(std::string(key) + ": expected a record of property values");
            return;
        }
        r.within(key, [&] {
            for (const auto& [property, v] : group->asRecord()) {
                typename std::remove_reference_t<decltype(into)>::mapped_type value{};
                if (r.read(*group, property, value)) into.insert_or_assign(property, value);
            }
        });
    };
    readAll("colors", m->colors_);
    readAll("floats", m->floats_);
    readAll("textures", m->textures_);
    int queue = -1;
    if (r.read(d, "renderQueue", queue)) m->renderQueue_ = queue;
    return m;
}

}  // namespace engine
