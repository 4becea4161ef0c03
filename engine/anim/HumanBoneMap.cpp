/*
 * Stores one path per bone in an array indexed by bone id, and converts it to and from a content
 * record keyed by bone name. An empty path means the rig lacks that bone, both when a bone is
 * looked up and when the record is written.
 */
#include "engine/anim/HumanBoneMap.h"

#include "engine/core/Transform.h"

namespace engine {

template <>
struct FieldTraits<HumanBoneMap::Paths> : PlainTraits<HumanBoneMap::Paths> {
    // Collects into a local copy and assigns it only if every entry was good, so a failed read
    // leaves out untouched. Bad entries don't stop the loop, so each gets its message.
    static bool read(const Value& v, HumanBoneMap::Paths& out, LoadContext& ctx) {
        if (v.kind() != Value::Kind::Record) {
            ctx.error("expected a record from bone names to paths");
            return false;
        }
        HumanBoneMap::Paths paths;
        bool ok = true;
        for (const auto& [name, path] : v.asRecord()) {
            HumanBone bone{};
            // Takes whatever the bone reader reports, leaving ctx with just the message below.
            NullLoadContext plain;
            if (!FieldTraits<HumanBone>::read(Value(name), bone, plain)) {
                ctx.error("\"" + name + "\" is not a bone");
                ok = false;
                continue;
            }
            if (path.kind() != Value::Kind::String) {
                ctx.error("the path of " + name + " must be a string");
                ok = false;
                continue;
            }
            paths.byBone[static_cast<std::size_t>(bone)] = path.asString();
        }
        if (ok) out = std::move(paths);
        return ok;
    }
    // Writes only bones that have a path.
    static Value get(const HumanBoneMap::Paths& p) {
        ValueRecord r;
        for (int i = 0; i < kHumanBoneCount; ++i)
            if (!p.byBone[static_cast<std::size_t>(i)].empty())
                r[std::string(humanBoneName(static_cast<HumanBone>(i)))] = p.byBone[static_cast<std::size_t>(i)];
        return r;
    }
};

void HumanBoneMap::describe(ClassBuilder<HumanBoneMap>& c) { c.field("bones", &HumanBoneMap::paths_); }

ENGINE_CLASS(HumanBoneMap) { HumanBoneMap::describe(c); }

namespace {
// Also rejects LastBone, whose id 55 would index past the array.
bool isBone(HumanBone b) { return static_cast<int>(b) >= 0 && static_cast<int>(b) < kHumanBoneCount; }
}  // namespace

Transform* HumanBoneMap::bone(HumanBone b) const {
    const std::string& p = path(b);
    if (p.empty()) return nullptr;
    return transform().find(p);
}

const std::string& HumanBoneMap::path(HumanBone b) const {
    // Static because path returns a reference, which must outlive the call.
    static const std::string none;
    return isBone(b) ? paths_.byBone[static_cast<std::size_t>(b)] : none;
}

void HumanBoneMap::setPath(HumanBone b, std::string p) {
    if (isBone(b)) paths_.byBone[static_cast<std::size_t>(b)] = std::move(p);
}

}  // namespace engine
