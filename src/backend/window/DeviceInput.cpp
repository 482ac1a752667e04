/*
 * Turns SDL events into game input and window commands. One pointer is shared by mouse and touch:
 * `owner` records which of them pressed it, and the other cannot press until it is released.
 * `heldKeys` lists the keys whose press was passed on, and releases are sent only for those. When
 * the window is minimised, hidden, unfocused or put in the background, whatever is held is
 * released at once, so nothing stays stuck down.
 */
#include "backend/window/DeviceInput.h"

#include "backend/window/KeyMap.h"

#include <SDL2/SDL_touch.h>

#include <algorithm>

DeviceInputTranslator::DeviceInputTranslator(int width, int height) { SetWindowSize(width, height); }

void DeviceInputTranslator::SetWindowSize(int width, int height) {
    // At least 1 each way, so a window reported as zero-sized still gives the letterbox a usable
    // size.
    windowWidth = std::max(width, 1);
    windowHeight = std::max(height, 1);
    box = Letterbox::Fit(static_cast<float>(windowWidth), static_cast<float>(windowHeight));
}

void DeviceInputTranslator::Translate(const SDL_Event& event, WindowCommands& out) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            out.quit = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            // Going to the background can arrive as two events, and the flag lets only the first
            // of them report it.
            if (!background) {
                background = true;
                out.wentAway = true;
                ReleaseEverything(out);
            }
            break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            background = false;
            break;
        case SDL_WINDOWEVENT:
            OnWindowEvent(event.window, out);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            OnKey(event.key, out);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report touches as mouse events under this id. They are dropped here
            // because the finger events already cover them.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
                owner == PointerOwner::None) {
                Press(static_cast<float>(event.button.x), static_cast<float>(event.button.y), PointerOwner::Mouse, out);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
                owner == PointerOwner::Mouse) {
                // A release carries no position of its own, so the pointer is first moved to where
                // the button came up.
                Move(static_cast<float>(event.button.x), static_cast<float>(event.button.y), out);
                Release(out);
            }
            break;
        case SDL_MOUSEMOTION:
            // Hovering moves the pointer too, as a desktop mouse does; not while a finger holds it.
            if (event.motion.which != SDL_TOUCH_MOUSEID && owner != PointerOwner::Finger) {
                Move(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y), out);
            }
            break;
        case SDL_FINGERDOWN:
            if (owner == PointerOwner::None) {
                // SDL gives finger positions as fractions of the window: 0.5 in a window 800 wide
                // is 400.
                const float x = event.tfinger.x * static_cast<float>(windowWidth);
                const float y = event.tfinger.y * static_cast<float>(windowHeight);
                Press(x, y, PointerOwner::Finger, out);
                // Press refuses a point outside the letterboxed picture and leaves the owner as
                // None, so the finger is remembered only if it was accepted.
                if (owner == PointerOwner::Finger) {
                    finger = event.tfinger.fingerId;
                    touch = event.tfinger.touchId;
                }
            }
            break;
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // Other fingers are ignored until the one that pressed is lifted. Both ids are
            // compared, since a finger id belongs to its touch device.
            if (owner == PointerOwner::Finger && event.tfinger.fingerId == finger && event.tfinger.touchId == touch) {
                Move(event.tfinger.x * static_cast<float>(windowWidth), event.tfinger.y * static_cast<float>(windowHeight),
                     out);
                if (event.type == SDL_FINGERUP) {
                    Release(out);
                }
            }
            break;
        default:
            break;
    }
}

void DeviceInputTranslator::OnWindowEvent(const SDL_WindowEvent& e, WindowCommands& out) {
    switch (e.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            SetWindowSize(e.data1, e.data2);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimized = true;
            out.wentAway = true;
            ReleaseEverything(out);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimized = false;
            break;
        case SDL_WINDOWEVENT_HIDDEN:
            hidden = true;
            out.wentAway = true;
            ReleaseEverything(out);
            break;
        case SDL_WINDOWEVENT_SHOWN:
            hidden = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused = false;
            out.wentAway = true;
            ReleaseEverything(out);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused = true;
            break;
        case SDL_WINDOWEVENT_CLOSE:
            out.quit = true;
            break;
        default:
            break;
    }
}

