/*
 * Holds a shader's name, properties and render queue, and passes look-ups by name to the runtime's
 * ShaderLibrary.
 */
#include "engine/render/Shader.h"

#include "engine/render/ShaderLibrary.h"

namespace engine {

Shader::Shader(std::string name, std::vector<ShaderProperty> properties, int renderQueue)
    : name_(std::move(name)), properties_(std::move(properties)), renderQueue_(renderQueue) {}

std::shared_ptr<const Shader> Shader::find(Runtime& runtime, std::string_view name) {
    return ShaderLibrary::of(runtime).find(name);
}

const ShaderProperty* Shader::property(std::string_view name) const {
    // The first match wins; the pointer leads into properties_ and lives no longer than this
    // shader.
    for (const ShaderProperty& p : properties_)
        if (p.name == name) return &p;
    return nullptr;
}

}  // namespace engine
