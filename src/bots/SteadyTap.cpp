/*
 * Decides look by look whether a button may be pressed, by comparing its canvas rectangle with the
 * one remembered from the look before. The lookup by name ends in the pointer overload, which
 * drops hidden buttons and hands the rest to Try.
 */
#include "bots/SteadyTap.h"

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/levelflow/CoinCountUpOnShow.h"

namespace {
// A level-end panel takes its settling time before the player reads it (its count begins then).
bool PanelSettled(const RectTransform& button) {
    // The climb starts at the button itself, and the nearest ancestor carrying the component
    // decides; with none up to the root, the button counts as settled.
    for (const Transform* t = &button.transform(); t != nullptr; t = t->parent()) {
        if (const auto* panel = t->gameObject().GetComponent<CoinCountUpOnShow>(); panel != nullptr) {
            return panel->settled();
        }
    }
    return true;
}
}  // namespace

bool SteadyTap::Try(const RectTransform& button, InputState& input) {
    const Rect now = button.GetCanvasRect();
    if (!PanelSettled(button)) {
        // Forgetting the button here means stillness seen before settling doesn't count: two
        // further looks are needed.
        lastButton = nullptr;
        lastRect.reset();
        return false;
    }
    const bool steady = lastButton == &button && lastRect && *lastRect == now;
    lastButton = &button;
    lastRect = now;
    const Vector2 centre = now.center();
    const bool onScreen = centre.x >= 0.0f && centre.x <= static_cast<float>(Screen::width()) && centre.y >= 0.0f &&
                          centre.y <= static_cast<float>(Screen::height());
    if (!steady || !onScreen) {
        return false;
    }
    input.PointerDown(centre.x, centre.y);
    // Without a remembered rectangle the next look can't press again: look 1 records, look 2
    // presses, look 3 records, look 4 may press.
    lastRect.reset();
    return true;
}

SteadyTap::Look SteadyTap::TryShown(const Scene& scene, const std::string& name, InputState& input) {
    return TryShown(FindShownButton(scene, name), input);
}

SteadyTap::Look SteadyTap::TryShown(const RectTransform* button, InputState& input) {
    if (button == nullptr || !button->gameObject().activeInHierarchy()) {
        return Look::NotShown;
    }
    return Try(*button, input) ? Look::Pressed : Look::Waiting;
}

void SteadyTap::Reset() {
    lastRect.reset();
    lastButton = nullptr;
}

RectTransform* FindShownButton(const Scene& scene, const std::string& name) {
    GameObject* button = scene.Find(name);
    return button != nullptr ? button->GetComponent<RectTransform>() : nullptr;
}
