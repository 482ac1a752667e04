/*
 * Ties a panel's visibility to the engine's pause, so both change together in Show and Resume. The
 * back key toggles it, while a pause request only opens it. Open shows the panel at once when no
 * input is held; otherwise it releases the input, sets pendingOpen and leaves Show to the next
 * Update.
 */
#include "game/settings/PausePanel.h"

#include "engine/input/Input.h"
#include "engine/host/BackKey.h"
#include "engine/loop/Engine.h"
#include "engine/host/PauseRequest.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <cstddef>

void PausePanel::OnEnable() {
    // The callbacks test this Ref before touching the panel, so a destroyed component is not
    // called into.
    const Ref<PausePanel> self = *this;
    backHandler = BackKey::Add([self] {
        if (!self) {
            return false;
        }
        if (self->isOpen()) {
            self->Resume();
        } else {
            self->Open();
        }
        return true;
    });
    pauseOpener = PauseRequest::Add([self] {
        if (self && !self->isOpen()) {
            self->Open();
        }
    });
}

void PausePanel::OnDisable() {
    BackKey::Remove(backHandler);
    PauseRequest::Remove(pauseOpener);
    backHandler = pauseOpener = 0;
    // Only a pause this panel set is lifted; `shown` is true just between Show and Resume.
    if (shown && Engine::HasCurrent()) {
        Engine::Current().SetPaused(false);
    }
    shown = pendingOpen = false;
}

void PausePanel::Open() {
    // An advertisement on screen holds the game already, and its panel would cover this one.
    if (shown || pendingOpen || !Engine::HasCurrent() || !Engine::Current().pauseAllowed || Engine::Current().held()) {
        return;
    }
    InputState& input = Engine::Current().input();
    bool released = false;
    if (input.pointerHeld) {
        input.PointerUp();
        released = true;
    }
    for (std::size_t k = 0; k < input.keyHeld.size(); ++k) {
        if (input.keyHeld[k]) {
            input.KeyUp(static_cast<KeyCode>(k));
            released = true;
        }
    }
    if (released) {
        pendingOpen = true;  // shown in the next game frame, once the releases have been taken
        return;
    }
    Show();
}

void PausePanel::Update() {
    if (pendingOpen) {
        pendingOpen = false;
        Show();
    }
}

void PausePanel::Show() {
    // Without a panel `shown` stays false and the engine keeps running, so there is no pause that
    // nothing on screen could end.
    if (!panel) {
        return;
    }
    panel->SetActive(true);
    shown = true;
    Engine::Current().SetPaused(true);
}

void PausePanel::Resume() {
    if (!shown) {
        return;
    }
    shown = false;
    if (panel) {
        panel->SetActive(false);
    }
    Engine::Current().SetPaused(false);
}

void PausePanel::RestartLevel() { Engine::Current().RequestLoad(scene().name()); }

void PausePanel::GoToMenu() { Engine::Current().RequestLoad(menuScene); }

void PausePanel::OpenSettings() {
    if (openSettings) {
        openSettings();
    }
}
