/*
 * Builds a fresh Runtime around one scene given as JSON and turns vectors and rotations into short
 * strings that tests can compare. Game's constructor runs the load and one frame, so a test starts
 * with its objects in place. From there it steps time, sends trigger events or calls operations on
 * objects found by path, and reads back the captured errors. Paths and component types must exist
 * in the scene, since lookups are dereferenced directly.
 */
#pragma once
#include <cstdio>
#include <string>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "tests/gameplay/missions/MissionTestKit.h"

// What the interior and animal tests share: a one-scene build loaded and past its first frame,
// objects by path, contacts dispatched as the physics would, operations called as buttons would.
namespace interiortest {

using missiontest::Lines;
using missiontest::sorted;

// Three decimals absorb float noise, so x = 1.00004 prints as 1.000.
inline std::string str(engine::Vector3 v) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.3f, %.3f, %.3f)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return text;
}

// A rotation as its angles, in whole tenths of degrees.
inline std::string turn(engine::Quaternion q) {
    const engine::Vector3 e = q.eulerAngles();
    char text[96];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", static_cast<double>(e.x), static_cast<double>(e.y),
                  static_cast<double>(e.z));
    return text;
}

class Game {
public:
    explicit Game(const std::string& objects, const std::string& name = "Interior") {
        // `objects` is the JSON array itself, brackets included.
        rt.content().addScene(name, R"({"objects": )" + objects + "}");
        rt.scenes().loadScene(name);
        rt.scenes().processRequests();
        frame();
    }
    engine::Runtime rt;
    // Built from rt's log, so it must stay declared after rt; members are destroyed in reverse,
    // which ends the capture first.
    engine::LogCapture capture{rt.log()};

    void frame() { missiontest::frames(rt, 1); }
    void run(float seconds) { missiontest::runFor(rt, seconds); }
    engine::SceneObject* object(const std::string& path) { return missiontest::find(rt, path); }
    template <class T>
    T& part(const std::string& path) {
        return *object(path)->getComponent<T>();
    }
    void call(const std::string& path, const std::string& className, const std::string& operation) {
        engine::Component* c = object(path)->getComponent(className);
        const engine::OperationInfo* op = c->classInfo()->operation(operation);
        // A name the class does not register is passed over quietly, so the test must check the
        // operation's effect.
        if (op) op->call(*c, engine::Value());
    }
    void enter(const std::string& receiver, const std::string& who) {
        rt.dispatchTriggerEnter(*object(receiver), *object(who)->getComponent<engine::Collider>());
    }
    void leave(const std::string& receiver, const std::string& who) {
        rt.dispatchTriggerExit(*object(receiver), *object(who)->getComponent<engine::Collider>());
    }
    Lines errors() { return capture.lines(engine::LogLevel::Error); }
};

}  // namespace interiortest
