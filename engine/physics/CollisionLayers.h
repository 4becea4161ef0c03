#pragma once
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class Value;
class LoadContext;

// The 32 layers' names and which layers meet (every pair meets unless told otherwise), and pairs of
// colliders (by their registration numbers) that never meet. Contacts and triggers both obey them;
// ray casts go by their own layer masks.
class CollisionLayers {
public:
    static constexpr int kCount = 32;
    CollisionLayers();

    // -1 for a name no layer has.
    int layerNamed(std::string_view name) const;
    // "" for a layer without a name or outside 0..31.
    const std::string& name(int layer) const;
    void setName(int layer, std::string name);  // a layer outside 0..31 is ignored

    bool meets(int a, int b) const;
    // Both ways round. A layer outside 0..31 is ignored.
    void setMeets(int a, int b, bool meet);

    bool ignored(std::uint64_t a, std::uint64_t b) const;
    void setIgnored(std::uint64_t a, std::uint64_t b, bool ignore);

    // Reads {"kind": "layers", "names": [NAME for layer 0, NAME for layer 1, ...],
    //        "apart": [[LAYER, LAYER], ...]} where a LAYER is a name or a number; errors go to ctx.
    void read(const Value& description, LoadContext& ctx);

private:
    std::array<std::string, kCount> names_;
    std::array<std::uint32_t, kCount> rows_;  // bit b of row a: layer a meets layer b
    std::set<std::pair<std::uint64_t, std::uint64_t>> ignored_;
};

}  // namespace engine
