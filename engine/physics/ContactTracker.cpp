#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <utility>

#include "engine/core/Runtime.h"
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

    std::vector<Event> exits[2];   // [trigger?]
    std::vector<Event> enters[2];
    std::map<Key, Contact> next;
    for (ContactPair& t : touching) {
        Key key{t.orderA, t.orderB};
        if (next.count(key)) continue;
        auto it = current_.find(key);
        if (it != current_.end()) {
            next.emplace(key, it->second);
            current_.erase(it);
            continue;
        }
        Contact contact{t.a, t.b, t.trigger, false};
        next.emplace(key, contact);
        Event e = eventOf(key, contact, true);
        e.points = std::move(t.points);
        e.impulseOnA = t.impulseOnA;
        e.velocityA = t.velocityA;
        e.velocityB = t.velocityB;
        enters[t.trigger].push_back(std::move(e));
    }
    for (const auto& [key, contact] : current_)
        if (contact.delivered) exits[contact.trigger].push_back(eventOf(key, contact, false));
    current_ = std::move(next);

    for (auto* list : {&exits[1], &enters[1], &exits[0], &enters[0]})
        for (Event& e : *list) queue_.push_back(std::move(e));
    if (!dispatching_) run();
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
    for (auto it = current_.begin(); it != current_.end();) {
        if (it->first.a == order || it->first.b == order) {
            if (it->second.delivered) queue_.push_back(eventOf(it->first, it->second, false));
            it = current_.erase(it);
        } else {
            ++it;
        }
    }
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
        auto it = current_.find(e.key);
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
