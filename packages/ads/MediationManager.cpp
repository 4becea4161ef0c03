/*
 * Tracks, for each full-screen ad type, whether an ad is loading or ready, and which type is on
 * screen. Requests and scripted answers change that state immediately, while the matching events
 * go through post to the network's queue. Game code may therefore see isReady change before the
 * event arrives.
 */
#include "packages/ads/MediationManager.h"

#include "packages/ads/AdNetwork.h"

namespace ads {

namespace {
constexpr const char* kNotReady = "The ad is not ready to be shown";
constexpr int kLoadFailedCode = 1;
}  // namespace

MediationManager::MediationManager(AdNetwork& network, MediationSettings settings)
    : network_(network), settings_(std::move(settings)) {}

void MediationManager::post(std::function<void(MediationManager&)> event) {
    // The weak pointer lets a queued event lapse if its manager is gone by then, and does not keep
    // the manager alive. It works only for a manager owned by a shared_ptr; otherwise the lock
    // fails and the event is dropped.
    network_.post([self = weak_from_this(), event = std::move(event)] {
        if (std::shared_ptr<MediationManager> m = self.lock()) event(*m);
    });
}

void MediationManager::announceInitialised(std::function<void()> listener) {
    post([listener = std::move(listener)](MediationManager& m) {
        // Set before the listener is called, so that the listener already finds the manager
        // initialised.
        m.initialised_ = true;
        if (listener) listener();
    });
}

// A plain function pointer takes only lambdas without captures; events that carry a message or a
// reason call post themselves.
void MediationManager::raise(AdType type, void (*fire)(FullScreenAdEvents&)) {
    post([type, fire](MediationManager& m) { fire(m.slot(type).events); });
}

void MediationManager::load(AdType type) {
    network_.record("load " + std::string(adTypeName(type)));
    Slot& s = slot(type);
    if (s.ready) {
        // Already there: the answer is the same ad, loaded.
        raise(type, [](FullScreenAdEvents& e) { e.loaded.raise(); });
        return;
    }
    s.loading = true;
}

bool MediationManager::isReady(AdType type) const { return slot(type).ready; }

bool MediationManager::isLoading(AdType type) const { return slot(type).loading; }

void MediationManager::show(AdType type) {
    network_.record("show " + std::string(adTypeName(type)));
    Slot& s = slot(type);
    std::optional<std::string> reason;
    // Tested before readiness, so a scripted failure wins even over a ready ad. It is cleared on
    // use and affects a single show.
    if (s.failNextShow) {
        reason = std::move(*s.failNextShow);
        s.failNextShow.reset();
        s.ready = false;  // the ad was used up by the attempt
    } else if (!s.ready) {
        reason = kNotReady;
    }
    if (reason) {
        post([type, reason = *reason](MediationManager& m) { m.slot(type).events.failedToShow.raise(reason); });
        return;
    }
    s.ready = false;
    showing_ = type;
    raise(type, [](FullScreenAdEvents& e) { e.shown.raise(); });
}

BannerView& MediationManager::bannerView(BannerSize size) {
    // The first request for a size creates an empty entry, which is filled below. The map owns
    // views by pointer, so references handed out and latestBanner_ stay valid as more sizes are
    // added.
    std::unique_ptr<BannerView>& view = banners_[size];
    if (!view) view = std::make_unique<BannerView>(*this, size);
    return *view;
}

void MediationManager::fill(AdType type) {
    Slot& s = slot(type);
    s.loading = false;
    s.ready = true;
    raise(type, [](FullScreenAdEvents& e) { e.loaded.raise(); });
}

bool MediationManager::failLoad(AdType type, std::string message) {
    Slot& s = slot(type);
    if (!s.loading) return false;
    s.loading = false;
    post([type, error = AdError{kLoadFailedCode, std::move(message)}](MediationManager& m) {
        m.slot(type).events.failedToLoad.raise(error);
    });
    return true;
}

void MediationManager::failNextShow(AdType type, std::string reason) { slot(type).failNextShow = std::move(reason); }

bool MediationManager::complete() {
    if (!showing_) return false;
    // Copied before the reset, because the optional holds no type afterwards.
    const AdType type = *showing_;
    showing_.reset();
    // Posted ahead of the closed event, so the reward is queued first.
    if (type == AdType::Rewarded) post([](MediationManager& m) { m.rewardedEvents_.completed.raise(); });
    raise(type, [](FullScreenAdEvents& e) { e.closed.raise(); });
    return true;
}

bool MediationManager::close() {
    if (!showing_) return false;
    const AdType type = *showing_;
    showing_.reset();
    raise(type, [](FullScreenAdEvents& e) { e.closed.raise(); });
    return true;
}

bool MediationManager::click() {
    if (!showing_) return false;
    // The ad stays on screen after a click, so it can still be completed or closed.
    raise(*showing_, [](FullScreenAdEvents& e) { e.clicked.raise(); });
    return true;
}

}  // namespace ads
