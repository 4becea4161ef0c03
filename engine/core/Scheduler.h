#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

namespace engine {

class Component;
class SceneObject;
class Log;

// Delayed calls by operation name and timed sequences, owned by the Runtime. Both count scaled
// time; a call or wait set up in one frame falls due in a later frame at the earliest.
class Scheduler {
public:
    ~Scheduler();
    // Ends every call and sequence at once (the Runtime shutting down).
    void clear();

    void invoke(Component& target, std::string_view operation, double due, double period,
                std::uint64_t frame);
    void cancel(const Component& target, std::string_view operation);  // "" cancels all
    bool isInvoking(const Component& target, std::string_view operation) const;
    void runDueCalls(double now, std::uint64_t frame, Log& log);

    std::uint64_t start(Component& owner, Sequence sequence, double now, double unscaledNow,
                        std::uint64_t frame);
    void stop(std::uint64_t id);
    void stopAll(const Component& owner);
    void stopAllOf(const SceneObject& object);
    void resumeSequences(double now, double unscaledNow, std::uint64_t frame);
    std::size_t sequenceCount() const;
    std::size_t callCount() const { return calls_.size(); }

private:
    struct Call {
        Handle<Component> target;
        std::string operation;
        double due;
        double period;  // < 0: once
        std::uint64_t order;
        std::uint64_t frame;  // scheduled in, or last run in
    };
    struct Running {
        std::uint64_t id;
        Handle<Component> owner;
        std::vector<Sequence::Handle> stack;  // the outermost first; nested sequences on top
        double resumeAt = 0.0;
        bool realtime = false;
        std::uint64_t minFrame = 0;
        bool stopped = false;
        bool running = false;
    };
    void step(Running& r, double now, double unscaledNow, std::uint64_t frame);
    void destroyFrames(Running& r);
    void sweep();

    std::vector<Call> calls_;
    std::vector<std::unique_ptr<Running>> sequences_;
    std::uint64_t nextOrder_ = 0;
    std::uint64_t nextSequence_ = 0;
    int resumeDepth_ = 0;
};

}  // namespace engine
