#pragma once

#include "engine/input/KeyCode.h"
#include "engine/math/Vector3.h"

#include <array>
#include <deque>
#include <functional>

// One raw input event from a device, a script or a bot. Positions are screen pixels of the
// 1080 x 1920 logical screen, origin bottom-left, y up.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };
    Kind kind = Kind::PointerMove;
    float x = 0.0f;
    float y = 0.0f;
    KeyCode key = KeyCode::None;
};

// Per-frame input edges, built from the queued events at the start of each frame.
class InputState {
public:
    void Push(const InputEvent& e) { queue.push_back(e); }
    void PointerDown(float x, float y) { Push({InputEvent::Kind::PointerDown, x, y, KeyCode::None}); }
    void PointerMove(float x, float y) { Push({InputEvent::Kind::PointerMove, x, y, KeyCode::None}); }
    void PointerUp() { Push({InputEvent::Kind::PointerUp, 0.0f, 0.0f, KeyCode::None}); }
    void KeyDown(KeyCode k) { Push({InputEvent::Kind::KeyDown, 0.0f, 0.0f, k}); }
    void KeyUp(KeyCode k) { Push({InputEvent::Kind::KeyUp, 0.0f, 0.0f, k}); }

    // Consumes queued events up to the first one that would undo an edge of this frame
    // (a press and release in one frame are seen on two frames).
    void BeginFrame();
    void Clear();

    bool pointerDown = false;  // pressed this frame
    bool pointerHeld = false;
    bool pointerUp = false;    // released this frame
    Vector3 pointerPosition{};
    std::array<bool, static_cast<size_t>(KeyCode::Count)> keyHeld{};
    std::array<bool, static_cast<size_t>(KeyCode::Count)> keyDown{};
    std::array<bool, static_cast<size_t>(KeyCode::Count)> keyUp{};

    // While set, the game sees no pointer input: a full-screen overlay is up, or the press under
    // way began on a button or panel (the UI's own press). The UI reads the raw state above.
    bool gameInputBlocked = false;
    // The pointer position game code reads (Input::mousePosition): it follows pointerPosition
    // only while the pointer is the game's, so a tap on a button or an overlay does not move what
    // follows the finger (the shearing machine) onto the button. Set by the UI each frame.
    Vector3 gamePointerPosition{};

    // Told of every event as BeginFrame takes it from the queue, in order (the window's recorder
    // writes these down: what the frame really received, split over frames as it was).
    std::function<void(const InputEvent&)> onTaken;

private:
    std::deque<InputEvent> queue;
};

// What game code reads. Button 0 is the primary pointer (mouse or the first touch).
namespace Input {
bool GetMouseButtonDown(int button);
bool GetMouseButton(int button);
bool GetMouseButtonUp(int button);
Vector3 mousePosition();
bool GetKeyDown(KeyCode key);
bool GetKey(KeyCode key);
}  // namespace Input

namespace InputDetail {
InputState*& Current();
}

// The logical screen every position is given in.
namespace Screen {
int width();
int height();
}  // namespace Screen
