#pragma once
#include <optional>
#include <string_view>

namespace ads {

// The two full-screen ad types the mediation manager loads and shows.
enum class AdType { Interstitial, Rewarded };

// "interstitial" or "rewarded".
std::string_view adTypeName(AdType type);
// The type of one of those names; nothing for any other text.
std::optional<AdType> adTypeFromName(std::string_view name);

}  // namespace ads
