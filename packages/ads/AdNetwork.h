#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Runtime;
}  // namespace engine

namespace ads {

class MediationManager;

// The ad network behind the mediation managers of one running game: it keeps the managers built,
// records every request they pass on, and hands their events to the engine's main-thread queue, so
// they reach the game in a frame after the one they were raised in. Tests and play scripts drive the managers' answers through
// current() (see MediationManager's scripted side).
class AdNetwork {
public:
    // The network of this running game (made on first use).
    static AdNetwork& of(engine::Runtime& runtime);

    // Every request passed on so far, oldest first: "load interstitial", "show rewarded",
    // "load banner", "show banner", ...
    const std::vector<std::string>& requests() const { return requests_; }
    // The requests since the last take, and forgets them.
    std::vector<std::string> takeRequests();

    // The manager built last, or nullptr before any.
    MediationManager* current() const;
    int managersBuilt() const { return static_cast<int>(managers_.size()); }
    // Internal to the stand-in.
    engine::Runtime& runtime() const { return *runtime_; }
    void adopt(std::shared_ptr<MediationManager> manager);
    void record(std::string request);
    void post(std::function<void()> event);

private:
    engine::Runtime* runtime_ = nullptr;  // the Runtime this network belongs to (and lives in)
    std::vector<std::shared_ptr<MediationManager>> managers_;
    std::vector<std::string> requests_;
    std::size_t taken_ = 0;
};

}  // namespace ads
