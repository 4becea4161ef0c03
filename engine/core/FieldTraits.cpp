/*
 * Converts content values to and from vectors, rotations, colours, curves and object references.
 * The vector, rotation and colour readers pass their numbers through readNumbers, after picking
 * off the shorter forms that need their own meaning. Each reader fills a local first and assigns
 * `out` only on success, so a failed read reports to the LoadContext and keeps the old field
 * value.
 */
#include "engine/core/FieldTraits.h"

#include <cstdlib>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {

// `names` must hold at least n entries. On failure `out` may already be partly written, so callers
// pass a temporary array.
bool readNumbers(const Value& v, float* out, int n, const char* const* names, LoadContext& ctx) {
    if (v.kind() == Value::Kind::List) {
        const ValueList& l = v.asList();
        if (static_cast<int>(l.size()) != n) {
            ctx.error("expected " + std::to_string(n) + " numbers, found " + std::to_string(l.size()));
            return false;
        }
        for (int i = 0; i < n; ++i) {
            if (!l[static_cast<std::size_t>(i)].isNumber()) {
                ctx.error("expected a number, found " + l[static_cast<std::size_t>(i)].toString());
                return false;
            }
            out[i] = static_cast<float>(l[static_cast<std::size_t>(i)].asDouble());
        }
        return true;
    }
    if (v.kind() == Value::Kind::Record) {
        for (int i = 0; i < n; ++i) {
            // A missing key counts as 0, unlike a short list, which is an error: for three
            // numbers, {x: 1, z: 2} gives 1, 0, 2. Keys outside `names` are not reported.
            const Value* item = v.find(names[i]);
            if (item && !item->isNumber()) {
                ctx.error(std::string("expected a number for ") + names[i]);
                return false;
            }
            out[i] = item ? static_cast<float>(item->asDouble()) : 0.0f;
        }
        return true;
    }
    ctx.error("expected a list of " + std::to_string(n) + " numbers, found " +
              std::string(Value::kindName(v.kind())));
    return false;
}

namespace {
const char* const kXyzw[] = {"x", "y", "z", "w"};
const char* const kRgba[] = {"r", "g", "b", "a"};
}  // namespace

bool FieldTraits<Vector2>::read(const Value& v, Vector2& out, LoadContext& ctx) {
    float f[2];
    if (!readNumbers(v, f, 2, kXyzw, ctx)) return false;
    out = Vector2(f[0], f[1]);
    return true;
}

bool FieldTraits<Vector3>::read(const Value& v, Vector3& out, LoadContext& ctx) {
    float f[3];
    if (!readNumbers(v, f, 3, kXyzw, ctx)) return false;
    out = Vector3(f[0], f[1], f[2]);
    return true;
}

bool FieldTraits<Vector4>::read(const Value& v, Vector4& out, LoadContext& ctx) {
    float f[4];
    if (!readNumbers(v, f, 4, kXyzw, ctx)) return false;
    out = Vector4(f[0], f[1], f[2], f[3]);
    return true;
}

bool FieldTraits<Quaternion>::read(const Value& v, Quaternion& out, LoadContext& ctx) {
    // Only a list takes the Euler form. A record always goes to the four-part reading below, so
    // {y: 90} becomes the raw parts 0, 90, 0, 0 and not a turn of 90 degrees.
    if (v.kind() == Value::Kind::List && v.asList().size() == 3) {
        float f[3];
        if (!readNumbers(v, f, 3, kXyzw, ctx)) return false;
        out = Quaternion::euler(f[0], f[1], f[2]);
        return true;
    }
    float f[4];
    if (!readNumbers(v, f, 4, kXyzw, ctx)) return false;
    out = Quaternion(f[0], f[1], f[2], f[3]);
    return true;
}

// Writes three angles, which read() takes back through its Euler branch.
Value FieldTraits<Quaternion>::get(const Quaternion& q) {
    Vector3 e = q.eulerAngles();
    return ValueList{e.x, e.y, e.z};
}

