#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Value.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

class SceneObject;
class Component;
class Runtime;

// What a field reader needs from the loader: references resolved, errors reported with the file,
// object and field they belong to.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    virtual SceneObject* resolveObject(const ValueRef& ref) = 0;
    virtual Component* resolveComponent(const ValueRef& ref, const std::function<bool(Component*)>& fits) = 0;
    virtual void error(const std::string& message) = 0;
    // The running game whose content is being read, for resources named by a field; nullptr where
    // values carry no resources (operation arguments, play-script values).
    virtual Runtime* runtime() { return nullptr; }
};

// For values that carry no references (operation arguments, play-script values).
class NullLoadContext : public LoadContext {
public:
    SceneObject* resolveObject(const ValueRef&) override { return nullptr; }
    Component* resolveComponent(const ValueRef&, const std::function<bool(Component*)>&) override {
        return nullptr;
    }
    void error(const std::string& message) override { lastError = message; }
    std::string lastError;
};

// Maps an object of an original to its counterpart in a copy (or returns it unchanged).
using Remap = std::function<Object*(Object*)>;

// Names an enum's values for content files: specialise with a table.
template <class E>
struct EnumNames;  // static constexpr std::pair<E, const char*> values[] = {...};

template <class V, class = void>
struct FieldTraits;

template <class V>
struct PlainTraits {
    static void remap(V&, const Remap&) {}
};

template <>
struct FieldTraits<bool> : PlainTraits<bool> {
    static bool read(const Value& v, bool& out, LoadContext& ctx) {
        if (v.kind() == Value::Kind::Bool) return out = v.asBool(), true;
        if (v.kind() == Value::Kind::Int) return out = v.asInt() != 0, true;
        ctx.error("expected true or false, found " + std::string(Value::kindName(v.kind())));
        return false;
    }
    static Value get(bool b) { return b; }
};

template <class I>
struct FieldTraits<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> : PlainTraits<I> {
    static bool read(const Value& v, I& out, LoadContext& ctx) {
        if (!v.isNumber()) {
            ctx.error("expected a whole number, found " + std::string(Value::kindName(v.kind())));
            return false;
        }
        double d = v.asDouble();
        if (v.kind() == Value::Kind::Float && d != static_cast<double>(static_cast<std::int64_t>(d))) {
            ctx.error("expected a whole number, found " + v.toString());
            return false;
        }
        std::int64_t i = v.asInt();
        if (i < static_cast<std::int64_t>(std::numeric_limits<I>::min()) ||
            (i > 0 && static_cast<std::uint64_t>(i) > static_cast<std::uint64_t>(std::numeric_limits<I>::max()))) {
            ctx.error("number out of range: " + v.toString());
            return false;
        }
        out = static_cast<I>(i);
        return true;
    }
    static Value get(I i) { return static_cast<std::int64_t>(i); }
};

template <class F>
struct FieldTraits<F, std::enable_if_t<std::is_floating_point_v<F>>> : PlainTraits<F> {
    static bool read(const Value& v, F& out, LoadContext& ctx) {
        if (!v.isNumber()) {
            ctx.error("expected a number, found " + std::string(Value::kindName(v.kind())));
            return false;
        }
        out = static_cast<F>(v.asDouble());
        return true;
    }
    static Value get(F f) { return static_cast<double>(f); }
};

template <>
struct FieldTraits<std::string> : PlainTraits<std::string> {
    static bool read(const Value& v, std::string& out, LoadContext& ctx) {
        if (v.kind() == Value::Kind::String) return out = v.asString(), true;
        if (v.isNumber() || v.kind() == Value::Kind::Bool) return out = v.toString(), true;
        ctx.error("expected a string, found " + std::string(Value::kindName(v.kind())));
        return false;
    }
    static Value get(const std::string& s) { return s; }
};

// Reads n numbers from a list [a, b, ...] or a record {x:, y:, ...}.
bool readNumbers(const Value& v, float* out, int n, const char* const* names, LoadContext& ctx);

template <>
struct FieldTraits<Vector2> : PlainTraits<Vector2> {
    static bool read(const Value& v, Vector2& out, LoadContext& ctx);
    static Value get(const Vector2& p) { return ValueList{p.x, p.y}; }
};
template <>
struct FieldTraits<Vector3> : PlainTraits<Vector3> {
    static bool read(const Value& v, Vector3& out, LoadContext& ctx);
    static Value get(const Vector3& p) { return ValueList{p.x, p.y, p.z}; }
};
template <>
struct FieldTraits<Vector4> : PlainTraits<Vector4> {
    static bool read(const Value& v, Vector4& out, LoadContext& ctx);
    static Value get(const Vector4& p) { return ValueList{p.x, p.y, p.z, p.w}; }
};
// Three numbers are Euler angles in degrees, four are x, y, z, w.
template <>
struct FieldTraits<Quaternion> : PlainTraits<Quaternion> {
    static bool read(const Value& v, Quaternion& out, LoadContext& ctx);
    static Value get(const Quaternion& q);
};
// [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldTraits<Color> : PlainTraits<Color> {
    static bool read(const Value& v, Color& out, LoadContext& ctx);
    static Value get(const Color& c) { return ValueList{c.r, c.g, c.b, c.a}; }
};
// A list of keys [time, value] or [time, value, inTangent, outTangent].
template <>
struct FieldTraits<Curve> : PlainTraits<Curve> {
    static bool read(const Value& v, Curve& out, LoadContext& ctx);
    static Value get(const Curve& c);
};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> : PlainTraits<E> {
    static bool read(const Value& v, E& out, LoadContext& ctx) {
        if (v.kind() == Value::Kind::String) {
            for (const auto& [value, name] : EnumNames<E>::values)
                if (v.asString() == name) return out = value, true;
            ctx.error("unknown value \"" + v.asString() + "\"");
            return false;
        }
        if (v.kind() == Value::Kind::Int) {
            for (const auto& [value, name] : EnumNames<E>::values)
                if (static_cast<std::int64_t>(value) == v.asInt()) return out = value, true;
        }
        ctx.error("expected one of the names of the enumeration, found " + v.toString());
        return false;
    }
    static Value get(E e) {
        for (const auto& [value, name] : EnumNames<E>::values)
            if (value == e) return name;
        return static_cast<std::int64_t>(e);
    }
};

