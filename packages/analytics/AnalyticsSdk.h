#pragma once
#include <functional>
#include <optional>
#include <string>

namespace engine {
class Runtime;
}  // namespace engine

namespace analytics {

// What the SDK's dependency check found: everything it needs is there, or why not.
enum class DependencyStatus { Available, Missing, Disabled, UpdateRequired };

const char* dependencyStatusName(DependencyStatus status);
std::optional<DependencyStatus> dependencyStatusFromName(const std::string& name);

// How a dependency check ended: with an error (the check itself failed), or with a status.
struct CheckResult {
    DependencyStatus status = DependencyStatus::Available;
    std::optional<std::string> error;
};

// The analytics SDK of one running game. The dependency check is asynchronous: its continuation runs
// on the engine's main-thread queue, in a frame after the one the check ended in. By itself a check
// ends at once as available (the continuation in the next frame); a script or test can hold checks
// and answer them with any outcome.
class AnalyticsSdk {
public:
    using Continuation = std::function<void(const CheckResult&)>;

    static AnalyticsSdk& of(engine::Runtime& runtime);

    // Begins the check (and the fix) of the SDK's dependencies.
    void checkAndFixDependencies(Continuation continuation);
    void setAnalyticsCollectionEnabled(bool enabled);
    bool analyticsCollectionEnabled() const { return collectionEnabled_; }
    int checksBegun() const { return checksBegun_; }

    // The scripted side. While held, a check waits for answer().
    void hold() { held_ = true; }
    bool checkPending() const { return static_cast<bool>(pending_); }
    // Ends the waiting check with this outcome and stops holding; false when none is waiting.
    bool answer(CheckResult result);

private:
    void finish(Continuation continuation, CheckResult result);

    engine::Runtime* runtime_ = nullptr;  // the Runtime this SDK belongs to (and lives in)
    Continuation pending_;
    bool held_ = false;
    bool collectionEnabled_ = false;
    int checksBegun_ = 0;
};

}  // namespace analytics
