#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "packages/ads/MediationSettings.h"

namespace engine {
class Runtime;
}

namespace ads {

class MediationManager;

// Builds a mediation manager:
//   auto manager = ads::MediationManagerBuilder(runtime).withInitializationListener([] {}).build();
// Without explicit settings the build's resource MediationSettings::kResourceName configures it.
// The listener runs on the main thread once the manager has initialised (a later frame).
class MediationManagerBuilder {
public:
    explicit MediationManagerBuilder(engine::Runtime& runtime) : runtime_(runtime) {}

    MediationManagerBuilder& withSettings(MediationSettings settings);
    MediationManagerBuilder& withInitializationListener(std::function<void()> listener);
    std::shared_ptr<MediationManager> build();

private:
    MediationSettings settingsOfTheBuild() const;

    engine::Runtime& runtime_;
    std::optional<MediationSettings> settings_;
    std::function<void()> listener_;
};

}  // namespace ads
