/*
 * Runs dependency checks that end either at once as available or later through answer(), and keeps
 * the collection switch. Both routes go through finish(), which posts the continuation to the
 * main-thread queue instead of calling it directly.
 */
#include "packages/analytics/AnalyticsSdk.h"

#include <utility>

#include "engine/runtime/Runtime.h"

namespace analytics {

namespace {

constexpr std::pair<DependencyStatus, const char*> kStatusNames[] = {
    {DependencyStatus::Available, "available"},
    {DependencyStatus::Missing, "missing"},
    {DependencyStatus::Disabled, "disabled"},
    {DependencyStatus::UpdateRequired, "update-required"},
};

}  // namespace

const char* dependencyStatusName(DependencyStatus status) {
    for (const auto& [s, name] : kStatusNames)
        if (s == status) return name;
    return "unknown";
}

std::optional<DependencyStatus> dependencyStatusFromName(const std::string& name) {
    for (const auto& [s, n] : kStatusNames)
        if (name == n) return s;
    return std::nullopt;
}

// runtime_ starts out null and is set here, so obtain the SDK through of() before using methods
// that trace or post.
AnalyticsSdk& AnalyticsSdk::of(engine::Runtime& runtime) {
    AnalyticsSdk& sdk = runtime.shared<AnalyticsSdk>();
    sdk.runtime_ = &runtime;
    return sdk;
}

void AnalyticsSdk::checkAndFixDependencies(Continuation continuation) {
    ++checksBegun_;
    runtime_->trace().emit("analytics", "dependency check");
    if (held_) {
        pending_ = std::move(continuation);
        return;
    }
    finish(std::move(continuation), CheckResult{});
}

bool AnalyticsSdk::answer(CheckResult result) {
    held_ = false;
    if (!pending_) return false;
    // The exchange empties pending_ before the check is finished, so checkPending() turns false at
    // once and a second answer() returns false.
    finish(std::exchange(pending_, {}), std::move(result));
    return true;
}

void AnalyticsSdk::finish(Continuation continuation, CheckResult result) {
    runtime_->mainThread().post(
        [continuation = std::move(continuation), result = std::move(result)] { continuation(result); });
}

void AnalyticsSdk::setAnalyticsCollectionEnabled(bool enabled) {
    // Traced on a change only, so setting the same value again adds no entry.
    if (enabled != collectionEnabled_) runtime_->trace().emit("analytics", enabled ? "collection on" : "collection off");
    collectionEnabled_ = enabled;
}

}  // namespace analytics
