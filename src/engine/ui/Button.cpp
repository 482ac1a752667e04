/*
 * Registers the button with the scene's UI system while enabled and picks its tint.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"

Color Button::CurrentTint() const {
    if (!interactable) {
        return colors.disabled;
    }
    return pressed ? colors.pressed : colors.normal;
}

void Button::OnEnable() { scene().ui().AddButton(*this); }

// Drops the press first, so a button disabled while held does not come back pressed.
void Button::OnDisable() {
    pressed = false;
    scene().ui().RemoveButton(*this);
}
