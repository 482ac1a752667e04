#include "engine/ui/ClickEvent.h"

#include "engine/loop/Engine.h"
#include "engine/scene/Component.h"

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
        Engine::Guard(*owner, "onClick", listener);
    }
}
