/*
 * Links game code and the window by two separate paths: a request goes to the single installed
 * handler, a notification to the listeners. Neither sets off the other here, so listeners hear of
 * a change when NotifyFullscreen is called.
 */
#include "engine/host/WindowControl.h"

#include <utility>
#include <vector>

namespace {
std::function<void(bool)>& Handler() {
    static std::function<void(bool)> handler;
    return handler;
}

struct Listener {
    int id;
    std::function<void(bool)> call;
};
std::vector<Listener>& Listeners() {
    static std::vector<Listener> listeners;
    return listeners;
}
int nextListener = 1;
}  // namespace

namespace WindowControl {
void SetFullscreenHandler(std::function<void(bool on)> handler) { Handler() = std::move(handler); }

bool RequestFullscreen(bool on) {
    // Calling an empty std::function would throw, so no handler means false.
    if (!Handler()) {
        return false;
    }
    Handler()(on);
    return true;
}

int AddFullscreenListener(std::function<void(bool on)> listener) {
    const int id = nextListener++;
    Listeners().push_back({id, std::move(listener)});
    return id;
}

void RemoveFullscreenListener(int id) {
    auto& all = Listeners();
    std::erase_if(all, [id](const Listener& l) { return l.id == id; });
}

void NotifyFullscreen(bool on) {
    // A copy: a listener may remove itself (or another) while it is told.
    const std::vector<Listener> now = Listeners();
    // A listener removed during this loop is still told this time; one added waits for the next
    // change.
    for (const Listener& l : now) {
        l.call(on);
    }
}
}  // namespace WindowControl
