#pragma once
// A bike on flat ground, as scene records: the controller on the body, its heading frame, lean and
// wheelie pivots, two upright wheel mounts 1.4 m apart. Shared by the bike's tests and benchmarks, so
// it names no test library.
#include <string>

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

}  // namespace biketest
