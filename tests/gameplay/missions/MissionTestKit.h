#pragma once
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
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

}  // namespace missiontest
