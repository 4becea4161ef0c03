#pragma once
#include <string>
#include <vector>

namespace engine {

enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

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

    // Screen.
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    bool fullScreen() const { return fullScreen_; }
    void setResolution(int width, int height, bool fullScreen) {
        screenWidth_ = width > 0 ? width : 1;
        screenHeight_ = height > 0 ? height : 1;
        fullScreen_ = fullScreen;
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
    int screenWidth_ = 1920;
    int screenHeight_ = 1080;
    bool fullScreen_ = true;
    int systemMemoryMB_ = 4096;
    Reachability reachability_ = Reachability::ViaLocalAreaNetwork;
    bool touchSupported_ = true;
    int textureMipmapLimit_ = 0;
};

}  // namespace engine
