/*
 * Holds the one listener in a function-local static, built on first use, and calls it if set.
 */
#include "engine/ui/UiPress.h"

#include <utility>

namespace {
std::function<void()>& Listener() {
    static std::function<void()> listener;
    return listener;
}
}  // namespace

void UiPress::SetListener(std::function<void()> listener) { Listener() = std::move(listener); }

void UiPress::Emit() {
    if (Listener()) {
        Listener()();
    }
}
