/*
 * Builds an ad mediation manager on a fresh runtime and turns the events it raises into lines of
 * text, so that a test can compare a whole exchange with a list. Events reach the journal while a
 * frame runs: act on the manager, call frame(), then compare what take() returns.
 */
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "packages/ads/AdNetwork.h"
#include "packages/ads/MediationManager.h"
#include "packages/ads/MediationManagerBuilder.h"

namespace adstest {

// A manager with a journal of every event it raises, as "<type> <event>[: detail]".
struct Sdk {
    engine::Runtime rt;
    // Stays null when the constructor gets false; network() still works then, as it needs only the
    // runtime.
    std::shared_ptr<ads::MediationManager> manager;
    std::vector<std::string> journal;
    int initialised = 0;

    // The listeners capture this, so the object must stay where it was built: a copy's events
    // would still land in the first one's journal.
    explicit Sdk(bool withManager = true) {
        rt.content().addResource("AdMediationSettings", R"({"appKey": "key-of-the-test", "testMode": true})");
        if (!withManager) return;
        manager = ads::MediationManagerBuilder(rt).withInitializationListener([this] { ++initialised; }).build();
        listen("interstitial", manager->interstitialEvents());
        listen("rewarded", manager->rewardedEvents());
        manager->rewardedEvents().completed.subscribe([this] { journal.push_back("rewarded completed"); });
    }
    // The type is captured by value because the listeners outlive this call.
    void listen(const std::string& type, ads::FullScreenAdEvents& e) {
        e.loaded.subscribe([this, type] { journal.push_back(type + " loaded"); });
        e.failedToLoad.subscribe(
            [this, type](const ads::AdError& err) { journal.push_back(type + " failed to load: " + err.message); });
        e.shown.subscribe([this, type] { journal.push_back(type + " shown"); });
        e.failedToShow.subscribe(
            [this, type](const std::string& why) { journal.push_back(type + " failed to show: " + why); });
        e.clicked.subscribe([this, type] { journal.push_back(type + " clicked"); });
        e.closed.subscribe([this, type] { journal.push_back(type + " closed"); });
    }
    void frame() { rt.advance(1.0f / 60.0f); }
    std::vector<std::string> take() { return std::exchange(journal, {}); }
    ads::AdNetwork& network() { return ads::AdNetwork::of(rt); }
};

}  // namespace adstest
