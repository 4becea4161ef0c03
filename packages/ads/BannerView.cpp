/*
 * Keeps a banner's loading and visibility state and tells its manager what happened. Requests are
 * recorded with the network at once, whereas answers change the state first and post an event that
 * is raised later.
 */
#include "packages/ads/BannerView.h"

#include "packages/ads/AdNetwork.h"
#include "packages/ads/MediationManager.h"

namespace ads {

std::string_view bannerPositionName(BannerPosition position) {
    switch (position) {
        case BannerPosition::TopCenter: return "top centre";
        case BannerPosition::TopLeft: return "top left";
        case BannerPosition::TopRight: return "top right";
        case BannerPosition::Center: return "centre";
        case BannerPosition::BottomCenter: return "bottom centre";
        case BannerPosition::BottomLeft: return "bottom left";
        case BannerPosition::BottomRight: return "bottom right";
    }
    return "bottom centre";
}

void BannerView::load() {
    manager_.network().record("load banner");
    // Makes this view the one that latestBanner returns, and so the one the banner play commands
    // act on.
    manager_.bannerLoadRequested(*this);
    loading_ = true;
    ++loadCount_;
}

void BannerView::show() {
    manager_.network().record("show banner");
    // Visibility does not wait for a load, so a banner can be visible, and clickable, before it is
    // filled.
    visible_ = true;
}

bool BannerView::fill() {
    if (!loading_) return false;
    loading_ = false;
    loaded_ = true;
    // The event carries the size instead of this view and finds the view again through the manager
    // when it runs.
    const BannerSize size = size_;
    manager_.post([size](MediationManager& m) { m.bannerView(size).loaded.raise(); });
    return true;
}

bool BannerView::failLoad(std::string message) {
    if (!loading_) return false;
    loading_ = false;
    const BannerSize size = size_;
    manager_.post([size, error = AdError{3, std::move(message)}](MediationManager& m) {
        m.bannerView(size).failedToLoad.raise(error);
    });
    return true;
}

bool BannerView::click() {
    if (!visible_) return false;
    const BannerSize size = size_;
    manager_.post([size](MediationManager& m) { m.bannerView(size).clicked.raise(); });
    return true;
}

}  // namespace ads
