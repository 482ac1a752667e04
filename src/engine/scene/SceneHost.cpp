/*
 * Keeps the running host's pointer in a function-local static, null until set; Current throws on
 * null, HasCurrent just tests.
 */
#include "engine/scene/SceneHost.h"

#include <stdexcept>

SceneHost*& SceneHost::CurrentSlot() {
    static SceneHost* current = nullptr;
    return current;
}

SceneHost& SceneHost::Current() {
    if (CurrentSlot() == nullptr) {
        throw std::logic_error("No engine is running");
    }
    return *CurrentSlot();
}

bool SceneHost::HasCurrent() { return CurrentSlot() != nullptr; }
