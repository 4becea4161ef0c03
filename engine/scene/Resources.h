#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/FieldTraits.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ResourceReader.h"

namespace engine {

// Resources by name: content/resources/NAME.json holds {"kind": KIND, ...}. A resource class T
// declares `static constexpr const char* kResourceKind` and
//   static std::shared_ptr<T> fromDescription(const Value& d, std::string name, ResourceReader& r);
// Each name is read once per Runtime and then shared by every scene (they live for the process).

// The description of resource `name` if it exists and is of the kind; otherwise nullptr and why.
const Value* resourceDescription(Runtime& runtime, std::string_view name, std::string_view kind,
                                 std::string& whyNot);

template <class T>
struct ResourceCache {
    std::map<std::string, std::shared_ptr<T>, std::less<>> byName;
};

// The resource of T's kind with that name, or nullptr (whyNot says why) when there is none.
template <class T>
std::shared_ptr<T> findResource(Runtime& runtime, std::string_view name, std::string* whyNot = nullptr) {
    auto& cache = runtime.shared<ResourceCache<T>>().byName;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::string why;
    const Value* d = resourceDescription(runtime, name, T::kResourceKind, why);
    if (!d) {
        if (whyNot) *whyNot = why;
        return nullptr;
    }
    ResourceReader reader(&runtime, "resources/" + std::string(name) + ".json");
    std::shared_ptr<T> made = T::fromDescription(*d, std::string(name), reader);
    cache.emplace(std::string(name), made);
    return made;
}

// A field holding a resource: null, the resource's name ("Name" or {"resource": "Name"}), or the
// resource written inline as a record.
template <class T>
struct FieldTraits<std::shared_ptr<T>, std::void_t<decltype(T::kResourceKind)>> {
    static bool read(const Value& v, std::shared_ptr<T>& out, LoadContext& ctx) {
        if (v.isNull()) return out = nullptr, true;
        if (v.kind() == Value::Kind::Record) {
            ResourceReader reader(ctx.runtime(), "", &ctx);
            std::string name;
            reader.read(v, "name", name);
            out = T::fromDescription(v, std::move(name), reader);
            return !reader.failed();
        }
        std::string name;
        if (v.kind() == Value::Kind::String) name = v.asString();
        else if (v.kind() == Value::Kind::Ref && !v.asRef().resource.empty()) name = v.asRef().resource;
        else {
            ctx.error(std::string("expected the name of a resource of kind \"") + T::kResourceKind + "\"");
            return false;
        }
        Runtime* runtime = ctx.runtime();
        if (!runtime) {
            ctx.error("resources cannot be named here");
            return false;
        }
        std::string why;
        std::shared_ptr<T> found = findResource<T>(*runtime, name, &why);
        if (!found) {
            ctx.error(why);
            return false;
        }
        out = std::move(found);
        return true;
    }
    static void remap(std::shared_ptr<T>&, const Remap&) {}
    static Value get(const std::shared_ptr<T>& p) { return p ? Value(p->name()) : Value(); }
};

}  // namespace engine
