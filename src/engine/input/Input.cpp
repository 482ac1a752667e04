/*
 * Turns a queue of raw events into per-frame input state and answers the game's queries from it.
 * BeginFrame clears the last frame's edges, then takes events until one would hide an edge already
 * set; the rest wait for later frames. The Input functions read the InputState that
 * InputDetail::Current points to; gameInputBlocked masks the pointer button there, but not the
 * keys.
 */
#include "engine/input/Input.h"

namespace {
InputState fallback;
size_t Index(KeyCode k) { return static_cast<size_t>(k); }
}  // namespace

namespace InputDetail {
// Returns a reference to the pointer itself, so a caller can switch to another state; S() reads
// the fallback when it is null.
InputState*& Current() {
    static InputState* current = &fallback;
    return current;
}
}  // namespace InputDetail

// Both pointer positions and onTaken keep their values.
void InputState::Clear() {
    queue.clear();
    pointerDown = pointerHeld = pointerUp = false;
    gameInputBlocked = false;
    keyHeld.fill(false);
    keyDown.fill(false);
    keyUp.fill(false);
}

void InputState::BeginFrame() {
    pointerDown = false;
    pointerUp = false;
    keyDown.fill(false);
    keyUp.fill(false);
    while (!queue.empty()) {
        // The event is popped at the end of the pass, so each early return below leaves it at the
        // front for the next BeginFrame.
        const InputEvent e = queue.front();
        switch (e.kind) {
            case InputEvent::Kind::PointerDown:
                // Down, Up, Down queued together take three frames: pressed, released, pressed
                // again.
                if (pointerUp || pointerDown) {
                    return;
                }
                if (pointerHeld) {
                    // A second press without a release: treat as a move.
                    pointerPosition = {e.x, e.y, 0.0f};
                    break;
                }
                pointerDown = true;
                pointerHeld = true;
                pointerPosition = {e.x, e.y, 0.0f};
                break;
            case InputEvent::Kind::PointerMove:
                // A move after this frame's release waits, so the release is seen at the position
                // it happened.
                if (pointerUp) {
                    return;
                }
                pointerPosition = {e.x, e.y, 0.0f};
                break;
            case InputEvent::Kind::PointerUp:
                if (pointerDown || pointerUp) {
                    return;
                }
                // A release without a press sets no edge but is still consumed.
                if (pointerHeld) {
                    pointerUp = true;
                    pointerHeld = false;
                }
                break;
            case InputEvent::Kind::KeyDown:
                // Edges are per key, yet waiting here holds back the whole queue, which keeps
                // events in order across keys and pointer.
                if (keyDown[Index(e.key)] || keyUp[Index(e.key)]) {
                    return;
                }
                if (!keyHeld[Index(e.key)]) {
                    keyDown[Index(e.key)] = true;
                    keyHeld[Index(e.key)] = true;
                }
                break;
            case InputEvent::Kind::KeyUp:
                if (keyDown[Index(e.key)] || keyUp[Index(e.key)]) {
                    return;
                }
                if (keyHeld[Index(e.key)]) {
                    keyUp[Index(e.key)] = true;
                    keyHeld[Index(e.key)] = false;
                }
                break;
        }
        if (onTaken) {
            onTaken(e);
        }
        queue.pop_front();
    }
}

namespace Input {
namespace {
const InputState& S() {
    const InputState* i = InputDetail::Current();
    return i ? *i : fallback;
}
}  // namespace
bool GetMouseButtonDown(int button) { return button == 0 && !S().gameInputBlocked && S().pointerDown; }
bool GetMouseButton(int button) { return button == 0 && !S().gameInputBlocked && S().pointerHeld; }
bool GetMouseButtonUp(int button) { return button == 0 && !S().gameInputBlocked && S().pointerUp; }
Vector3 mousePosition() { return S().gamePointerPosition; }
bool GetKeyDown(KeyCode key) { return S().keyDown[Index(key)]; }
bool GetKey(KeyCode key) { return S().keyHeld[Index(key)]; }
}  // namespace Input

namespace Screen {
int width() { return 1080; }
int height() { return 1920; }
}  // namespace Screen
