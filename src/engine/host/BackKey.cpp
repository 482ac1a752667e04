/*
 * Keeps one process-wide stack of back handlers; a press walks a snapshot of it, so a handler
 * removed during the press may still be asked.
 */
#include "engine/host/BackKey.h"

#include "engine/host/HandlerStack.h"

namespace {
HandlerStack<bool()>& Handlers() {
    static HandlerStack<bool()> handlers;
    return handlers;
}
}  // namespace

namespace BackKey {
int Add(std::function<bool()> handler) { return Handlers().Add(std::move(handler)); }

void Remove(int id) { Handlers().Remove(id); }

bool Press() {
    for (const auto& handler : Handlers().TopFirst()) {
        if (handler()) {
            return true;
        }
    }
    return false;
}
}  // namespace BackKey
