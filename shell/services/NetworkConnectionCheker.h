#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "shell/services/Singleton.h"

// One listener of the connectivity watcher: an operation taking the online flag, on a component.
// Two listeners are equal when they name the same operation of the same component.
struct ConnectionListener {
    engine::Handle<engine::Component> target;
    void (*operation)(engine::Component& target, bool online) = nullptr;

    friend bool operator==(const ConnectionListener& a, const ConnectionListener& b) {
        return a.target == b.target && a.operation == b.operation;
    }
};

// The scene's connectivity watcher: unless "noAds" is stored it asks the device whether the internet is
// reachable before its first frame and then every `checkInterval` seconds of game time, logs the answer
// and tells every listener, in the order they subscribed.
class NetworkConnectionCheker : public Singleton<NetworkConnectionCheker> {
public:
    int checkInterval = 3;
    std::vector<ConnectionListener> connections;

    static constexpr const char* kOnlineLine = "Internet connection is available.";
    static constexpr const char* kOfflineLine = "No internet connection.";

    void Subscribe(const ConnectionListener& listener) { connections.push_back(listener); }
    void Unsubscribe(const ConnectionListener& listener);

protected:
    void start() override;

private:
    bool IsInternetAvailable() const;
    void NotifyAll(bool flag);
    void CheckInternetConnectivity();
    engine::Sequence poll();
};
