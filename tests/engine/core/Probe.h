#pragma once
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/core/SceneObject.h"

namespace enginetest {

// Everything probes do, in order: "awake a", "start a", "update a", "Ping a", ...
struct Journal {
    std::vector<std::string> lines;
    bool has(const std::string& line) const {
        for (const auto& l : lines)
            if (l == line) return true;
        return false;
    }
    int count(const std::string& line) const {
        int n = 0;
        for (const auto& l : lines) n += l == line;
        return n;
    }
};

// A test component that writes each of its hooks into the Runtime's journal.
class Probe : public engine::Component {
public:
    std::string label = "p";
    int count = 0;
    engine::Handle<engine::SceneObject> other;
    engine::Handle<Probe> peer;
    bool recordFrames = false;  // update, fixedUpdate and lateUpdate too

    void Ping() { write("Ping"); }
    void PingWith(int n) { write("Ping " + std::to_string(n)); }
    void HideSelf() { object().setActive(false); }

    void write(const std::string& what) { runtime().shared<Journal>().lines.push_back(what + " " + label); }

protected:
    void awake() override { write("awake"); }
    void onEnable() override { write("onEnable"); }
    void start() override { write("start"); }
    void fixedUpdate() override {
        if (recordFrames) write("fixedUpdate");
    }
    void update() override {
        if (recordFrames) write("update");
    }
    void lateUpdate() override {
        if (recordFrames) write("lateUpdate");
    }
    void onDisable() override { write("onDisable"); }
    void onDestroy() override { write("onDestroy"); }
};

inline Journal& journal(engine::Runtime& rt) { return rt.shared<Journal>(); }

}  // namespace enginetest
