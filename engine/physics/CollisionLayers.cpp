/*
 * Decides whether two layers, or two particular colliders, may meet, and loads the layer settings
 * from a record. The layer table is kept symmetric: setMeets writes both rows, so meets reads just
 * one. Ignored pairs are stored smaller number first, so either order finds the same entry. read
 * works through layerNamed and setMeets and adds to the settings already there.
 */
#include "engine/physics/CollisionLayers.h"

#include "engine/core/FieldTraits.h"
#include "engine/core/Value.h"

namespace engine {

namespace {
bool inRange(int layer) { return layer >= 0 && layer < CollisionLayers::kCount; }

std::pair<std::uint64_t, std::uint64_t> ordered(std::uint64_t a, std::uint64_t b) {
    return a < b ? std::pair{a, b} : std::pair{b, a};
}
}  // namespace

CollisionLayers::CollisionLayers() {
    names_[0] = "Default";
    rows_.fill(0xFFFFFFFFu);
}

int CollisionLayers::layerNamed(std::string_view name) const {
    // Unnamed layers hold empty strings, so without this test an empty name would match the first
    // of them.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (names_[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

const std::string& CollisionLayers::name(int layer) const {
    // Static, so that the returned reference outlives the call.
    static const std::string none;
    return inRange(layer) ? names_[static_cast<std::size_t>(layer)] : none;
}

void CollisionLayers::setName(int layer, std::string name) {
    if (inRange(layer)) names_[static_cast<std::size_t>(layer)] = std::move(name);
}

bool CollisionLayers::meets(int a, int b) const {
    // Also keeps the shift below within 0..31; a layer outside it meets everything.
    if (!inRange(a) || !inRange(b)) return true;
    return (rows_[static_cast<std::size_t>(a)] >> b) & 1u;
}

void CollisionLayers::setMeets(int a, int b, bool meet) {
    if (!inRange(a) || !inRange(b)) return;
    // setMeets(2, 5, false) clears bit 5 of row 2 and bit 2 of row 5. With a equal to b the same
    // bit is written twice, which does no harm.
    auto set = [meet](std::uint32_t& row, int bit) {
        if (meet) row |= 1u << bit;
        else row &= ~(1u << bit);
    };
    set(rows_[static_cast<std::size_t>(a)], b);
    set(rows_[static_cast<std::size_t>(b)], a);
}

bool CollisionLayers::ignored(std::uint64_t a, std::uint64_t b) const {
    return !ignored_.empty() && ignored_.count(ordered(a, b)) > 0;
}

void CollisionLayers::setIgnored(std::uint64_t a, std::uint64_t b, bool ignore) {
    if (ignore) ignored_.insert(ordered(a, b));
    else ignored_.erase(ordered(a, b));
}

void CollisionLayers::read(const Value& d, LoadContext& ctx) {
    if (d.isNull()) return;
    if (d.kind() != Value::Kind::Record) return ctx.error("layers: expected a record");
    for (const auto& [key, v] : d.asRecord())
        if (key != "kind" && key != "names" && key != "apart") ctx.error("layers: unknown key \"" + key + "\"");
    // Names are read before the pairs, since a pair may use a name given in the same record.
    if (const Value* names = d.find("names")) {
        if (names->kind() != Value::Kind::List || names->asList().size() > kCount)
            return ctx.error("layers.names: expected a list of at most 32 names");
        for (std::size_t i = 0; i < names->asList().size(); ++i) {
            const Value& n = names->asList()[i];
            // An empty string leaves the layer's present name, so layer 0 can stay "Default".
            if (n.kind() != Value::Kind::String) ctx.error("layers.names[" + std::to_string(i) + "]: expected a name");
            else if (!n.asString().empty()) names_[i] = n.asString();
        }
    }
    // Gives -1 for an unknown name, an unreadable number or one out of range. The number is read
    // with a context of its own, so that a bad pair is reported to ctx once, below.
    auto layerOf = [&](const Value& v) {
        if (v.kind() == Value::Kind::String) return layerNamed(v.asString());
        int layer = -1;
        NullLoadContext plain;
        return FieldTraits<int>::read(v, layer, plain) && inRange(layer) ? layer : -1;
    };
    if (const Value* apart = d.find("apart")) {
        if (apart->kind() != Value::Kind::List) return ctx.error("layers.apart: expected a list of pairs");
        for (std::size_t i = 0; i < apart->asList().size(); ++i) {
            const Value& p = apart->asList()[i];
            int a = -1, b = -1;
            if (p.kind() == Value::Kind::List && p.asList().size() == 2) {
                a = layerOf(p.asList()[0]);
                b = layerOf(p.asList()[1]);
            }
            if (a < 0 || b < 0) ctx.error("layers.apart[" + std::to_string(i) + "]: expected two layers");
            else setMeets(a, b, false);
        }
    }
}

}  // namespace engine
