#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <functional>
#include <string>

class GameObject;

// The pause panel of a level: opened by Escape (or Back), the pause button in the level's corner,
// or the window losing focus. While it is up the engine is paused (Engine::SetPaused): game time,
// routines, physics and the game's tweens stand still, and only the panel takes clicks. Resume
// goes on exactly where the game stood; Restart level and Menu load a scene (which ends the pause).
//
// Pausing is the window's business: where the engine does not allow it (headless, and so in the
// replay of a recorded window session) the panel never opens and nothing else changes.
class PausePanel : public Component {
public:
    Ref<GameObject> panel;             // inactive until opened
    std::string menuScene = "Menu";
    // What the Settings button does (the settings panel's opener); empty: the button does nothing.
    std::function<void()> openSettings;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // What the pause button does. A press or key still held is released first, through the input
    // of one more game frame, so the game never sees them stuck down behind the panel.
    void Open();
    void Resume();
    void RestartLevel();
    void GoToMenu();
    void OpenSettings();
    bool isOpen() const { return shown; }

private:
    void Show();

    bool pendingOpen = false;
    bool shown = false;
    int backHandler = 0;
    int pauseOpener = 0;
};
