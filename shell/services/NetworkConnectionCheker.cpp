/*
 * Polls the device's reachability in a coroutine and hands the answer to the subscribed
 * operations. start() launches poll(), whose rounds go through CheckInternetConnectivity() to
 * NotifyAll(); the connections vector is the state they share with Subscribe() and Unsubscribe().
 */
#include "shell/services/NetworkConnectionCheker.h"

#include <algorithm>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/prefs/Prefs.h"

void NetworkConnectionCheker::Unsubscribe(const ConnectionListener& listener) {
    auto it = std::find(connections.begin(), connections.end(), listener);
    // Removes the first equal entry only: a listener subscribed twice is still told once per
    // check.
    if (it != connections.end()) connections.erase(it);
}

void NetworkConnectionCheker::start() {
    // The key is read here alone, so storing it later does not stop a running loop.
    if (isDuplicate() || runtime().prefs().hasKey("noAds")) return;
    startSequence(poll());
}

engine::Sequence NetworkConnectionCheker::poll() {
    for (;;) {
        CheckInternetConnectivity();
        co_await engine::wait(checkInterval);
    }
}

bool NetworkConnectionCheker::IsInternetAvailable() const {
    return runtime().device().internetReachability() != engine::Reachability::NotReachable;
}

void NetworkConnectionCheker::NotifyAll(bool flag) {
    log().log(IsInternetAvailable() ? kOnlineLine : kOfflineLine);
    // A listener may subscribe or unsubscribe while it is told: tell the ones of this moment.
    const std::vector<ConnectionListener> listeners = connections;
    // A listener whose component is gone is skipped, but its entry stays.
    for (const ConnectionListener& l : listeners)
        if (engine::Component* target = l.target.get()) l.operation(*target, flag);
}

void NetworkConnectionCheker::CheckInternetConnectivity() { NotifyAll(IsInternetAvailable()); }

ENGINE_CLASS(NetworkConnectionCheker) { c.field("checkInterval", &NetworkConnectionCheker::checkInterval); }
