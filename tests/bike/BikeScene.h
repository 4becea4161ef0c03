#pragma once
// A running game around the bike for the bike's tests (the bike and the ground: BikeObjects.h).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "bike/TorvenixController.h"
#include "tests/bike/BikeObjects.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"

namespace biketest {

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
