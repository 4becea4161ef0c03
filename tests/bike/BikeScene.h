#pragma once
// A bike on flat ground for the bike's tests: the controller on the body, its heading frame, lean
// and wheelie pivots, two upright wheel mounts 1.4 m apart and the hold buttons on a canvas.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "bike/TorvenixController.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"

namespace biketest {

// The bike's object with its references; `extra` goes into the controller's record.
// `children` joins the bike's own children after the heading frame (", {...}").
inline std::string bikeObject(const std::string& extra = "", const std::string& position = "[0, 0.12, 0]",
                              const std::string& children = "") {
    return R"({"name": "Bike", "position": )" + position + R"(, "components": [
      {"type": "Rigidbody", "mass": 200, "constraints": "FreezeRotation"},
      {"type": "CapsuleCollider", "center": [0, 0.8, 0], "radius": 0.3, "height": 1.6, "direction": 2},
      {"type": "AudioSource", "loop": true},
      {"type": "TorvenixController",
       "bikeReferences": {"Rotator": "Bike/Rotator", "WheelieTransform": "Bike/Rotator/Wheelie",
         "LeanTransform": "Bike/Rotator/Wheelie/Lean", "FrontWheelParent": "Bike/Rotator/Wheelie/Lean/FrontMount",
         "RearWheelParent": "Bike/Rotator/Wheelie/Lean/RearMount",
         "FrontWheel": "Bike/Rotator/Wheelie/Lean/FrontMount/FrontWheel",
         "RearWheel": "Bike/Rotator/Wheelie/Lean/RearMount/RearWheel",
         "BikeSteering": "Bike/Rotator/Wheelie/Lean/Steering", "BikeRb": "Bike", "collider": "Bike"},
       "bikeAudio": {"engineSound": "Bike", "gearShiftSound": "Bike/Rotator/Shift", "SkidSound": "Bike/Rotator/Skid"})" +
           extra + R"(}],
     "children": [{"name": "Rotator", "children": [
       {"name": "Shift", "components": [{"type": "AudioSource", "playOnAwake": false}]},
       {"name": "Skid", "components": [{"type": "AudioSource", "loop": true}]},
       {"name": "Wheelie", "position": [0, 0, -0.7], "children": [
         {"name": "Lean", "position": [0, 0, 0.7], "children": [
           {"name": "FrontMount", "position": [0, 0.5, 0.7], "children": [{"name": "FrontWheel"}]},
           {"name": "RearMount", "position": [0, 0.5, -0.7], "children": [{"name": "RearWheel"}]},
           {"name": "Steering", "position": [0, 0.9, 0.6]}]}]}]})" +
           children + "]}";
}

inline std::string groundObject() {
    return R"({"name": "Ground", "components": [{"type": "BoxCollider", "center": [0, -0.5, 0], "size": [400, 1, 400]}]})";
}

// A running game with one scene made of the given objects, after its set-up frame.
struct Scene {
    engine::Runtime rt;
    engine::LogCapture logs{rt.log()};

    using Templates = std::vector<std::pair<std::string, std::string>>;
    using Resources = Templates;
    explicit Scene(const std::string& objects, const Templates& templates = {}, const Resources& resources = {}) {
        for (const auto& [name, json] : resources) rt.content().addResource(name, json);
        for (const auto& [name, json] : templates) rt.content().addTemplate(name, json);
        rt.content().addScene("Bike", "{\"objects\": [" + objects + "]}");
        rt.scenes().loadScene(0);
        rt.scenes().processRequests();
        rt.advance(kFrame);
    }
    static constexpr float kFrame = 1.0f / 60.0f;

    engine::SceneObject& obj(const std::string& path) {
        if (engine::SceneObject* o = rt.find(path)) return *o;
        ADD_FAILURE() << "no object " << path;
        return rt.createObject("<missing>");
    }
    Torvenix::TorvenixController& bike() { return *obj("Bike").getComponent<Torvenix::TorvenixController>(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.advance(kFrame);
    }
    std::vector<std::string> warnings() const { return logs.lines(engine::LogLevel::Warning); }
    std::vector<std::string> errors() const { return logs.lines(engine::LogLevel::Error); }
};

}  // namespace biketest
