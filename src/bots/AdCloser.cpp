#include "bots/AdCloser.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <optional>
#include <string_view>

namespace {
constexpr std::string_view CloseButtonName = "AdCloseButton";
constexpr std::string_view ConsentPanelName = "AdConsentPanel";
constexpr std::string_view ConsentAnswerName = "NonPersonalizedAdsButton";

// Inactive objects and what lies under them are passed over.
GameObject* FindBelow(Transform& root, std::string_view name) {
    for (Transform* child : root.children()) {
        GameObject& g = child->gameObject();
        if (!g.activeInHierarchy()) {
            continue;
        }
        if (g.name == name) {
            return &g;
        }
        if (GameObject* found = FindBelow(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

bool OnScreen(const Vector2& p) {
    return p.x >= 0.0f && p.x <= static_cast<float>(Screen::width()) && p.y >= 0.0f &&
           p.y <= static_cast<float>(Screen::height());
}

// The centre of `button` when a tap there reaches it: shown, on screen, nothing over it.
std::optional<Vector2> TapPoint(const Scene& scene, const GameObject& button) {
    const RectTransform* rect = button.GetComponent<RectTransform>();
    const Button* target = button.GetComponent<Button>();
    if (rect == nullptr || target == nullptr || !target->interactable) {
        return std::nullopt;
    }
    const Vector2 centre = rect->GetCanvasRect().center();
    if (!OnScreen(centre) || scene.ui().ButtonAt(centre) != target) {
        return std::nullopt;
    }
    return centre;
}
}  // namespace

bool AdCloser::Tap(InputState& input, const Vector2& point) {
    if (input.pointerHeld) {
        // Someone else's press is still down; a press now would only move it.
        input.PointerUp();
        return true;
    }
    input.PointerDown(point.x, point.y);
    releasePending = true;
    return true;
}

bool AdCloser::Think(Engine& engine, InputState& input) {
    if (releasePending) {
        input.PointerUp();
        releasePending = false;
        return true;
    }
    if (!engine.HasScene()) {
        return false;
    }
    Scene& scene = engine.scene();
    Canvas* overlay = scene.ui().TopBlockingCanvas();
    const bool shownBefore = overlay != nullptr && seen.Get() == overlay;
    seen = overlay != nullptr ? Ref<Canvas>(overlay) : Ref<Canvas>();
    if (overlay == nullptr) {
        return false;
    }
    // The consent question and an advertisement are both modal; the one on top is answered, once
    // it has been on screen for a frame (an answered question hides itself before its first
    // frame, and the game's bot may go on meanwhile).
    const bool consent = overlay->gameObject().name == ConsentPanelName;
    if (!shownBefore) {
        return !consent;
    }
    GameObject* button = FindBelow(overlay->transform(), consent ? ConsentAnswerName : CloseButtonName);
    if (button != nullptr) {
        if (const std::optional<Vector2> point = TapPoint(scene, *button)) {
            return Tap(input, *point);
        }
    }
    // An ad still counting down: nothing beneath can be played anyway.
    return true;
}
