/*
 * Collects callbacks stamped with the frame they were posted in and runs those from earlier frames
 * in one go.
 */
#include "engine/runtime/MainThreadQueue.h"

#include <iterator>

#include "engine/core/Time.h"

namespace engine {

void MainThreadQueue::post(std::function<void()> callback) {
    if (callback) queue_.push_back({time_.frameCount(), std::move(callback)});
}

void MainThreadQueue::deliver() {
    const std::uint64_t frame = time_.frameCount();
    std::size_t due = 0;
    while (due < queue_.size() && queue_[due].frame < frame) ++due;
    if (due == 0) return;
    const auto end = queue_.begin() + static_cast<std::ptrdiff_t>(due);
    delivering_.assign(std::make_move_iterator(queue_.begin()), std::make_move_iterator(end));
    // Taken out before any runs, so a callback that posts can grow queue_ without disturbing the
    // loop below.
    queue_.erase(queue_.begin(), end);
    for (Posted& p : delivering_) p.run();
    delivering_.clear();
}

void MainThreadQueue::clear() {
    queue_.clear();
    delivering_.clear();
}

}  // namespace engine
