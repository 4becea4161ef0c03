#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Shader.h"

namespace engine {

class Runtime;

// The shaders one running game knows: those of the build's shader list, read on first use, and
// any that code adds.
class ShaderLibrary {
public:
    static ShaderLibrary& of(Runtime& runtime);

    std::shared_ptr<const Shader> find(std::string_view name) const;
    void add(std::shared_ptr<const Shader> shader);

private:
    void load(Runtime& runtime);

    std::map<std::string, std::shared_ptr<const Shader>, std::less<>> shaders_;
    bool loaded_ = false;
};

}  // namespace engine
