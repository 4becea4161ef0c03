/*
 * Fills a runtime's shader table from the build's shader list and answers look-ups by name. Going
 * through of loads the list on first use, with readProperty turning each property's description
 * into a ShaderProperty. Mistakes in the list are reported through the ResourceReader, and reading
 * goes on with the rest.
 */
#include "engine/render/ShaderLibrary.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/ResourceReader.h"
#include "engine/scene/Resources.h"

namespace engine {

template <>
struct EnumNames<ShaderPropertyType> {
    static constexpr std::pair<ShaderPropertyType, const char*> values[] = {
        {ShaderPropertyType::Color, "color"},
        {ShaderPropertyType::Float, "float"},
        {ShaderPropertyType::Texture, "texture"}};
};

ShaderLibrary& ShaderLibrary::of(Runtime& runtime) {
    ShaderLibrary& lib = runtime.shared<ShaderLibrary>();
    if (!lib.loaded_) lib.load(runtime);
    return lib;
}

std::shared_ptr<const Shader> ShaderLibrary::find(std::string_view name) const {
    auto it = shaders_.find(name);
    return it == shaders_.end() ? nullptr : it->second;
}

// Unlike load, this replaces a shader of the same name; whoever holds the old pointer keeps the
// old shader alive.
void ShaderLibrary::add(std::shared_ptr<const Shader> shader) {
    if (shader) shaders_[shader->name()] = std::move(shader);
}

namespace {

ShaderProperty readProperty(const std::string& name, const Value& v, ResourceReader& r) {
    ShaderProperty p;
    p.name = name;
    NullLoadContext plain;
    // The short form is a bare type name, as in "_Color": "color", and leaves the defaults of
    // ShaderProperty in place.
    if (v.kind() == Value::Kind::String) {
        if (!FieldTraits<ShaderPropertyType>::read(v, p.type, plain))
            r.error("property " + name + ": " + plain.lastError);
        return p;
    }
    if (v.kind() != Value::Kind::Record) {
        r.error("property " + name + ": expected \"color\", \"float\", \"texture\" or a record with a type");
        return p;
    }
    r.checkKeys(v, {"type", "default"});
    if (!r.read(v, "type", p.type)) r.error("property " + name + ": needs a type");
    // The type is read first because it picks which default is filled: a float with default 0.5
    // sets defaultFloat alone.
    if (v.find("default")) {
        if (p.type == ShaderPropertyType::Color) r.read(v, "default", p.defaultColor);
        else if (p.type == ShaderPropertyType::Float) r.read(v, "default", p.defaultFloat);
        else r.read(v, "default", p.defaultTexture);
    }
    return p;
}

}  // namespace

void ShaderLibrary::load(Runtime& runtime) {
    // Set before reading, so a missing list is looked for once and not at every call of of.
    loaded_ = true;
    std::string why;
    const Value* d = resourceDescription(runtime, "shaders", "shaders", why);
    if (!d) return;  // a build without a shader list knows no shaders
    ResourceReader r(&runtime, "resources/shaders.json");
    r.checkKeys(*d, {"kind", "shaders"});
    r.forEach(*d, "shaders", [&](const Value& s) {
        r.checkKeys(s, {"name", "renderQueue", "properties"});
        std::string name;
        int queue = 2000;
        if (!r.read(s, "name", name) || name.empty()) {
            r.error("a shader needs a name");
            return;
        }
        r.read(s, "renderQueue", queue);
        std::vector<ShaderProperty> properties;
        if (const Value* props = s.find("properties")) {
            if (props->kind() != Value::Kind::Record) r.error("properties: expected a record");
            else
                for (const auto& [key, v] : props->asRecord()) properties.push_back(readProperty(key, v, r));
        }
        // Of two entries with one name the first stays.
        if (!shaders_.count(name)) shaders_[name] = std::make_shared<Shader>(name, std::move(properties), queue);
    });
}

}  // namespace engine
