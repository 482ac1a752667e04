/*
 * Keeps one process-wide stack of pause openers and calls just the newest non-empty one, from a
 * copy, so it may remove itself while running.
 */
#include "engine/host/PauseRequest.h"

#include "engine/host/HandlerStack.h"

namespace {
HandlerStack<void()>& Openers() {
    static HandlerStack<void()> openers;
    return openers;
}
}  // namespace

namespace PauseRequest {
int Add(std::function<void()> opener) { return Openers().Add(std::move(opener)); }

void Remove(int id) { Openers().Remove(id); }

void Ask() {
    const auto openers = Openers().TopFirst();
    if (!openers.empty()) {
        openers.front()();
    }
}
}  // namespace PauseRequest
