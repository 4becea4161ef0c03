#include "engine/core/Scheduler.h"

#include <algorithm>
#include <limits>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {
// Frame times are sums of floats: a call due at 1.8 s must not slip a frame for a rounding error.
constexpr double kDueTolerance = 1e-6;
}  // namespace

Scheduler::~Scheduler() { clear(); }

void Scheduler::clear() {
    for (auto& r : sequences_) destroyFrames(*r);
    sequences_.clear();
    calls_.clear();
}

void Scheduler::invoke(Component& target, std::string_view operation, double due, double period,
                       std::uint64_t frame) {
    calls_.push_back({Handle<Component>(&target), std::string(operation), due, period, nextOrder_++, frame});
}

void Scheduler::cancel(const Component& target, std::string_view operation) {
    std::erase_if(calls_, [&](const Call& c) {
        Component* t = c.target.get();
        return !t || (t == &target && (operation.empty() || c.operation == operation));
    });
}

bool Scheduler::isInvoking(const Component& target, std::string_view operation) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return c.target.get() == &target && (operation.empty() || c.operation == operation);
    });
}

void Scheduler::runDueCalls(double now, std::uint64_t frame, Log& log) {
    std::vector<std::pair<double, std::uint64_t>> due;
    for (const Call& c : calls_)
        if (c.frame < frame && c.due <= now + kDueTolerance) due.emplace_back(c.due, c.order);
    std::sort(due.begin(), due.end());
    for (const auto& [when, order] : due) {
        auto it = std::find_if(calls_.begin(), calls_.end(), [o = order](const Call& c) { return c.order == o; });
        if (it == calls_.end()) continue;  // cancelled by an earlier call
        Component* target = it->target.get();
        std::string operation = it->operation;
        if (!target) {
            calls_.erase(it);
            continue;
        }
        if (it->period < 0.0) {
            calls_.erase(it);
        } else {
            it->due += it->period;
            it->frame = frame;
        }
        const OperationInfo* op = target->classInfo() ? target->classInfo()->operation(operation) : nullptr;
        if (!op) {
            log.error("delayed call: no operation " + target->className() + "." + operation, target->name());
            continue;
        }
        op->call(*target, Value());
    }
}

std::uint64_t Scheduler::start(Component& owner, Sequence sequence, double now, double unscaledNow,
                               std::uint64_t frame) {
    if (!sequence.valid()) return 0;
    auto r = std::make_unique<Running>();
    r->id = ++nextSequence_;
    r->owner = Handle<Component>(&owner);
    r->stack.push_back(sequence.release());
    Running& ref = *r;
    sequences_.push_back(std::move(r));
    ++resumeDepth_;
    step(ref, now, unscaledNow, frame);
    --resumeDepth_;
    std::uint64_t id = ref.id;
    if (resumeDepth_ == 0) sweep();
    return id;
}

void Scheduler::step(Running& r, double now, double unscaledNow, std::uint64_t frame) {
    r.running = true;
    while (!r.stack.empty() && !r.stopped) {
        Sequence::Handle h = r.stack.back();
        h.resume();
        if (r.stopped) break;
        if (h.done()) {
            h.destroy();
            r.stack.pop_back();
            continue;  // the parent of a nested sequence goes on at once
        }
        auto& p = h.promise();
        if (p.waitKind == Sequence::WaitKind::Child) {
            p.waitKind = Sequence::WaitKind::NextFrame;
            if (p.child) r.stack.push_back(std::exchange(p.child, {}));
            continue;
        }
        r.minFrame = frame + 1;
        r.realtime = p.waitKind == Sequence::WaitKind::Realtime;
        if (p.waitKind == Sequence::WaitKind::Seconds) r.resumeAt = now + p.waitSeconds;
        else if (r.realtime) r.resumeAt = unscaledNow + p.waitSeconds;
        else r.resumeAt = -std::numeric_limits<double>::infinity();
        break;
    }
    r.running = false;
    if (r.stopped) destroyFrames(r);
}

void Scheduler::destroyFrames(Running& r) {
    while (!r.stack.empty()) {
        r.stack.back().destroy();
        r.stack.pop_back();
    }
}

void Scheduler::stop(std::uint64_t id) {
    for (auto& r : sequences_)
        if (r->id == id && !r->stopped) {
            r->stopped = true;
            if (!r->running) destroyFrames(*r);
        }
}

void Scheduler::stopAll(const Component& owner) {
    for (auto& r : sequences_)
        if (!r->stopped && r->owner.get() == &owner) {
            r->stopped = true;
            if (!r->running) destroyFrames(*r);
        }
}

void Scheduler::stopAllOf(const SceneObject& object) {
    for (auto& r : sequences_) {
        Component* c = r->owner.get();
        if (!r->stopped && c && &c->object() == &object) {
            r->stopped = true;
            if (!r->running) destroyFrames(*r);
        }
    }
}

void Scheduler::resumeSequences(double now, double unscaledNow, std::uint64_t frame) {
    ++resumeDepth_;
    std::size_t count = sequences_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Running& r = *sequences_[i];
        if (r.stopped || r.stack.empty()) continue;
        if (!r.owner) {
            r.stopped = true;
            destroyFrames(r);
            continue;
        }
        if (frame < r.minFrame) continue;
        auto& p = r.stack.back().promise();
        bool ready;
        if (p.waitKind == Sequence::WaitKind::Until) {
            // The condition may hide its own object: its frame must outlive the call.
            r.running = true;
            ready = !p.until || p.until();
            r.running = false;
        } else {
            ready = (r.realtime ? unscaledNow : now) + kDueTolerance >= r.resumeAt;
        }
        if (r.stopped) {
            destroyFrames(r);
            continue;
        }
        if (ready) step(r, now, unscaledNow, frame);
    }
    --resumeDepth_;
    if (resumeDepth_ == 0) sweep();
}

void Scheduler::sweep() {
    std::erase_if(sequences_, [](const std::unique_ptr<Running>& r) { return r->stopped || r->stack.empty(); });
}

std::size_t Scheduler::sequenceCount() const {
    return static_cast<std::size_t>(std::count_if(sequences_.begin(), sequences_.end(), [](const auto& r) {
        return !r->stopped && !r->stack.empty();
    }));
}

}  // namespace engine
