#pragma once
#include <string>
#include <string_view>

namespace engine {
class Value;
}

namespace ads {

// The mediation account the manager works for: the build's own set-up, read from the content
// resource named by kResourceName, never written into the code.
struct MediationSettings {
    static constexpr std::string_view kResourceName = "AdMediationSettings";

    std::string appKey;
    std::string interstitialUnit;
    std::string rewardedUnit;
    std::string bannerUnit;
    bool testMode = true;

    // Reads {"appKey": ..., "interstitialUnit": ..., "rewardedUnit": ..., "bannerUnit": ...,
    // "testMode": ...}; a member that is missing or of the wrong kind keeps its default.
    static MediationSettings fromValue(const engine::Value& description);
};

}  // namespace ads
