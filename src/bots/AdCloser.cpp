#include "bots/AdCloser.h"

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

#include <string_view>

namespace {
constexpr std::string_view CloseButtonName = "AdCloseButton";
constexpr std::string_view ConsentPanelName = "AdConsentPanel";
constexpr std::string_view ConsentAnswerName = "NonPersonalizedAdsButton";

// Inactive objects and what lies under them are passed over unless `inactiveToo`.
GameObject* FindBelow(Transform& root, std::string_view name, bool inactiveToo = false) {
    for (Transform* child : root.children()) {
        GameObject& g = child->gameObject();
        if (!inactiveToo && !g.activeInHierarchy()) {
            continue;
        }
        if (g.name == name) {
            return &g;
        }
        if (GameObject* found = FindBelow(*child, name, inactiveToo)) {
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

    if (Canvas* overlay = scene.ui().TopBlockingCanvas()) {
        lastConsentRect.reset();
        GameObject* close = FindBelow(overlay->transform(), CloseButtonName);
        if (close != nullptr) {
            if (const std::optional<Vector2> point = TapPoint(scene, *close)) {
                return Tap(input, *point);
            }
        }
        // Still counting down: nothing beneath can be played anyway.
        return true;
    }

    GameObject* panel = ConsentPanel(engine, scene);
    GameObject* answer = panel != nullptr ? FindBelow(panel->transform(), ConsentAnswerName) : nullptr;
    const RectTransform* rect = answer != nullptr ? answer->GetComponent<RectTransform>() : nullptr;
    if (rect == nullptr) {
        lastConsentRect.reset();
        return false;
    }
    const Rect now = rect->GetCanvasRect();
    const bool steady = lastConsentRect && *lastConsentRect == now;
    lastConsentRect = now;
    if (!steady) {
        return false;
    }
    if (const std::optional<Vector2> point = TapPoint(scene, *answer)) {
        lastConsentRect.reset();
        return Tap(input, *point);
    }
    return false;
}

GameObject* AdCloser::ConsentPanel(const Engine& engine, Scene& scene) {
    // Looked for again only once an object has appeared somewhere: a search of the whole scene
    // at every frame cost more than the game's own bot.
    GameObject* panel = consentPanel.Get();
    const bool thisScene = panelLoad == engine.SceneLoadCount();
    if ((panel == nullptr || !thisScene) && Scene::ObjectsEverCreated() != searchedAt) {
        searchedAt = Scene::ObjectsEverCreated();
        panelLoad = engine.SceneLoadCount();
        panel = nullptr;
        for (GameObject* root : scene.RootObjects()) {
            panel = root->name == ConsentPanelName ? root : FindBelow(root->transform(), ConsentPanelName, true);
            if (panel != nullptr) {
                break;
            }
        }
        consentPanel = panel != nullptr ? Ref<GameObject>(panel) : Ref<GameObject>();
    }
    return panel != nullptr && panelLoad == engine.SceneLoadCount() && panel->activeInHierarchy() ? panel : nullptr;
}
