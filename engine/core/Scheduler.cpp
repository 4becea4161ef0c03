/*
 * Runs delayed calls and coroutine sequences against the times and frame number its caller passes
 * in. A call sits in a slot of calls_, is linked into its target's list and has an entry in heap_;
 * slots are reused, so an entry counts only while its order matches the slot's. A sequence is a
 * stack of coroutine frames: step() resumes the top one until it waits, and resumeSequences()
 * checks those waits later. Stopping a sequence only marks it and frees its frames; sweep() erases
 * it once resumeDepth_ is back at 0.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <limits>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {
// Frame times are sums of floats: a call due at 1.8 s must not slip a frame for a rounding error.
constexpr double kDueTolerance = 1e-6;
}  // namespace

Scheduler::~Scheduler() { clear(); }

void Scheduler::clear() {
    for (auto& r : sequences_) {
        if (Component* c = r->owner.get(); c && c->sequences_ > 0) --c->sequences_;
        destroyFrames(*r);
    }
    sequences_.clear();
    // Free slots have order 0 and are passed over. Live targets must forget their list head, which
    // would otherwise index into an emptied calls_.
    for (Call& c : calls_)
        if (Component* t = c.order != 0 ? c.target.get() : nullptr) t->firstCall_ = kNone;
    calls_.clear();
    freeCalls_.clear();
    heap_.clear();
    deferred_.clear();
    staleInHeap_ = 0;
}

void Scheduler::invoke(Component& target, const OperationInfo& operation, double due, double period,
                       std::uint64_t frame) {
    std::uint32_t slot;
    if (!freeCalls_.empty()) {
        slot = freeCalls_.back();
        freeCalls_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(calls_.size());
        calls_.emplace_back();
    }
    // Orders start at 1, which keeps 0 as the mark of a free slot, and calls with equal due times
    // run in the order they were scheduled. The new call becomes the head of its target's list.
    calls_[slot] = Call{Handle<Component>(&target), &operation, due, period, ++nextOrder_, frame, kNone, target.firstCall_};
    if (target.firstCall_ != kNone) calls_[target.firstCall_].prev = slot;
    target.firstCall_ = slot;
    push(slot);
}

void Scheduler::push(std::uint32_t slot) {
    heap_.push_back({calls_[slot].due, calls_[slot].order, slot});
    std::push_heap(heap_.begin(), heap_.end(), later);
}

// A null target means the component is gone and its list head with it, so there are no links to
// mend. Resetting the slot sets its order to 0, which makes an entry still in the heap stale.
void Scheduler::release(std::uint32_t slot, Component* target) {
    Call& c = calls_[slot];
    if (target) {
        if (c.prev != kNone) calls_[c.prev].next = c.next;
        else target->firstCall_ = c.next;
        if (c.next != kNone) calls_[c.next].prev = c.prev;
    }
    c = Call{};
    freeCalls_.push_back(slot);
}

// Drops the heap's entries of cancelled calls once they are the greater part of it.
void Scheduler::compact() {
    // A cancelled call of order 5 leaves its slot at 0, or at a higher order such as 9 once
    // reused; either differs from the entry's 5. Erasing breaks the heap order, hence the rebuild.
    std::erase_if(heap_, [this](const Due& d) { return calls_[d.slot].order != d.order; });
    std::make_heap(heap_.begin(), heap_.end(), later);
    staleInHeap_ = 0;
}

void Scheduler::cancel(Component& target, std::string_view operation) {
    for (std::uint32_t slot = target.firstCall_; slot != kNone;) {
        // Read before release(), which resets the slot and its links.
        std::uint32_t next = calls_[slot].next;
        if (operation.empty() || calls_[slot].operation->name == operation) {
            release(slot, &target);
            // The heap entry stays where it is; runDueCalls() or compact() drops it later.
            ++staleInHeap_;
        }
        slot = next;
    }
}

bool Scheduler::isInvoking(const Component& target, std::string_view operation) const {
    for (std::uint32_t slot = target.firstCall_; slot != kNone; slot = calls_[slot].next)
        if (operation.empty() || calls_[slot].operation->name == operation) return true;
    return false;
}

void Scheduler::runDueCalls(double now, std::uint64_t frame) {
    // With 33 stale entries, a heap of 65 is compacted (66 > 65) and one of 66 is not.
    if (staleInHeap_ > 32 && staleInHeap_ * 2 > heap_.size()) compact();
    const double limit = now + kDueTolerance;
    while (!heap_.empty() && heap_.front().due <= limit) {
        std::pop_heap(heap_.begin(), heap_.end(), later);
        const Due d = heap_.back();
        heap_.pop_back();
        Call& c = calls_[d.slot];
        if (c.order != d.order) {  // cancelled
            if (staleInHeap_ > 0) --staleInHeap_;
            continue;
        }
        // Without this check a repeating call with period 0 would be popped again and again within
        // one frame.
        if (c.frame >= frame) {  // scheduled in this frame, or a repeating call that already ran in it
            deferred_.push_back(d);
            continue;
        }
        Component* target = c.target.get();
        if (!target) {
            release(d.slot, nullptr);
            continue;
        }
        // Copied out, and the slot freed or pushed again, before the call runs: an invoke() inside
        // it can grow calls_ and leave c dangling.
        const OperationInfo* op = c.operation;
        if (c.period < 0.0) {
            // Freed first, so the operation no longer finds itself in isInvoking() and may
            // schedule itself anew.
            release(d.slot, target);
        } else {
            // Counted from the old due time, not from now, so the rhythm does not drift. Late
            // calls catch up one run a frame: due 1.0, period 0.5, now 2.2 runs once, and the 1.5
            // run waits for the next frame.
            c.due += c.period;
            c.frame = frame;
            push(d.slot);
        }
        op->call(*target, Value());  // may schedule and cancel calls: nothing of c is used after it
    }
    // Put back only after the loop, which would otherwise pop them forever.
    for (const Due& d : deferred_) {
        heap_.push_back(d);
        std::push_heap(heap_.begin(), heap_.end(), later);
    }
    deferred_.clear();
}

std::uint64_t Scheduler::start(Component& owner, Sequence sequence, double now, double unscaledNow,
                               std::uint64_t frame) {
    if (!sequence.valid()) return 0;
    auto r = std::make_unique<Running>();
    r->id = ++nextSequence_;
    r->owner = Handle<Component>(&owner);
    r->stack.push_back(sequence.release());
    // The Running lives on the heap, so this reference survives sequences_ growing when the
    // sequence starts another.
    Running& ref = *r;
    sequences_.push_back(std::move(r));
    ++owner.sequences_;
    // Holds off sweep() in a nested start(), which could erase entries an outer step or pass still
    // uses.
    ++resumeDepth_;
    step(ref, now, unscaledNow, frame);
    --resumeDepth_;
    // Read before sweep(), which erases a sequence that has already finished.
    std::uint64_t id = ref.id;
    if (resumeDepth_ == 0) sweep();
    return id;
}

void Scheduler::step(Running& r, double now, double unscaledNow, std::uint64_t frame) {
    // While this is set, stop() only marks the sequence: a coroutine must not be destroyed while
    // it executes. The frames are then freed at the end of this method.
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
        // A nested sequence goes on top of the stack and starts in this same pass. With no child,
        // the loop resumes the parent.
        if (p.waitKind == Sequence::WaitKind::Child) {
            p.waitKind = Sequence::WaitKind::NextFrame;
            if (p.child) r.stack.push_back(std::exchange(p.child, {}));
            continue;
        }
        // A wait of 0 seconds in frame 7 thus resumes in frame 8. For waits without a time,
        // resumeAt is minus infinity, so the clock check passes and this frame limit alone holds
        // them.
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

// Innermost first, as a nested sequence may refer to locals in its parent's frame.
void Scheduler::destroyFrames(Running& r) {
    while (!r.stack.empty()) {
        r.stack.back().destroy();
        r.stack.pop_back();
    }
}

// An unknown or finished id does nothing. The entry is not erased here, because resumeSequences()
// may be walking the list.
void Scheduler::stop(std::uint64_t id) {
    for (auto& r : sequences_)
        if (r->id == id && !r->stopped) {
            r->stopped = true;
            if (!r->running) destroyFrames(*r);
        }
}

void Scheduler::stopAll(const Component& owner) {
    if (owner.sequences_ == 0) return;
    for (auto& r : sequences_)
        if (!r->stopped && r->owner.get() == &owner) {
            r->stopped = true;
            if (!r->running) destroyFrames(*r);
        }
}

void Scheduler::stopAllOf(const SceneObject& object) {
    if (std::none_of(object.components().begin(), object.components().end(),
                     [](const auto& c) { return c->sequences_ > 0; }))
        return;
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
    // Sequences started during the pass are appended beyond this count; start() has already run
    // their first part. Nothing is erased meanwhile, so the indexes hold.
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
        // The condition stopped its own sequence; stop() saw it running and left the frames to be
        // freed here.
        if (r.stopped) {
            destroyFrames(r);
            continue;
        }
        if (ready) step(r, now, unscaledNow, frame);
    }
    --resumeDepth_;
    if (resumeDepth_ == 0) sweep();
}

// Gives back the owner's count for each entry it erases, so stopAll() can return early when that
// count is 0.
void Scheduler::sweep() {
    std::erase_if(sequences_, [](const std::unique_ptr<Running>& r) {
        if (!r->stopped && !r->stack.empty()) return false;
        if (Component* c = r->owner.get(); c && c->sequences_ > 0) --c->sequences_;
        return true;
    });
}

std::size_t Scheduler::sequenceCount() const {
    return static_cast<std::size_t>(std::count_if(sequences_.begin(), sequences_.end(), [](const auto& r) {
        return !r->stopped && !r->stack.empty();
    }));
}

}  // namespace engine
