#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A readable record of what happened, one line an event: scenes loaded, buttons pressed, keys
// stored, texts shown, ads requested, log lines. The runner prints it; tests may listen.
class Trace {
public:
    using Sink = std::function<void(std::string_view kind, std::string_view line)>;
    int addSink(Sink sink) {
        sinks_.push_back({++lastId_, std::move(sink)});
        return lastId_;
    }
    void removeSink(int id) {
        for (auto it = sinks_.begin(); it != sinks_.end(); ++it)
            if (it->first == id) {
                sinks_.erase(it);
                return;
            }
    }
    void emit(std::string_view kind, std::string_view line) const {
        auto copy = sinks_;
        for (auto& [id, s] : copy) s(kind, line);
    }
    bool active() const { return !sinks_.empty(); }

private:
    std::vector<std::pair<int, Sink>> sinks_;
    int lastId_ = 0;
};

}  // namespace engine
