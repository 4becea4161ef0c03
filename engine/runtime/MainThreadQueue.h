#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Time;

// Callbacks that packages post (an ad network's answer, an analytics upload finishing) to be run on
// the main thread. A callback posted during frame N, or between frames N and N+1, runs in frame N+1
// right after `update`, in posting order; one posted while the queue delivers waits for the next frame.
class MainThreadQueue {
public:
    explicit MainThreadQueue(const Time& time) : time_(time) {}

    void post(std::function<void()> callback);
    std::size_t pending() const { return queue_.size(); }

    // The Runtime's frame: runs what was posted before the current frame.
    void deliver();
    // Drops every callback unrun (the game shutting down).
    void clear();

private:
    struct Posted {
        std::uint64_t frame;
        std::function<void()> run;
    };
    const Time& time_;
    std::vector<Posted> queue_;
    std::vector<Posted> delivering_;  // kept between frames so that a steady frame allocates nothing
};

}  // namespace engine
