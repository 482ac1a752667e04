#pragma once

#include "engine/input/Input.h"
#include "backend/window/Letterbox.h"

#include <SDL2/SDL_events.h>

#include <vector>

// What the window loop does after one device event.
struct WindowCommands {
    std::vector<InputEvent> input;  // for engine.input(), in order
    bool quit = false;
    bool back = false;              // Escape or the Back key: for BackKey::Press, never game input
    bool toggleFullscreen = false;  // F11, Alt+Enter
    bool wentAway = false;          // focus lost, minimised, hidden or sent to the background
};

// Turns SDL events into the engine's input and the window's own commands. Pure: it keeps its own
// state, calls no SDL function and needs no window, so tests feed it synthetic events.
//
// The mouse's left button and the first finger down share the primary pointer; whichever pressed
// first holds it until it is released, and the other is ignored meanwhile. SDL also reports every
// touch as a synthetic mouse event (which == SDL_TOUCH_MOUSEID): those are dropped, or one tap would
// press twice. A press in a letterbox bar is not a press on the game; moves and releases outside the
// game's rectangle are kept on its edge so a drag that leaves the window still ends.
//
// The game is paused while the window is minimised, hidden, unfocused or in the background. Losing
// focus releases the pointer and every held key, so nothing stays stuck down while the player is
// away.
class DeviceInputTranslator {
public:
    DeviceInputTranslator(int windowWidth, int windowHeight);

    void Translate(const SDL_Event& event, WindowCommands& out);

    // The window's size in window coordinates (what mouse events are given in).
    void SetWindowSize(int width, int height);
    const Letterbox& letterbox() const { return box; }

    bool paused() const { return minimized || hidden || !focused || background; }
    bool pointerHeld() const { return owner != PointerOwner::None; }

private:
    enum class PointerOwner { None, Mouse, Finger };

    void OnWindowEvent(const SDL_WindowEvent& e, WindowCommands& out);
    void OnKey(const SDL_KeyboardEvent& e, WindowCommands& out);
    void Press(float windowX, float windowY, PointerOwner by, WindowCommands& out);
    void Move(float windowX, float windowY, WindowCommands& out);
    void Release(WindowCommands& out);
    void ReleaseEverything(WindowCommands& out);

    Letterbox box;
    int windowWidth = 1;
    int windowHeight = 1;
    PointerOwner owner = PointerOwner::None;
    SDL_FingerID finger = 0;
    SDL_TouchID touch = 0;
    std::vector<KeyCode> heldKeys;
    bool minimized = false;
    bool hidden = false;
    bool focused = true;  // a window is taken as focused until told otherwise (Xvfb has no manager)
    bool background = false;
};
