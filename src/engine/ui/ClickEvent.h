#pragma once

#include <functional>
#include <vector>

class Component;

// The listeners of a button's click, called in the order they were added. Each call is guarded:
// a listener that throws is logged against the owning component and the others still run.
// Listeners added or removed during a call take effect from the next call.
class ClickEvent {
public:
    explicit ClickEvent(const Component& owner) : owner(&owner) {}
    ClickEvent(const ClickEvent&) = delete;
    ClickEvent& operator=(const ClickEvent&) = delete;

    void AddListener(std::function<void()> listener);
    void RemoveAllListeners();
    void Invoke();
    int listenerCount() const { return static_cast<int>(listeners.size()); }

private:
    const Component* owner;  // the button that holds this event; lives exactly as long
    std::vector<std::function<void()>> listeners;
};
