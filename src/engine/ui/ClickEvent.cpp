#include "engine/ui/ClickEvent.h"

#include "engine/scene/Component.h"
#include "engine/scene/HandlerGuard.h"

void ClickEvent::AddListener(std::function<void()> listener) {
    if (listener) {
        listeners.push_back(std::move(listener));
    }
}

void ClickEvent::RemoveAllListeners() { listeners.clear(); }

void ClickEvent::Invoke() {
    // A listener may clear or extend the list while it runs; calling through a copy keeps the
    // running one alive. Clicks are rare, the copy is cheap enough.
    const std::vector<std::function<void()>> snapshot = listeners;
    for (const auto& listener : snapshot) {
        GuardHandler(*owner, "onClick", listener);
    }
}
