/*
 * Gives the code that reads a resource its error reporting and key checks. Errors go to the outer
 * context if there is one, otherwise to the build's content errors, and references to scene
 * objects are refused as errors.
 */
#include "engine/scene/ResourceReader.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"

namespace engine {

ResourceReader::ResourceReader(Runtime* runtime, std::string where, LoadContext* outer)
    : runtime_(runtime), where_(std::move(where)), outer_(outer) {}

SceneObject* ResourceReader::resolveObject(const ValueRef&) {
    error("a resource cannot refer to scene objects");
    return nullptr;
}

Component* ResourceReader::resolveComponent(const ValueRef&, const std::function<bool(Component*)>&) {
    error("a resource cannot refer to scene objects");
    return nullptr;
}

void ResourceReader::error(const std::string& message) {
    // Set even when there is neither an outer context nor a runtime to tell.
    failed_ = true;
    std::string text = key_.empty() ? message : key_ + ": " + message;
    if (outer_) outer_->error(text);
    else if (runtime_) runtime_->content().reportError(where_ + ": " + text);
}

void ResourceReader::checkKeys(const Value& d, std::initializer_list<std::string_view> known) {
    // Anything but a record has no keys to check and passes silently.
    if (d.kind() != Value::Kind::Record) return;
    for (const auto& [key, v] : d.asRecord()) {
        bool found = false;
        for (std::string_view k : known) found = found || key == k;
        if (!found) error("unknown key \"" + key + "\"");
    }
}

}  // namespace engine
