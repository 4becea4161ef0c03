#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace analytics {
struct CheckResult;
}

// Starts the analytics SDK once per process: the first copy survives scene loads, runs the SDK's
// dependency check before its first frame and, once the check has found everything in place, switches
// analytics collection on. A later copy removes its own object.
class AnalyticsStartup : public engine::Component {
public:
    // The error that ended the check.
    using InitializationFailedEvent = engine::EventOf<std::string>;

    struct Shared {
        engine::Handle<AnalyticsStartup> Instance;
        bool checkBegun = false;  // the check runs once per process, whatever becomes of Instance
    };
    static const engine::Handle<AnalyticsStartup>& Instance(engine::Runtime& runtime);

    engine::Event OnInitialized;
    InitializationFailedEvent OnInitializationFailed;

    static constexpr const char* kInitialisedLine = "Analytics SDK initialized.";

protected:
    void awake() override;
    void start() override;

private:
    void checkDone(const analytics::CheckResult& result);

    bool duplicate_ = false;
};