// The reference a value writes: the value's own when it is one (no copy), else its text as a path,
// written into `scratch`.
const ValueRef& refFromValue(const Value& v, ValueRef& scratch);
Value valueOfObject(const Object* o);

template <class T>
struct FieldTraits<Handle<T>> {
    static bool read(const Value& v, Handle<T>& out, LoadContext& ctx) {
        if (v.isNull()) return out = Handle<T>(), true;
        if (v.kind() != Value::Kind::String && v.kind() != Value::Kind::Ref) {
            ctx.error("expected a reference, found " + std::string(Value::kindName(v.kind())));
            return false;
        }
        ValueRef scratch;
        const ValueRef& ref = refFromValue(v, scratch);
        if constexpr (std::is_same_v<T, SceneObject>) {
            out = ctx.resolveObject(ref);
        } else {
            Component* c = ctx.resolveComponent(ref, [](Component* c) { return dynamic_cast<T*>(c) != nullptr; });
            out = c ? dynamic_cast<T*>(c) : nullptr;
        }
        return static_cast<bool>(out);
    }
    static void remap(Handle<T>& h, const Remap& remap) {
        if (T* p = h.get()) h = static_cast<T*>(remap(p));
    }
    static Value get(const Handle<T>& h) { return valueOfObject(h.get()); }
};

template <class V>
struct FieldTraits<std::vector<V>> {
    static bool read(const Value& v, std::vector<V>& out, LoadContext& ctx) {
        if (v.kind() != Value::Kind::List) {
            ctx.error("expected a list, found " + std::string(Value::kindName(v.kind())));
            return false;
        }
        std::vector<V> items;
        bool ok = true;
        for (const Value& item : v.asList()) {
            V x{};
            ok = FieldTraits<V>::read(item, x, ctx) && ok;
            items.push_back(std::move(x));
        }
        out = std::move(items);
        return ok;
    }
    static void remap(std::vector<V>& items, const Remap& remap) {
        for (V& x : items) FieldTraits<V>::remap(x, remap);
    }
    static Value get(const std::vector<V>& items) {
        ValueList l;
        for (const V& x : items) l.push_back(FieldTraits<V>::get(x));
        return l;
    }
};

// Plain records of fields (setting groups): specialise RecordFields<R> with
//   static void describe(auto f) { f("torque", &R::torque); ... }
// calling f(name, member pointer) for each field.
template <class R>
struct RecordFields;

template <class R>
struct FieldTraits<R, std::void_t<decltype(RecordFields<R>::describe([](const char*, auto) {}))>> {
    static bool read(const Value& v, R& out, LoadContext& ctx) {
        if (v.kind() != Value::Kind::Record) {
            ctx.error("expected a record of fields, found " + std::string(Value::kindName(v.kind())));
            return false;
        }
        bool ok = true;
        for (const auto& entry : v.asRecord()) {
            // Named references rather than structured bindings, which not every compiler lets a lambda capture.
            const std::string& key = entry.first;
            const Value& item = entry.second;
            bool found = false;
            RecordFields<R>::describe([&](const char* name, auto R::*member) {
                if (key != name) return;
                found = true;
                ok = FieldTraits<std::remove_cvref_t<decltype(out.*member)>>::read(item, out.*member, ctx) && ok;
            });
            if (!found) {
                ctx.error("unknown field \"" + key + "\"");
                ok = false;
            }
        }
        return ok;
    }
    static void remap(R& r, const Remap& remap) {
        RecordFields<R>::describe([&](const char*, auto R::*member) {
            FieldTraits<std::remove_cvref_t<decltype(r.*member)>>::remap(r.*member, remap);
        });
    }
    // Field by field, so a record's events hand a copy their bound calls and never their listeners.
    static void copy(const R& from, R& to) {
        RecordFields<R>::describe([&](const char*, auto R::*member) {
            using V = std::remove_cvref_t<decltype(to.*member)>;
            if constexpr (requires { FieldTraits<V>::copy(from.*member, to.*member); })
                FieldTraits<V>::copy(from.*member, to.*member);
            else
                to.*member = from.*member;
        });
    }
    static Value get(const R& r) {
        ValueRecord out;
        RecordFields<R>::describe([&](const char* name, auto R::*member) {
            out[name] = FieldTraits<std::remove_cvref_t<decltype(r.*member)>>::get(r.*member);
        });
        return out;
    }
};

}  // namespace engine
