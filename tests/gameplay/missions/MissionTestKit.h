#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Runtime.h"

// What the mission tests share: objects found by path, frames of 1/60 s, and the changes a move
// makes to a snapshot of "key=value" lines.
namespace missiontest {

using Lines = std::vector<std::string>;
using Snapshot = std::map<std::string, std::string>;

inline Lines sorted(Lines lines) {
    std::sort(lines.begin(), lines.end());
    return lines;
}

// A scene object by its path, inactive ones too; nullptr when there is none.
inline engine::SceneObject* find(engine::Runtime& rt, const std::string& path) {
    for (engine::SceneObject* o : rt.allObjects())
        if (!o->isTemplate() && o->path() == path) return o;
    return nullptr;
}

inline void frames(engine::Runtime& rt, int n) {
    for (; n > 0; --n) rt.advance(1.0f / 60.0f);
}

inline void runFor(engine::Runtime& rt, float seconds) { frames(rt, static_cast<int>(std::lround(seconds * 60.0f))); }

// The keys that changed ("key=new value"), sorted, while `move` ran.
inline Lines changesOf(const std::function<Snapshot()>& snapshot, const std::function<void()>& move) {
    Snapshot before = snapshot();
    move();
    Snapshot after = snapshot();
    Lines changes;
    for (const auto& [key, value] : after)
        if (before[key] != value) changes.push_back(key + "=" + value);
    return sorted(std::move(changes));
}

// A number with three decimals ("-0.000" shown as "0.000"), and a position of three of them.
inline std::string num(float x) {
    char b[32];
    std::snprintf(b, sizeof b, "%.3f", static_cast<double>(x));
    return std::string(b) == "-0.000" ? "0.000" : b;
}
inline std::string at(const engine::Vector3& v) {
    std::string s = "(";
    s += num(v.x) + ", " + num(v.y) + ", " + num(v.z) + ")";
    return s;
}

// One move of a scripted test and the keys it changes.
struct Beat {
    std::string what;
    Lines changes;
};

// Runs each beat through `perform` and compares what it changed in the game's snapshot.
template <class Game, class Perform>
void playBeats(Game& g, const std::vector<Beat>& beats, Perform perform) {
    for (std::size_t i = 0; i < beats.size(); ++i)
        EXPECT_EQ(g.changesOf([&] { perform(g, beats[i].what); }), sorted(beats[i].changes))
            << "beat " << i << ": " << beats[i].what;
}

// A runtime with a log capture and the helpers every mission fixture uses.
struct SceneGame {
    engine::Runtime rt;
    engine::LogCapture capture{rt.log()};

    void frame() { frames(rt, 1); }
    void run(float seconds) { runFor(rt, seconds); }
    engine::SceneObject* object(const std::string& path) { return find(rt, path); }
    Lines errors() { return capture.lines(engine::LogLevel::Error); }
};

}  // namespace missiontest
