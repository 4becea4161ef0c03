/*
 * Translates the full-screen ad types to their lower-case names and back, matching names exactly,
 * case included.
 */
#include "packages/ads/AdType.h"

namespace ads {

std::string_view adTypeName(AdType type) {
    return type == AdType::Interstitial ? "interstitial" : "rewarded";
}

std::optional<AdType> adTypeFromName(std::string_view name) {
    if (name == "interstitial") return AdType::Interstitial;
    if (name == "rewarded") return AdType::Rewarded;
    return std::nullopt;
}

}  // namespace ads
