#include "packages/ads/AdNetwork.h"

#include "engine/runtime/Runtime.h"
#include "packages/ads/AdDispatcher.h"
#include "packages/ads/MediationManager.h"

namespace ads {

AdNetwork& AdNetwork::of(engine::Runtime& runtime) {
    AdNetwork& network = runtime.shared<AdNetwork>();
    network.runtime_ = &runtime;
    return network;
}

std::vector<std::string> AdNetwork::takeRequests() {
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

void AdNetwork::post(std::function<void()> event) {
    ensureDispatcher();
    queue_.push_back({runtime_->time().frameCount(), std::move(event)});
}

void AdNetwork::deliver() {
    // Only what was raised before this frame; events raised while delivering wait for the next one.
    const std::uint64_t frame = runtime_->time().frameCount();
    std::size_t due = 0;
    while (due < queue_.size() && queue_[due].frame < frame) ++due;
    if (due == 0) return;
    std::vector<Pending> now(std::make_move_iterator(queue_.begin()),
                             std::make_move_iterator(queue_.begin() + static_cast<std::ptrdiff_t>(due)));
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(due));
    for (Pending& e : now) e.fire();
}

void AdNetwork::ensureDispatcher() {
    if (dispatcher_) return;
    engine::SceneObject& o = runtime_->createObject("AdMediation");
    runtime_->dontDestroyOnLoad(o);
    o.addComponent<AdDispatcher>();
    dispatcher_ = &o;
}

}  // namespace ads
