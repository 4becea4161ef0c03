#pragma once
#include <compare>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/Collision.h"

namespace engine {

class Runtime;
class SceneObject;

// Two colliders found touching after a physics step. `a` is the one registered first. Points are seen
// from a (normals towards a); the impulse is the one a received; velocities are from before the step.
struct ContactPair {
    std::uint64_t orderA = 0;
    std::uint64_t orderB = 0;
    Handle<Collider> a;
    Handle<Collider> b;
    bool trigger = false;
    std::vector<ContactPoint> points;
    Vector3 impulseOnA;
    Vector3 velocityA;
    Vector3 velocityB;
};

// Keeps the set of touching pairs from one step to the next and turns its changes into enter and exit
// callbacks. The events of a step are collected first and then dispatched; exits caused while they are
// dispatched (a collider disabled or hidden by a callback) follow after them. An enter that has not
// been delivered when its pair ends is dropped together with its exit. Pairs that go on touching
// need no points.
class ContactTracker {
public:
    explicit ContactTracker(Runtime& runtime) : runtime_(runtime) {}

    // The pairs touching after a step, in any order.
    void update(std::vector<ContactPair> touching);
    // The collider with this registration number leaves the world: its contacts end with exits,
    // queued until flush (and, during a dispatch, until the dispatch reaches them).
    void endContactsOf(std::uint64_t order);
    void flush();
    // The same without callbacks (the game is shutting down).
    void forget(std::uint64_t order);

    std::size_t contactCount() const { return current_.size(); }
    // True when the pair (by registration numbers, either order) touched after the last update.
    bool isTouching(std::uint64_t a, std::uint64_t b) const;
    bool dispatching() const { return dispatching_; }

private:
    struct Key {
        std::uint64_t a = 0;
        std::uint64_t b = 0;
        auto operator<=>(const Key&) const = default;
    };
    struct Side {
        Handle<Collider> collider;
        Handle<Rigidbody> body;
        std::vector<Handle<SceneObject>> receivers;
    };
    struct Contact {
        Handle<Collider> a;
        Handle<Collider> b;
        bool trigger = false;
        bool delivered = false;
    };
    struct Event {
        bool enter = true;
        bool trigger = false;
        Key key;
        Side a;
        Side b;
        std::vector<ContactPoint> points;
        Vector3 impulseOnA;
        Vector3 velocityA;
        Vector3 velocityB;
    };

    static Side sideOf(const Handle<Collider>& collider, bool trigger);
    static Event eventOf(const Key& key, const Contact& contact, bool enter);
    void run();
    void deliver(const Event& e);
    void deliverTrigger(const Event& e);
    void deliverCollision(const Event& e);

    Runtime& runtime_;
    std::vector<std::pair<Key, Contact>>::iterator find(const Key& key);

    std::vector<std::pair<Key, Contact>> current_;  // sorted by key
    std::deque<Event> queue_;
    bool dispatching_ = false;
};

}  // namespace engine
