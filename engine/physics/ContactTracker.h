#pragma once
#include <compare>
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/Collision.h"

namespace engine {

class Runtime;
class SceneObject;

// Two colliders found touching after a physics step. Points are seen from a (normals towards a), kept
// in the list of points given with the pairs; the impulse is the one a received; velocities are from
// before the step.
struct ContactPair {
    ContactPair() = default;
    // The pair as gathering starts it, built where it is kept (the rest starts at zero).
    ContactPair(std::uint64_t orderA_, std::uint64_t orderB_, const Handle<Collider>& a_, const Handle<Collider>& b_,
                bool trigger_, std::uint32_t firstPoint_)
        : orderA(orderA_), orderB(orderB_), a(a_), b(b_), trigger(trigger_), firstPoint(firstPoint_) {}

    std::uint64_t orderA = 0;
    std::uint64_t orderB = 0;
    Handle<Collider> a;
    Handle<Collider> b;
    bool trigger = false;
    std::uint32_t firstPoint = 0;  // points[firstPoint, firstPoint + pointCount)
    std::uint32_t pointCount = 0;
    Vector3 impulseOnA;
    Vector3 velocityA;
    Vector3 velocityB;
};

// Keeps the set of touching pairs from one step to the next and turns its changes into enter and exit
// callbacks. The events of a step are collected first and then dispatched; exits caused while they are
// dispatched (a collider disabled or hidden by a callback) follow after them. An enter that has not
// been delivered when its pair ends is dropped together with its exit. Pairs that go on touching
// need no points. Every list is kept from one step to the next: a steady step allocates nothing.
class ContactTracker {
public:
    explicit ContactTracker(Runtime& runtime) : runtime_(runtime) {}

    // The pairs touching after a step, in any order, with their points (both lists are reordered).
    void update(std::vector<ContactPair>& touching, std::vector<ContactPoint>& points);
    // The collider with this registration number leaves the world: its contacts end with exits,
    // queued until flush (and, during a dispatch, until the dispatch reaches them).
    void endContactsOf(std::uint64_t order);
    void flush();
    // The same without callbacks (the game is shutting down).
    void forget(std::uint64_t order);

    std::size_t contactCount() const { return current_.size() - ended_; }
    // True when the pair (by registration numbers lo < hi) touched after the last update. Pairs are
    // asked in increasing order of (lo, hi), from a walk begun at 0: each question walks on from where
    // the last one stopped.
    bool wasTouching(std::uint64_t lo, std::uint64_t hi, std::size_t& walk) const;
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
        Handle<SceneObject> receivers[2];  // the collider's object, then its body's when different
        int receiverCount = 0;
    };
    struct Contact {
        Handle<Collider> a;
        Handle<Collider> b;
        bool trigger = false;
        bool delivered = false;
        bool ended = false;  // its collider left the world since the last update; dropped by the next
    };
    struct Event {
        bool enter = true;
        bool trigger = false;
        Key key;
        Side a;
        Side b;
        std::uint32_t firstPoint = 0;  // in points_
        std::uint32_t pointCount = 0;
        Vector3 impulseOnA;
        Vector3 velocityA;
        Vector3 velocityB;
    };

    static Side sideOf(const Handle<Collider>& collider, bool trigger);
    static Event eventOf(const Key& key, const Contact& contact, bool enter);
    void run();
    void endAll(std::uint64_t order, bool withExits);
    void end(std::pair<Key, Contact>& entry, bool withExits);
    void deliver(const Event& e);
    void deliverTrigger(const Event& e);
    void deliverCollision(const Event& e);

    Runtime& runtime_;
    std::vector<std::pair<Key, Contact>>::iterator find(const Key& key);

    std::vector<std::pair<Key, Contact>> current_;  // sorted by key
    std::vector<std::pair<Key, Contact>> next_;
    std::size_t ended_ = 0;        // entries of current_ marked ended
    std::size_t endings_ = 0;      // colliders that left since the last update
    std::vector<std::uint32_t> byB_;  // current_ by (b, a), made once many colliders leave between updates
    bool byBMade_ = false;
    std::vector<Event> exits_[2];  // [trigger?], of one update
    std::vector<Event> enters_[2];
    std::vector<Event> queue_;      // delivered from head_ on; emptied when all are
    std::size_t head_ = 0;
    std::vector<ContactPoint> points_;  // of the queued enters
    Collision collision_[2];            // what each side of a collision hears
    bool dispatching_ = false;
};

}  // namespace engine
