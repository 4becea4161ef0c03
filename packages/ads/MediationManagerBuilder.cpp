/*
 * Collects optional settings and a listener through chained setters, then turns them into a shared
 * mediation manager. build() takes explicit settings first, then the content resource, then the
 * defaults, and forces test mode when the app key is empty. The manager is handed to the runtime's
 * ad network before its initialisation is announced.
 */
#include "packages/ads/MediationManagerBuilder.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "packages/ads/AdNetwork.h"
#include "packages/ads/MediationManager.h"

namespace ads {

MediationManagerBuilder& MediationManagerBuilder::withSettings(MediationSettings settings) {
    settings_ = std::move(settings);
    return *this;
}

MediationManagerBuilder& MediationManagerBuilder::withInitializationListener(std::function<void()> listener) {
    listener_ = std::move(listener);
    return *this;
}

MediationSettings MediationManagerBuilder::settingsOfTheBuild() const {
    const engine::Value* description = runtime_.content().resource(MediationSettings::kResourceName);
    return description ? MediationSettings::fromValue(*description) : MediationSettings{};
}

std::shared_ptr<MediationManager> MediationManagerBuilder::build() {
    MediationSettings settings = settings_ ? *settings_ : settingsOfTheBuild();
    if (settings.appKey.empty()) {
        runtime_.log().warning("ads: no app key configured (resource " +
                               std::string(MediationSettings::kResourceName) + "); running in test mode");
        settings.testMode = true;
    }
    AdNetwork& network = AdNetwork::of(runtime_);
    auto manager = std::make_shared<MediationManager>(network, std::move(settings));
    network.adopt(manager);
    // The settings were moved into the manager above, so the mode is read back from the manager
    // and not from the local variable.
    runtime_.trace().emit("ad", manager->settings().testMode ? "manager built (test mode)" : "manager built");
    manager->announceInitialised(std::move(listener_));
    return manager;
}

}  // namespace ads