bool FieldTraits<Color>::read(const Value& v, Color& out, LoadContext& ctx) {
    if (v.kind() == Value::Kind::String) {
        const std::string& s = v.asString();
        // The length test comes first, so s[0] and the digit pairs cut out below are known to
        // exist.
        bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                   s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!hex) {
            ctx.error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + s + "\"");
            return false;
        }
        // Two hex digits become a 0..1 share: "80" is 128, and 128 / 255 is about 0.502. "#FF8000"
        // thus gives 1, 0.502, 0 with alpha 1.
        auto byte = [&](std::size_t at) {
            return static_cast<float>(std::strtol(s.substr(at, 2).c_str(), nullptr, 16)) / 255.0f;
        };
        out = Color(byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f);
        return true;
    }
    if (v.kind() == Value::Kind::List && v.asList().size() == 3) {
        float f[3];
        if (!readNumbers(v, f, 3, kRgba, ctx)) return false;
        out = Color(f[0], f[1], f[2], 1.0f);
        return true;
    }
    // Without this case readNumbers would fill the missing alpha with 0. Here {r: 1} gives 1, 0, 0
    // with alpha 1.
    if (v.kind() == Value::Kind::Record && !v.find("a")) {
        float f[3];
        if (!readNumbers(v, f, 3, kRgba, ctx)) return false;
        out = Color(f[0], f[1], f[2], 1.0f);
        return true;
    }
    // Takes four-part lists and records with "a"; any other kind or length gets its error from
    // readNumbers.
    float f[4];
    if (!readNumbers(v, f, 4, kRgba, ctx)) return false;
    out = Color(f[0], f[1], f[2], f[3]);
    return true;
}

bool FieldTraits<Curve>::read(const Value& v, Curve& out, LoadContext& ctx) {
    if (v.kind() != Value::Kind::List) {
        ctx.error("expected a list of curve keys [time, value, inTangent, outTangent]");
        return false;
    }
    Curve curve;
    for (const Value& key : v.asList()) {
        const ValueList& k = key.asList();
        if (key.kind() != Value::Kind::List || (k.size() != 2 && k.size() != 4)) {
            ctx.error("a curve key is [time, value] or [time, value, inTangent, outTangent]");
            return false;
        }
        for (const Value& n : k)
            if (!n.isNumber()) {
                ctx.error("curve keys hold numbers only");
                return false;
            }
        // A two-number key keeps the tangents that Keyframe{} starts with.
        Keyframe kf{};
        kf.time = static_cast<float>(k[0].asDouble());
        kf.value = static_cast<float>(k[1].asDouble());
        if (k.size() == 4) {
            kf.inTangent = static_cast<float>(k[2].asDouble());
            kf.outTangent = static_cast<float>(k[3].asDouble());
        }
        curve.addKey(kf);
    }
    out = std::move(curve);
    return true;
}

// Tangents are always written, so each key reads back through the four-number form.
Value FieldTraits<Curve>::get(const Curve& c) {
    ValueList keys;
    for (const Keyframe& k : c.keys()) keys.push_back(ValueList{k.time, k.value, k.inTangent, k.outTangent});
    return keys;
}

// The result refers into `v` or `scratch`, so both must outlive its use. For text only
// scratch.path is set; its other members stay as the caller left them.
const ValueRef& refFromValue(const Value& v, ValueRef& scratch) {
    if (v.kind() == Value::Kind::Ref) return v.asRef();
    scratch.path = v.asString();
    return scratch;
}

// An object gives its path, such as "Canvas/Panel"; a component adds its class, as in
// "Canvas/Panel (Door)". Null, or an Object of neither kind, gives a null value.
Value valueOfObject(const Object* o) {
    if (!o) return Value();
    if (auto* so = dynamic_cast<const SceneObject*>(o)) return so->path();
    if (auto* c = dynamic_cast<const Component*>(o)) return c->object().path() + " (" + c->className() + ")";
    return Value();
}

}  // namespace engine