void DeviceInputTranslator::OnKey(const SDL_KeyboardEvent& e, WindowCommands& out) {
    // Window shortcuts are caught before the key is mapped, so they never enter `heldKeys` or
    // reach the game as keys. Skipping repeats keeps a held F11 from toggling over and over.
    if (e.type == SDL_KEYDOWN && e.repeat == 0) {
        const bool altEnter = (e.keysym.sym == SDLK_RETURN || e.keysym.sym == SDLK_KP_ENTER) && (e.keysym.mod & KMOD_ALT) != 0;
        if (e.keysym.sym == SDLK_F11 || altEnter) {
            out.toggleFullscreen = true;
            return;
        }
        if (e.keysym.sym == SDLK_AC_BACK) {
            out.back = true;
            return;
        }
    }
    if ((e.keysym.mod & KMOD_ALT) != 0 && (e.keysym.sym == SDLK_RETURN || e.keysym.sym == SDLK_KP_ENTER)) {
        return;  // the release of Alt+Enter: its press never reached the game
    }
    const KeyCode key = KeyCodeFromSdl(e.keysym.sym);
    if (key == KeyCode::None) {
        return;
    }
    if (e.type == SDL_KEYDOWN) {
        if (e.repeat != 0) {
            return;  // the engine sees a held key as held, not as new presses
        }
        // Escape becomes a command and is never listed as held, so its release finds nothing below
        // and sends nothing.
        if (key == KeyCode::Escape) {
            out.back = true;
            return;
        }
        if (std::find(heldKeys.begin(), heldKeys.end(), key) == heldKeys.end()) {
            heldKeys.push_back(key);
            out.input.push_back({InputEvent::Kind::KeyDown, 0.0f, 0.0f, key});
        }
        return;
    }
    // A release is passed on only if its press was. After ReleaseEverything the real release finds
    // the list empty and is dropped, so the game does not see two.
    const auto held = std::find(heldKeys.begin(), heldKeys.end(), key);
    if (held != heldKeys.end()) {
        heldKeys.erase(held);
        out.input.push_back({InputEvent::Kind::KeyUp, 0.0f, 0.0f, key});
    }
}

// Only a press inside the picture takes the pointer; one on the bars around it produces no event.
void DeviceInputTranslator::Press(float windowX, float windowY, PointerOwner by, WindowCommands& out) {
    const auto at = box.ToLogicalInside(windowX, windowY);
    if (!at) {
        return;
    }
    owner = by;
    out.input.push_back({InputEvent::Kind::PointerDown, at->x, at->y, KeyCode::None});
}

// Uses the unchecked conversion, so a drag can continue past the edge of the picture.
void DeviceInputTranslator::Move(float windowX, float windowY, WindowCommands& out) {
    const Vector2 at = box.ToLogical(windowX, windowY);
    out.input.push_back({InputEvent::Kind::PointerMove, at.x, at.y, KeyCode::None});
}

void DeviceInputTranslator::Release(WindowCommands& out) {
    owner = PointerOwner::None;
    out.input.push_back({InputEvent::Kind::PointerUp, 0.0f, 0.0f, KeyCode::None});
}

// Sends the releases that may never arrive once the window is away, and clears the owner and the
// held keys so that late real ones are ignored.
void DeviceInputTranslator::ReleaseEverything(WindowCommands& out) {
    if (owner != PointerOwner::None) {
        Release(out);
    }
    for (const KeyCode key : heldKeys) {
        out.input.push_back({InputEvent::Kind::KeyUp, 0.0f, 0.0f, key});
    }
    heldKeys.clear();
}
