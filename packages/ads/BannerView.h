#pragma once
#include <string>
#include <string_view>

#include "packages/ads/AdError.h"
#include "packages/ads/AdEvent.h"

namespace ads {

class MediationManager;

enum class BannerSize { Standard, Large, MediumRectangle };
enum class BannerPosition { TopCenter, TopLeft, TopRight, Center, BottomCenter, BottomLeft, BottomRight };

// "top centre", "bottom left", ...
std::string_view bannerPositionName(BannerPosition position);

// A banner of one size, owned by its mediation manager (which hands out the same view for the
// same size every time). It loads when asked, raises its own events, and is drawn once shown.
class BannerView {
public:
    BannerView(MediationManager& manager, BannerSize size) : manager_(manager), size_(size) {}
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    AdEvent<> loaded;
    AdEvent<const AdError&> failedToLoad;
    AdEvent<> clicked;

    BannerSize size() const { return size_; }
    void load();
    void setPosition(BannerPosition position) { position_ = position; }
    BannerPosition position() const { return position_; }
    void show();
    bool visible() const { return visible_; }
    bool isLoading() const { return loading_; }
    bool isLoaded() const { return loaded_; }
    int loadCount() const { return loadCount_; }

    // The network's side, scripted by tests and play scripts. Each gives false and does nothing
    // when it does not apply: no load is pending, or (click) the banner is not visible.
    bool fill();
    bool failLoad(std::string message);
    bool click();

private:
    MediationManager& manager_;
    BannerSize size_;
    BannerPosition position_ = BannerPosition::BottomCenter;
    bool loading_ = false;
    bool loaded_ = false;
    bool visible_ = false;
    int loadCount_ = 0;
};

}  // namespace ads
