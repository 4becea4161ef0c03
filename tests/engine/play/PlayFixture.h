#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Probe.h"
#include "engine/runtime/Runtime.h"
#include "engine/play/InputProbe.h"
#include "engine/play/RunPlay.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"

namespace enginetest {

// A tiny build in memory, its first scene loaded as the runner does before the first frame:
//   Menu (Probe "menu", InputProbe watching Escape, text "$ 150")
//   Canvas / Play (InputProbe watching Space), Canvas / Panel (inactive) / Close (InputProbe)
//   Crate at (1, 2, 3)
class PlayTest : public testing::Test {
protected:
    engine::Runtime rt;

    PlayTest() {
        rt.content().addScene("Start", R"({"objects": [
            {"name": "Menu", "components": [{"type": "Probe", "label": "menu"},
                                            {"type": "InputProbe", "key": "Escape", "text": "$ 150"}]},
            {"name": "Canvas", "children": [
                {"name": "Play", "components": [{"type": "InputProbe"}]},
                {"name": "Panel", "active": false, "children": [
                    {"name": "Close", "components": [{"type": "InputProbe"}]}]}]},
            {"name": "Crate", "position": [1, 2, 3]}]})");
        rt.content().addScene("Second", R"({"objects": [{"name": "Gate"}]})");
        rt.scenes().loadScene(0);
        rt.scenes().processRequests();
        journal(rt).lines.clear();
    }

    engine::PlayResult play(const std::string& script) { return engine::runPlay(rt, script, "t.play", 60.0f); }

    // The journal lines about one object ("click Play @1").
    std::vector<std::string> linesOf(const std::string& objectName) {
        std::vector<std::string> out;
        for (const std::string& l : journal(rt).lines)
            if (l.find(" " + objectName + " @") != std::string::npos) out.push_back(l);
        return out;
    }
};

// A passed run, or the script's own report.
inline testing::AssertionResult passed(const engine::PlayResult& r) {
    if (r.passed()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << r.message;
}
#define EXPECT_PLAYS(result) EXPECT_TRUE(::enginetest::passed(result))

}  // namespace enginetest
