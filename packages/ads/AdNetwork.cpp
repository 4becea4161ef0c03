/*
 * Keeps one game's ad managers and request log, and passes events on to the main-thread queue.
 */
#include "packages/ads/AdNetwork.h"

#include "engine/runtime/Runtime.h"
#include "packages/ads/MediationManager.h"

namespace ads {

AdNetwork& AdNetwork::of(engine::Runtime& runtime) {
    AdNetwork& network = runtime.shared<AdNetwork>();
    // Set on every lookup because record and post dereference it, so a network must be obtained
    // through here.
    network.runtime_ = &runtime;
    return network;
}

std::vector<std::string> AdNetwork::takeRequests() {
    // With five requests and taken_ at 3, this copies the last two; the full log stays.
    std::vector<std::string> out(requests_.begin() + static_cast<std::ptrdiff_t>(taken_), requests_.end());
    taken_ = requests_.size();
    return out;
}

MediationManager* AdNetwork::current() const { return managers_.empty() ? nullptr : managers_.back().get(); }

void AdNetwork::adopt(std::shared_ptr<MediationManager> manager) { managers_.push_back(std::move(manager)); }

void AdNetwork::record(std::string request) {
    runtime_->trace().emit("ad", request);
    requests_.push_back(std::move(request));
}

void AdNetwork::post(std::function<void()> event) { runtime_->mainThread().post(std::move(event)); }

}  // namespace ads
