#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace enginetest {

// Contact callbacks in the order they arrived: "T enter B" means T heard B enter.
struct ContactLog {
    std::vector<std::string> lines;
    std::vector<engine::Collision> collisions;  // of the enters, in order
};

inline ContactLog& contacts(engine::Runtime& rt) { return rt.shared<ContactLog>(); }

// Writes every contact callback of its object; `onEnter` runs after an enter is written.
class ContactProbe : public engine::Component {
public:
    std::function<void(ContactProbe&, engine::Collider&)> onEnter;

    void onTriggerEnter(engine::Collider& other) override {
        write("enter", other.name());
        if (onEnter) onEnter(*this, other);
    }
    void onTriggerExit(engine::Collider& other) override { write("exit", other.name()); }
    void onCollisionEnter(const engine::Collision& c) override {
        write("hit", c.gameObject() ? c.gameObject()->name() : "?");
        contacts(runtime()).collisions.push_back(c);
    }
    void onCollisionExit(const engine::Collision& c) override {
        write("part", c.gameObject() ? c.gameObject()->name() : "?");
    }

private:
    void write(const char* what, const std::string& other) {
        contacts(runtime()).lines.push_back(name() + " " + what + " " + other);
    }
};

// Builds small worlds for the physics tests. One step per advance(0.02).
struct PhysicsScene {
    engine::Runtime rt;

    engine::SceneObject& object(const std::string& name, engine::Vector3 at, bool probe = true) {
        engine::SceneObject& o = rt.createObject(name);
        o.transform().setPosition(at);
        if (probe) o.addComponent<ContactProbe>();
        return o;
    }
    engine::BoxCollider& box(engine::SceneObject& o, engine::Vector3 size, bool trigger = false) {
        auto* b = o.addComponent<engine::BoxCollider>();
        b->setSize(size);
        b->setIsTrigger(trigger);
        return *b;
    }
    // A trigger box of the given size standing alone (no body).
    engine::SceneObject& trigger(const std::string& name, engine::Vector3 at, engine::Vector3 size = {2, 2, 2}) {
        engine::SceneObject& o = object(name, at);
        box(o, size, true);
        return o;
    }
    // A ball with a body that gravity does not move.
    engine::SceneObject& ball(const std::string& name, engine::Vector3 at, bool kinematic = false) {
        engine::SceneObject& o = object(name, at);
        auto* rb = o.addComponent<engine::Rigidbody>();
        rb->setUseGravity(false);
        rb->setIsKinematic(kinematic);
        o.addComponent<engine::SphereCollider>()->setRadius(0.25f);
        return o;
    }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) rt.advance(0.02f);
    }
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(contacts(rt).lines);
        return out;
    }
};

}  // namespace enginetest
