#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <utility>

#include "engine/runtime/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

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
        s.receivers.emplace_back(&c->object());
        if (body && &body->object() != &c->object()) s.receivers.emplace_back(&body->object());
    } else {
        s.receivers.emplace_back(body ? &body->object() : &c->object());
    }
    return s;
}

void ContactTracker::update(std::vector<ContactPair> touching) {
    for (ContactPair& t : touching)
        if (t.orderA > t.orderB) {
            std::swap(t.orderA, t.orderB);
            std::swap(t.a, t.b);
            std::swap(t.velocityA, t.velocityB);
            t.impulseOnA = -t.impulseOnA;
            for (ContactPoint& p : t.points) {
                p.normal = -p.normal;
                std::swap(p.thisCollider, p.otherCollider);
            }
        }
    std::sort(touching.begin(), touching.end(), [](const ContactPair& x, const ContactPair& y) {
        return Key{x.orderA, x.orderB} < Key{y.orderA, y.orderB};
    });

    std::vector<Event> exits[2];  // [trigger?]
    std::vector<Event> enters[2];
    std::vector<std::pair<Key, Contact>> next;
    next.reserve(touching.size());
    std::size_t i = 0, j = 0;
    while (i < current_.size() || j < touching.size()) {
        if (j < touching.size() && j > 0 && touching[j].orderA == touching[j - 1].orderA &&
            touching[j].orderB == touching[j - 1].orderB) {
            ++j;  // the same pair twice
            continue;
        }
        Key found = j < touching.size() ? Key{touching[j].orderA, touching[j].orderB} : Key{};
        if (j < touching.size() && (i == current_.size() || found < current_[i].first)) {
            ContactPair& t = touching[j++];
            Contact contact{t.a, t.b, t.trigger, false};
            next.emplace_back(found, contact);
            Event e = eventOf(found, contact, true);
            e.points = std::move(t.points);
            e.impulseOnA = t.impulseOnA;
            e.velocityA = t.velocityA;
            e.velocityB = t.velocityB;
            enters[t.trigger].push_back(std::move(e));
        } else if (j == touching.size() || current_[i].first < found) {
            const auto& [key, contact] = current_[i++];
            if (contact.delivered) exits[contact.trigger].push_back(eventOf(key, contact, false));
        } else {
            next.push_back(current_[i++]);
            ++j;
        }
    }
    current_ = std::move(next);

    for (auto* list : {&exits[1], &enters[1], &exits[0], &enters[0]})
        for (Event& e : *list) queue_.push_back(std::move(e));
    if (!dispatching_) run();
}

std::vector<std::pair<ContactTracker::Key, ContactTracker::Contact>>::iterator ContactTracker::find(const Key& key) {
    auto it = std::lower_bound(current_.begin(), current_.end(), key,
                               [](const auto& entry, const Key& k) { return entry.first < k; });
    return it != current_.end() && it->first == key ? it : current_.end();
}

bool ContactTracker::isTouching(std::uint64_t a, std::uint64_t b) const {
    Key key = a < b ? Key{a, b} : Key{b, a};
    auto it = std::lower_bound(current_.begin(), current_.end(), key,
                               [](const auto& entry, const Key& k) { return entry.first < k; });
    return it != current_.end() && it->first == key;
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

void ContactTracker::endContactsOf(std::uint64_t order) {
    std::erase_if(current_, [&](const auto& entry) {
        if (entry.first.a != order && entry.first.b != order) return false;
        if (entry.second.delivered) queue_.push_back(eventOf(entry.first, entry.second, false));
        return true;
    });
}

void ContactTracker::flush() {
    if (!dispatching_) run();
}

void ContactTracker::forget(std::uint64_t order) {
    std::erase_if(current_, [order](const auto& entry) { return entry.first.a == order || entry.first.b == order; });
    std::erase_if(queue_, [order](const Event& e) { return e.key.a == order || e.key.b == order; });
}

void ContactTracker::run() {
    dispatching_ = true;
    while (!queue_.empty()) {
        Event e = std::move(queue_.front());
        queue_.pop_front();
        deliver(e);
    }
    dispatching_ = false;
}

void ContactTracker::deliver(const Event& e) {
    if (e.enter) {
        auto it = find(e.key);
        if (it == current_.end() || it->second.delivered) return;  // ended before its turn
        it->second.delivered = true;
    }
    if (!e.a.collider.get() || !e.b.collider.get()) return;
    if (e.trigger) deliverTrigger(e);
    else deliverCollision(e);
}

void ContactTracker::deliverTrigger(const Event& e) {
    for (const auto& [self, other] : {std::pair{&e.a, &e.b}, std::pair{&e.b, &e.a}})
        for (const Handle<SceneObject>& h : self->receivers) {
            SceneObject* receiver = h.get();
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
        Collision c;
        c.collider = other.collider;
        c.thisCollider = self.collider;
        c.rigidbody = other.body;
        if (e.enter) {
            c.contacts = e.points;
            if (side == 1)
                for (ContactPoint& p : c.contacts) {
                    p.normal = -p.normal;
                    std::swap(p.thisCollider, p.otherCollider);
                }
            c.impulse = side == 0 ? e.impulseOnA : -e.impulseOnA;
            c.relativeVelocity = side == 0 ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
        }
        for (const Handle<SceneObject>& h : self.receivers)
            if (SceneObject* receiver = h.get()) {
                if (e.enter) runtime_.dispatchCollisionEnter(*receiver, c);
                else runtime_.dispatchCollisionExit(*receiver, c);
            }
    }
}

}  // namespace engine
