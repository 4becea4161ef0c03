/*
 * Converts constraint flags between content values and the enum. Reading merges one name or
 * number, or each item of a list, into a single set of bits, and stores it only once everything
 * has been accepted. Writing goes the other way and gives a list of single-axis names, which
 * reading accepts again.
 */
#include "engine/physics/RigidbodyConstraints.h"

#include <utility>

namespace engine {

namespace {
constexpr std::uint32_t kAllFlags = static_cast<std::uint32_t>(RigidbodyConstraints::FreezeAll);

constexpr std::pair<RigidbodyConstraints, const char*> kNames[] = {
    {RigidbodyConstraints::None, "None"},
    {RigidbodyConstraints::FreezePositionX, "FreezePositionX"},
    {RigidbodyConstraints::FreezePositionY, "FreezePositionY"},
    {RigidbodyConstraints::FreezePositionZ, "FreezePositionZ"},
    {RigidbodyConstraints::FreezeRotationX, "FreezeRotationX"},
    {RigidbodyConstraints::FreezeRotationY, "FreezeRotationY"},
    {RigidbodyConstraints::FreezeRotationZ, "FreezeRotationZ"},
    {RigidbodyConstraints::FreezePosition, "FreezePosition"},
    {RigidbodyConstraints::FreezeRotation, "FreezeRotation"},
    {RigidbodyConstraints::FreezeAll, "FreezeAll"},
};

bool readOne(const Value& v, std::uint32_t& bits, LoadContext& ctx) {
    if (v.kind() == Value::Kind::String) {
        for (const auto& [flag, name] : kNames)
            if (v.asString() == name) {
                bits |= static_cast<std::uint32_t>(flag);
                return true;
            }
        ctx.error("unknown constraint \"" + v.asString() + "\"");
        return false;
    }
    if (v.kind() == Value::Kind::Int) {
        std::int64_t n = v.asInt();
        // Tested in 64 bits, before narrowing: 4294967298 would otherwise shrink to 2 and pass as
        // FreezePositionX. 14 (2 + 4 + 8) passes as FreezePosition; 1 is refused, as the lowest
        // flag is 1 << 1.
        if (n < 0 || (static_cast<std::uint64_t>(n) & ~static_cast<std::uint64_t>(kAllFlags)) != 0) {
            ctx.error("constraint flags out of range: " + v.toString());
            return false;
        }
        bits |= static_cast<std::uint32_t>(n);
        return true;
    }
    ctx.error("expected constraint names or flags, found " + std::string(Value::kindName(v.kind())));
    return false;
}
}  // namespace

bool FieldTraits<RigidbodyConstraints>::read(const Value& v, RigidbodyConstraints& out, LoadContext& ctx) {
    std::uint32_t bits = 0;
    if (v.kind() == Value::Kind::List) {
        for (const Value& item : v.asList())
            if (!readOne(item, bits, ctx)) return false;
    } else if (!readOne(v, bits, ctx)) {
        return false;
    }
    // Reached only without an error, so a failed read leaves out as it was. An empty list gives
    // None.
    out = static_cast<RigidbodyConstraints>(bits);
    return true;
}

Value FieldTraits<RigidbodyConstraints>::get(RigidbodyConstraints c) {
    ValueList names;
    auto bits = static_cast<std::uint32_t>(c);
    for (const auto& [flag, name] : kNames) {
        // f & (f - 1) clears the lowest set bit: 8 & 7 is 0, so FreezePositionZ is kept, while 14
        // & 13 is 12, so FreezePosition is passed over.
        auto f = static_cast<std::uint32_t>(flag);
        // Single flags only: combinations are spelled out.
        if (f != 0 && (f & (f - 1)) == 0 && (bits & f) != 0) names.push_back(std::string(name));
    }
    return names;
}

}  // namespace engine
