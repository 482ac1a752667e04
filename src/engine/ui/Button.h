#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/ClickEvent.h"
#include "engine/ui/Image.h"

#include <functional>

// Tints the window layer applies to the target graphic, by state.
struct ButtonColors {
    Color normal = Color::white();
    Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

// A UI rectangle that runs its listeners when clicked: pressed and released with both ends inside
// it, and nothing drawn over it taking the press (see UiSystem). The click happens in the frame of
// the release, before physics and frame updates. A press that begins on it is the UI's: game code
// does not see it.
class Button : public Component {
public:
    Button() : onClick(*this) {}

    ClickEvent onClick;
    void AddListener(std::function<void()> listener) { onClick.AddListener(std::move(listener)); }
    void RemoveAllListeners() { onClick.RemoveAllListeners(); }
    // Runs the listeners now, as a click would (interactable or not): for code and tests.
    void Invoke() { onClick.Invoke(); }

    // A button that is not interactable still covers what is under it, but never clicks.
    bool interactable = true;
    Ref<Image> targetGraphic;
    ButtonColors colors;
    // False for a surface that only takes taps (a panel's shade): drawn as its image is, with no
    // button face and no tint when pressed.
    bool looksLikeAButton = true;

    // Held down by the pointer that pressed it, and the pointer is over it now.
    bool isPressed() const { return pressed; }
    Color CurrentTint() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiSystem;
    bool pressed = false;
};
