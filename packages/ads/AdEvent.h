#pragma once
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace ads {

// One event of the mediation manager: handlers subscribed at run time, called in the order they
// were subscribed. A handler may subscribe or unsubscribe while the event is being raised; that
// takes effect from the next raise.
template <class... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;
    using HandlerId = int;

    HandlerId subscribe(Handler handler) {
        handlers_.push_back({++lastId_, std::move(handler)});
        return lastId_;
    }
    void unsubscribe(HandlerId id) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
            if (it->first == id) {
                handlers_.erase(it);
                return;
            }
    }
    std::size_t subscriberCount() const { return handlers_.size(); }

    void raise(Args... args) const {
        auto handlers = handlers_;
        for (auto& [id, h] : handlers) h(args...);
    }

private:
    std::vector<std::pair<HandlerId, Handler>> handlers_;
    HandlerId lastId_ = 0;
};

}  // namespace ads
