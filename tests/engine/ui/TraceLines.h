#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Trace.h"

namespace enginetest {

// Collects trace lines as "kind: line" while alive; of one kind only, when one is named.
class TraceLines {
public:
    explicit TraceLines(engine::Trace& trace, std::string onlyKind = "") : trace_(trace) {
        id_ = trace_.addSink([this, onlyKind](std::string_view kind, std::string_view line) {
            if (!onlyKind.empty() && kind != onlyKind) return;
            lines.push_back(std::string(kind) + ": " + std::string(line));
        });
    }
    ~TraceLines() { trace_.removeSink(id_); }
    TraceLines(const TraceLines&) = delete;
    TraceLines& operator=(const TraceLines&) = delete;

    std::vector<std::string> lines;

private:
    engine::Trace& trace_;
    int id_ = 0;
};

}  // namespace enginetest
