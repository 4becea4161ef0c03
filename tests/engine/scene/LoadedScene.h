#pragma once
#include <string>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"

namespace enginetest {

// A running game with a log capture, for tests that declare objects in a scene file: add resources
// to rt.content(), then load(name, "[ ...objects... ]").
struct LoadedScene {
    engine::Runtime rt;
    engine::LogCapture log{rt.log()};

    void load(const std::string& name, const std::string& objects) {
        rt.content().addScene(name, R"({"objects": )" + objects + "}");
        rt.scenes().loadScene(name);
        rt.scenes().processRequests();
    }
    template <class T>
    T* part(const char* path) {
        engine::SceneObject* o = rt.find(path);
        return o ? o->getComponent<T>() : nullptr;
    }
    std::string firstError() const { return log.entries().empty() ? "" : log.entries()[0].text; }
    int errors() { return rt.content().errorCount(); }
};

}  // namespace enginetest
