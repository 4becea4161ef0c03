#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/FieldTraits.h"
#include "engine/core/Value.h"

namespace engine {

class Runtime;

// Reads the description of a resource (a material, an audio clip, an animator controller...):
// typed values with FieldTraits, and errors prefixed with where they were found. Resources are
// shared between scenes, so they cannot name scene objects.
class ResourceReader : public LoadContext {
public:
    // Errors go to the content's error count as "WHERE: what is wrong" (WHERE: the resource's
    // file, or the enclosing field's context when the resource is written inline).
    ResourceReader(Runtime* runtime, std::string where, LoadContext* outer = nullptr);

    Runtime* runtime() override { return runtime_; }
    SceneObject* resolveObject(const ValueRef& ref) override;
    Component* resolveComponent(const ValueRef& ref, const std::function<bool(Component*)>& fits) override;
    void error(const std::string& message) override;
    bool failed() const { return failed_; }

    // Reads d[key] into out when present; a wrong value is reported with the key and leaves out as it was.
    template <class V>
    bool read(const Value& d, std::string_view key, V& out) {
        const Value* v = d.find(key);
        if (!v) return false;
        std::string saved = std::move(key_);
        key_ = saved.empty() ? std::string(key) : saved + "." + std::string(key);
        V value = out;
        bool ok = FieldTraits<V>::read(*v, value, *this);
        if (ok) out = std::move(value);
        key_ = std::move(saved);
        return ok;
    }
    // Reports every key of the record d that is not in the list.
    void checkKeys(const Value& d, std::initializer_list<std::string_view> known);
    // Runs fn with errors prefixed by "key." (nested records).
    template <class Fn>
    void within(std::string_view key, Fn fn) {
        std::string saved = key_;
        key_ = (saved.empty() ? "" : saved + ".") + std::string(key);
        fn();
        key_ = std::move(saved);
    }
    // Runs fn with errors prefixed by "key[i]" while it reads item i of a list.
    template <class Fn>
    void forEach(const Value& d, std::string_view key, Fn fn) {
        const Value* list = d.find(key);
        if (!list) return;
        if (list->kind() != Value::Kind::List) {
            error(std::string(key) + ": expected a list");
            return;
        }
        std::string saved = key_;
        for (std::size_t i = 0; i < list->asList().size(); ++i) {
            key_ = (saved.empty() ? "" : saved + ".") + std::string(key) + "[" + std::to_string(i) + "]";
            fn(list->asList()[i]);
        }
        key_ = std::move(saved);
    }

private:
    Runtime* runtime_;
    std::string where_;
    LoadContext* outer_;
    std::string key_;
    bool failed_ = false;
};

}  // namespace engine
