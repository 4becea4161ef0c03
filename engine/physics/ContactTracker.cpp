/*
 * Compares the pairs touching after a step with those kept from the step before, queues the
 * differences as enter and exit events and calls the receivers. update() merges the two sorted
 * lists and runs the queue; endContactsOf() adds exits between updates or during callbacks, and
 * flush() sends them out unless a dispatch is already running. The delivered flag of a contact
 * ties the two kinds of event together: an exit is queued only once the enter has had its turn.
 * The merge, find() and wasTouching() all depend on current_ staying sorted by key.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <utility>

#include "engine/runtime/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// Receivers are settled when the event is made, not when it is delivered, so a collider that
// changes body in between still reports to the objects it had. A collider that no longer resolves
// leaves the side without receivers.
ContactTracker::Side ContactTracker::sideOf(const Handle<Collider>& collider, bool trigger) {
    Side s;
    s.collider = collider;
    Collider* c = collider.get();
    if (!c) return s;
    Rigidbody* body = c->attachedRigidbody();
    s.body = body;
    // Trigger news go to the collider's object and to its body's object; collisions to the object
    // that owns the body (or the collider's own object when it has none).
    if (trigger) {
        s.receivers[s.receiverCount++] = &c->object();
        if (body && &body->object() != &c->object()) s.receivers[s.receiverCount++] = &body->object();
    } else {
        s.receivers[s.receiverCount++] = body ? &body->object() : &c->object();
    }
    return s;
}

// Walks both lists in key order. With (1,2) and (1,5) kept from before and (1,2) and (3,4) found
// now, (1,2) goes on silently, (1,5) exits and (3,4) enters.
void ContactTracker::update(std::vector<ContactPair>& touching, std::vector<ContactPoint>& points) {
    // Puts the lower number first, so that a pair has one key whichever way round it was found.
    // Impulse and normals are seen from a, so they must turn with the swap.
    for (ContactPair& t : touching)
        if (t.orderA > t.orderB) {
            std::swap(t.orderA, t.orderB);
            std::swap(t.a, t.b);
            std::swap(t.velocityA, t.velocityB);
            t.impulseOnA = -t.impulseOnA;
            for (std::uint32_t k = t.firstPoint; k < t.firstPoint + t.pointCount; ++k) {
                ContactPoint& p = points[k];
                p.normal = -p.normal;
                std::swap(p.thisCollider, p.otherCollider);
            }
        }
    auto byKey = [](const ContactPair& x, const ContactPair& y) {
        return Key{x.orderA, x.orderB} < Key{y.orderA, y.orderB};
    };
    if (!std::is_sorted(touching.begin(), touching.end(), byKey)) std::sort(touching.begin(), touching.end(), byKey);

    for (int kind = 0; kind < 2; ++kind) {
        exits_[kind].clear();
        enters_[kind].clear();
    }
    next_.clear();
    std::size_t i = 0, j = 0;
    while (i < current_.size() || j < touching.size()) {
        // Skipped before keys are compared, so a pair whose collider left and came back counts as
        // a new enter.
        if (i < current_.size() && current_[i].second.ended) {
            ++i;  // its exit, if any, went out when its collider left
            continue;
        }
        if (j < touching.size() && j > 0 && touching[j].orderA == touching[j - 1].orderA &&
            touching[j].orderB == touching[j - 1].orderB) {
            ++j;  // the same pair twice
            continue;
        }
        Key found = j < touching.size() ? Key{touching[j].orderA, touching[j].orderB} : Key{};
        if (j < touching.size() && (i == current_.size() || found < current_[i].first)) {
            const ContactPair& t = touching[j++];
            Contact contact{t.a, t.b, t.trigger, false};
            next_.emplace_back(found, contact);
            Event e = eventOf(found, contact, true);
            // The caller's points are copied, and the index is into points_. If that already holds
            // 3 points and the pair has 2, firstPoint is 3 and the event owns points 3 and 4.
            e.firstPoint = static_cast<std::uint32_t>(points_.size());
            e.pointCount = t.pointCount;
            points_.insert(points_.end(), points.begin() + t.firstPoint, points.begin() + t.firstPoint + t.pointCount);
            e.impulseOnA = t.impulseOnA;
            e.velocityA = t.velocityA;
            e.velocityB = t.velocityB;
            enters_[t.trigger].push_back(e);
        } else if (j == touching.size() || current_[i].first < found) {
            const auto& [key, contact] = current_[i++];
            if (contact.delivered) exits_[contact.trigger].push_back(eventOf(key, contact, false));
        } else {
            // The old entry is carried over, and with it its delivered flag; a fresh one would
            // lose the later exit.
            next_.push_back(current_[i++]);
            ++j;
        }
    }
    // The new list must be in place before the queue runs, because deliver() looks up its contacts
    // in current_. The index byB_ holds positions in the old list, so it is given up here.
    current_.swap(next_);
    ended_ = 0;
    endings_ = 0;
    byBMade_ = false;

    // Triggers go before collisions, and exits before enters within each. Exits queued since the
    // last update are already ahead of them.
    for (auto* list : {&exits_[1], &enters_[1], &exits_[0], &enters_[0]})
        queue_.insert(queue_.end(), list->begin(), list->end());
    // During a dispatch the loop in run() further up the stack reaches the new events.
    if (!dispatching_) run();
}

std::vector<std::pair<ContactTracker::Key, ContactTracker::Contact>>::iterator ContactTracker::find(const Key& key) {
    auto it = std::lower_bound(current_.begin(), current_.end(), key,
                               [](const auto& entry, const Key& k) { return entry.first < k; });
    return it != current_.end() && it->first == key && !it->second.ended ? it : current_.end();
}

bool ContactTracker::wasTouching(std::uint64_t lo, std::uint64_t hi, std::size_t& walk) const {
    const Key key{lo, hi};
    while (walk < current_.size() && current_[walk].first < key) ++walk;
    return walk < current_.size() && current_[walk].first == key && !current_[walk].second.ended;
}

ContactTracker::Event ContactTracker::eventOf(const Key& key, const Contact& contact, bool enter) {
    Event e;
    e.enter = enter;
    e.trigger = contact.trigger;
    e.key = key;
    e.a = sideOf(contact.a, contact.trigger);
    e.b = sideOf(contact.b, contact.trigger);
    return e;
}

void ContactTracker::endContactsOf(std::uint64_t order) { endAll(order, true); }

// A leaving collider's contacts are marked ended in place (the next update drops them), in the order of
// their pairs. The first few of a step are found with a walk over all contacts; once more leave (a
// scene unloaded, a crowd destroyed), the contacts are indexed by their second side once, and each
// collider after that costs a search plus its own contacts.
void ContactTracker::endAll(std::uint64_t order, bool withExits) {
    constexpr std::size_t kWalks = 16;
    // The 17th collider to leave since the last update is the first to use the index.
    if (++endings_ <= kWalks) {
        for (auto& entry : current_)
            if (entry.first.a == order || entry.first.b == order) end(entry, withExits);
        return;
    }
    if (!byBMade_) {
        byB_.resize(current_.size());
        for (std::size_t i = 0; i < byB_.size(); ++i) byB_[i] = static_cast<std::uint32_t>(i);
        std::sort(byB_.begin(), byB_.end(), [this](std::uint32_t x, std::uint32_t y) {
            const Key& kx = current_[x].first;
            const Key& ky = current_[y].first;
            // Ties go by the first side, so that exits come out in pair order: for collider 5,
            // (2,5), (3,5) and then (5,9), as the plain walk gives them.
            return kx.b != ky.b ? kx.b < ky.b : kx.a < ky.a;
        });
        byBMade_ = true;
    }
    // The pairs where it is the second side come first: their first side is the lower number.
    auto asSecond = std::lower_bound(byB_.begin(), byB_.end(), order,
                                     [this](std::uint32_t i, std::uint64_t o) { return current_[i].first.b < o; });
    for (; asSecond != byB_.end() && current_[*asSecond].first.b == order; ++asSecond) end(current_[*asSecond], withExits);
    // Registration number 0 makes this the lowest key that starts with order, so the search lands
    // on the first such pair.
    auto asFirst = std::lower_bound(current_.begin(), current_.end(), Key{order, 0},
                                    [](const auto& entry, const Key& k) { return entry.first < k; });
    for (; asFirst != current_.end() && asFirst->first.a == order; ++asFirst) end(*asFirst, withExits);
}

// Marking instead of erasing keeps the positions in byB_ valid. When both colliders of a pair
// leave, the second call finds it ended, so there is one exit and ended_ counts it once. The exit
// event is built at once, while the collider's body can still be looked up.
void ContactTracker::end(std::pair<Key, Contact>& entry, bool withExits) {
    if (entry.second.ended) return;
    if (withExits && entry.second.delivered) queue_.push_back(eventOf(entry.first, entry.second, false));
    entry.second.ended = true;
    ++ended_;
}

void ContactTracker::flush() {
    if (!dispatching_) run();
}

void ContactTracker::forget(std::uint64_t order) {
    endAll(order, false);
    if (head_ == queue_.size()) return;
    // Events before head_ have been taken already and stay, so head_ remains right. The points of
    // a dropped enter stay in points_ too, since other events hold indices into it.
    queue_.erase(std::remove_if(queue_.begin() + static_cast<std::ptrdiff_t>(head_), queue_.end(),
                                [order](const Event& e) { return e.key.a == order || e.key.b == order; }),
                 queue_.end());
}

// Empties the queue, including what callbacks add to it. The flag stays set throughout, so an
// update or flush made from a callback does not start a second loop. Points are cleared only at
// the end, as waiting events still refer to them.
void ContactTracker::run() {
    dispatching_ = true;
    while (head_ < queue_.size()) {
        const Event e = queue_[head_++];  // a copy: callbacks may queue more
        deliver(e);
    }
    queue_.clear();
    head_ = 0;
    points_.clear();
    dispatching_ = false;
}

void ContactTracker::deliver(const Event& e) {
    if (e.enter) {
        // An earlier callback may have ended this contact, so it is looked up again at its turn.
        auto it = find(e.key);
        if (it == current_.end() || it->second.delivered) return;  // ended before its turn
        // Set before the callbacks: if one of them ends this very contact, its exit is then
        // queued.
        it->second.delivered = true;
    }
    if (!e.a.collider.get() || !e.b.collider.get()) return;
    if (e.trigger) deliverTrigger(e);
    else deliverCollision(e);
}

void ContactTracker::deliverTrigger(const Event& e) {
    for (const auto& [self, other] : {std::pair{&e.a, &e.b}, std::pair{&e.b, &e.a}})
        for (int r = 0; r < self->receiverCount; ++r) {
            // Handles are read again for each receiver, because the callback before may have
            // destroyed an object.
            SceneObject* receiver = self->receivers[r].get();
            Collider* o = other->collider.get();
            if (!receiver || !o) continue;
            if (e.enter) runtime_.dispatchTriggerEnter(*receiver, *o);
            else runtime_.dispatchTriggerExit(*receiver, *o);
        }
}

void ContactTracker::deliverCollision(const Event& e) {
    for (int side = 0; side < 2; ++side) {
        const Side& self = side == 0 ? e.a : e.b;
        const Side& other = side == 0 ? e.b : e.a;
        // Reused from event to event to keep the capacity of its contact list, so each field is
        // set or reset here; otherwise an exit would carry the points and impulse of an earlier
        // enter.
        Collision& c = collision_[side];
        c.collider = other.collider;
        c.thisCollider = self.collider;
        c.rigidbody = other.body;
        c.contacts.clear();
        c.impulse = Vector3();
        c.relativeVelocity = Vector3();
        if (e.enter) {
            c.contacts.assign(points_.begin() + e.firstPoint, points_.begin() + e.firstPoint + e.pointCount);
            // The stored points are seen from a, so b gets its copy turned round.
            if (side == 1)
                for (ContactPoint& p : c.contacts) {
                    p.normal = -p.normal;
                    std::swap(p.thisCollider, p.otherCollider);
                }
            // If a moves at (0, -3, 0) onto a resting b and receives (0, 5, 0), a hears relative
            // velocity (0, 3, 0) and impulse (0, 5, 0), and b hears the negatives of both.
            c.impulse = side == 0 ? e.impulseOnA : -e.impulseOnA;
            c.relativeVelocity = side == 0 ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
        }
        for (int r = 0; r < self.receiverCount; ++r)
            if (SceneObject* receiver = self.receivers[r].get()) {
                if (e.enter) runtime_.dispatchCollisionEnter(*receiver, c);
                else runtime_.dispatchCollisionExit(*receiver, c);
            }
    }
}

}  // namespace engine
