/*
 * Claims the process-wide place in awake, then start launches the dependency check, whose callback
 * ends in checkDone. One of the two events reports the outcome, and only a check with no error and
 * an Available status switches collection on.
 */
#include "shell/services/AnalyticsStartup.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "packages/analytics/AnalyticsSdk.h"
#include "shell/services/ProcessInstance.h"

const engine::Handle<AnalyticsStartup>& AnalyticsStartup::Instance(engine::Runtime& runtime) {
    return runtime.shared<Shared>().Instance;
}

void AnalyticsStartup::awake() {
    duplicate_ = !services::claimProcessInstance(*this, runtime().shared<Shared>().Instance);
}

void AnalyticsStartup::start() {
    Shared& shared = runtime().shared<Shared>();
    if (duplicate_ || shared.checkBegun) return;
    // Set before the check is launched and kept in the shared state, so a component that claims
    // the place later does not launch a second one.
    shared.checkBegun = true;
    // The callback holds a handle instead of a bare this: if the component is gone when the result
    // arrives, the result is dropped and neither event fires.
    analytics::AnalyticsSdk::of(runtime()).checkAndFixDependencies(
        [self = engine::Handle<AnalyticsStartup>(this)](const analytics::CheckResult& result) {
            if (AnalyticsStartup* s = self.get()) s->checkDone(result);
        });
}

void AnalyticsStartup::checkDone(const analytics::CheckResult& result) {
    if (result.error) {
        OnInitializationFailed.invoke(*result.error);
        return;
    }
    // A check that ended without an error can still report the dependencies missing: that is a
    // failure too, and collection stays off.
    if (result.status != analytics::DependencyStatus::Available) {
        OnInitializationFailed.invoke(std::string("Analytics dependencies are not available: ") +
                                      analytics::dependencyStatusName(result.status));
        return;
    }
    // Listeners run before the next line turns collection on.
    OnInitialized.invoke();
    analytics::AnalyticsSdk::of(runtime()).setAnalyticsCollectionEnabled(true);
    log().log(kInitialisedLine);
}

ENGINE_CLASS(AnalyticsStartup) {
    c.field("OnInitialized", &AnalyticsStartup::OnInitialized)
        .field("OnInitializationFailed", &AnalyticsStartup::OnInitializationFailed);
}
