#pragma once
#include <string>
#include <vector>

namespace engine {

enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

// A display mode: size in pixels and refresh rate in Hz.
struct Resolution {
    int width = 1920;
    int height = 1080;
    int refreshRate = 60;
    bool operator==(const Resolution&) const = default;
};

// What the device reports and what the game asks of the application. The driver sets the device
// side; quitting and opened addresses are recorded, never carried out.
class Device {
public:
    // Application.
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    void openURL(const std::string& url) { openedUrls_.push_back(url); }
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // Screen: the size the game set (the display's own until it sets one). A preferred refresh rate
    // of 0 or less keeps the display's.
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    bool fullScreen() const { return fullScreen_; }
    int refreshRate() const { return refreshRate_ > 0 ? refreshRate_ : display_.refreshRate; }
    void setResolution(int width, int height, bool fullScreen, int preferredRefreshRate = 0) {
        screenWidth_ = width > 0 ? width : 1;
        screenHeight_ = height > 0 ? height : 1;
        fullScreen_ = fullScreen;
        refreshRate_ = preferredRefreshRate > 0 ? preferredRefreshRate : 0;
    }
    // The display's own mode, as the driver reports it: setting the screen's resolution leaves it as
    // it is, so a setting can fall back to it.
    const Resolution& currentResolution() const { return display_; }
    void setDisplayResolution(const Resolution& display) {
        display_ = {display.width > 0 ? display.width : 1, display.height > 0 ? display.height : 1,
                    display.refreshRate > 0 ? display.refreshRate : 60};
    }

    // Device, as the driver reports it.
    int systemMemorySize() const { return systemMemoryMB_; }
    void setSystemMemorySize(int mb) { systemMemoryMB_ = mb; }
    Reachability internetReachability() const { return reachability_; }
    void setInternetReachability(Reachability r) { reachability_ = r; }
    bool touchSupported() const { return touchSupported_; }
    void setTouchSupported(bool t) { touchSupported_ = t; }

    // Quality: the texture mipmap limit (0 full resolution, 1 half, ...).
    int textureMipmapLimit() const { return textureMipmapLimit_; }
    void setTextureMipmapLimit(int limit) { textureMipmapLimit_ = limit < 0 ? 0 : limit; }

private:
    bool quitRequested_ = false;
    std::vector<std::string> openedUrls_;
    int targetFrameRate_ = -1;
    Resolution display_;
    int screenWidth_ = display_.width;
    int screenHeight_ = display_.height;
    bool fullScreen_ = true;
    int refreshRate_ = 0;  // 0: the display's
    int systemMemoryMB_ = 4096;
    Reachability reachability_ = Reachability::ViaLocalAreaNetwork;
    bool touchSupported_ = true;
    int textureMipmapLimit_ = 0;
};

}  // namespace engine
