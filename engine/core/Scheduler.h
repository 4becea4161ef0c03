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
struct OperationInfo;

// Delayed calls by operation name and timed sequences, owned by the Runtime. Both count scaled
// time; a call or wait set up in one frame falls due in a later frame at the earliest.
//
// Calls wait in a heap on (due time, scheduling order), each with its operation resolved when it was
// scheduled; every component keeps a list of its own calls, so cancelling (and destroying a component)
// touches only that component's calls, and nothing at all when it has none. A frame with k calls due
// among n costs O(k log n).
class Scheduler {
public:
    ~Scheduler();
    // Ends every call and sequence at once (the Runtime shutting down).
    void clear();

    void invoke(Component& target, const OperationInfo& operation, double due, double period,
                std::uint64_t frame);
    void cancel(Component& target, std::string_view operation);  // "" cancels all
    bool isInvoking(const Component& target, std::string_view operation) const;
    void runDueCalls(double now, std::uint64_t frame);

    std::uint64_t start(Component& owner, Sequence sequence, double now, double unscaledNow,
                        std::uint64_t frame);
    void stop(std::uint64_t id);
    void stopAll(const Component& owner);
    void stopAllOf(const SceneObject& object);
    void resumeSequences(double now, double unscaledNow, std::uint64_t frame);
    std::size_t sequenceCount() const;
    std::size_t callCount() const { return calls_.size() - freeCalls_.size(); }

private:
    static constexpr std::uint32_t kNone = UINT32_MAX;
    struct Call {
        Handle<Component> target;
        const OperationInfo* operation = nullptr;
        double due = 0.0;
        double period = -1.0;  // < 0: once
        std::uint64_t order = 0;  // 0: a free slot
        std::uint64_t frame = 0;  // scheduled in, or last run in
        std::uint32_t prev = kNone;  // the target's list of calls
        std::uint32_t next = kNone;
    };
    struct Due {
        double due;
        std::uint64_t order;
        std::uint32_t slot;  // stale when the slot's order differs (the call was cancelled)
    };
    static bool later(const Due& a, const Due& b) { return a.due != b.due ? a.due > b.due : a.order > b.order; }
    void push(std::uint32_t slot);
    void release(std::uint32_t slot, Component* target);  // unlinks from the target (when given) and frees
    void compact();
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

    std::vector<Call> calls_;  // slots
    std::vector<std::uint32_t> freeCalls_;
    std::vector<Due> heap_;
    std::vector<Due> deferred_;  // due, but scheduled or last run in this frame
    std::size_t staleInHeap_ = 0;
    std::vector<std::unique_ptr<Running>> sequences_;
    std::uint64_t nextOrder_ = 0;
    std::uint64_t nextSequence_ = 0;
    int resumeDepth_ = 0;
};

}  // namespace engine
