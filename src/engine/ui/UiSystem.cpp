#include "engine/ui/UiSystem.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPress.h"

#include <algorithm>
#include <array>
#include <type_traits>

namespace {
// Where an element is in the drawing order: its canvas, then its path of sibling indices below
// that canvas. Paths deeper than this many levels compare by their top part only.
constexpr int kMaxPath = 48;

struct DrawKey {
    int sortingOrder = 0;
    long long canvasSerial = 0;
    std::array<int, kMaxPath> path{};
    int depth = 0;
};

// True when `a` is drawn over `b`.
bool DrawnOver(const DrawKey& a, const DrawKey& b) {
    if (a.sortingOrder != b.sortingOrder) {
        return a.sortingOrder > b.sortingOrder;
    }
    if (a.canvasSerial != b.canvasSerial) {
        return a.canvasSerial > b.canvasSerial;
    }
    const int common = std::min(std::min(a.depth, b.depth), kMaxPath);
    for (int i = 0; i < common; ++i) {
        if (a.path[static_cast<size_t>(i)] != b.path[static_cast<size_t>(i)]) {
            return a.path[static_cast<size_t>(i)] > b.path[static_cast<size_t>(i)];
        }
    }
    return a.depth > b.depth;
}

bool CanvasAbove(const Canvas& a, const Canvas& b) {
    if (a.sortingOrder != b.sortingOrder) {
        return a.sortingOrder > b.sortingOrder;
    }
    return a.activationSerial() > b.activationSerial();
}

Canvas* NearestCanvas(const GameObject& g) {
    for (const Transform* t = &g.transform(); t != nullptr; t = t->parent()) {
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) {
            return c;
        }
    }
    return nullptr;
}

bool IsUnder(const GameObject& g, const GameObject& ancestor) {
    for (const Transform* t = &g.transform(); t != nullptr; t = t->parent()) {
        if (&t->gameObject() == &ancestor) {
            return true;
        }
    }
    return false;
}

// The key of a hit-testable element, or false when it is not on an active canvas (or not under
// the blocking canvas while one is up).
bool KeyOf(const GameObject& g, const Canvas* blocker, DrawKey& key) {
    Canvas* canvas = NearestCanvas(g);
    if (canvas == nullptr || !canvas->isActiveAndEnabled()) {
        return false;
    }
    if (blocker != nullptr && !IsUnder(g, blocker->gameObject())) {
        return false;
    }
    key.sortingOrder = canvas->sortingOrder;
    key.canvasSerial = canvas->activationSerial();
    const Transform* top = &canvas->transform();
    int depth = 0;
    for (const Transform* t = &g.transform(); t != top; t = t->parent()) {
        ++depth;
    }
    key.depth = depth;
    int level = depth - 1;
    for (const Transform* t = &g.transform(); t != top; t = t->parent(), --level) {
        if (level < kMaxPath) {
            key.path[static_cast<size_t>(level)] = t->GetSiblingIndex();
        }
    }
    return true;
}

// The button that handles a press on `g`: itself or its nearest parent with an active button.
Button* HandlerOf(const GameObject& g) {
    for (const Transform* t = &g.transform(); t != nullptr; t = t->parent()) {
        for (const auto& c : t->gameObject().components()) {
            if (auto* b = dynamic_cast<Button*>(c.get()); b != nullptr && b->isActiveAndEnabled()) {
                return b;
            }
        }
    }
    return nullptr;
}

template <typename T>
void AddUnique(std::vector<Ref<T>>& list, T& item) {
    for (const auto& r : list) {
        if (r.Get() == &item) {
            return;
        }
    }
    list.emplace_back(item);
}

template <typename T>
void RemoveItem(std::vector<Ref<T>>& list, const T& item) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&item](const Ref<T>& r) { return r.Get() == nullptr || r.Get() == &item; }),
               list.end());
}
}  // namespace

struct UiSystem::Impl {
    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<Button>> buttons;
    std::vector<Ref<Image>> targets;
    long long nextSerial = 1;
    Ref<Button> pressed;
    bool pressUnderOverlay = false;  // the press in progress began while an overlay was up
    bool pressOnUi = false;          // the press in progress began on a button or a panel
    bool uiHasPointer = false;       // the last press was the UI's and the pointer has not moved since
    Vector3 lastPointer{};

    template <typename T>
    void Consider(const std::vector<Ref<T>>& list, const Vector2& p, const Canvas* blocker, const GameObject*& best,
                  DrawKey& bestKey, DrawKey& scratch) const {
        for (const auto& ref : list) {
            const T* item = ref.Get();
            if (item == nullptr || !item->isActiveAndEnabled()) {
                continue;
            }
            if constexpr (std::is_same_v<T, Image>) {
                if (!item->raycastTarget) {
                    continue;
                }
            }
            const GameObject& g = item->gameObject();
            const RectTransform* rt = g.GetComponent<RectTransform>();
            if (rt == nullptr || !rt->ContainsCanvasPoint(p) || !KeyOf(g, blocker, scratch)) {
                continue;
            }
            if (best == nullptr || DrawnOver(scratch, bestKey)) {
                best = &g;
                bestKey = scratch;
            }
        }
    }

    // The topmost button or raycast target at `p`, or null.
    const GameObject* Top(const Vector2& p, const Canvas* blocker) const {
        const GameObject* best = nullptr;
        DrawKey bestKey;
        DrawKey scratch;
        Consider(buttons, p, blocker, best, bestKey, scratch);
        Consider(targets, p, blocker, best, bestKey, scratch);
        return best;
    }

    Button* Hit(const Vector2& p, const Canvas* blocker) const {
        const GameObject* best = Top(p, blocker);
        return best != nullptr ? HandlerOf(*best) : nullptr;
    }

    Canvas* TopBlocker() const {
        Canvas* top = nullptr;
        for (const auto& ref : canvases) {
            Canvas* c = ref.Get();
            if (c != nullptr && c->blocksGameInput && c->isActiveAndEnabled() && (top == nullptr || CanvasAbove(*c, *top))) {
                top = c;
            }
        }
        return top;
    }
};

UiSystem::UiSystem(Scene&) : pimpl(std::make_unique<Impl>()) {
    pimpl->canvases.reserve(16);
    pimpl->buttons.reserve(64);
    pimpl->targets.reserve(256);
}

UiSystem::~UiSystem() = default;

void UiSystem::AddCanvas(Canvas& canvas) {
    canvas.serial = pimpl->nextSerial++;
    AddUnique(pimpl->canvases, canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) { RemoveItem(pimpl->canvases, canvas); }
void UiSystem::AddButton(Button& button) { AddUnique(pimpl->buttons, button); }
void UiSystem::RemoveButton(Button& button) { RemoveItem(pimpl->buttons, button); }
void UiSystem::AddRaycastTarget(Image& image) { AddUnique(pimpl->targets, image); }
void UiSystem::RemoveRaycastTarget(Image& image) { RemoveItem(pimpl->targets, image); }

void UiSystem::CanvasesInDrawOrder(std::vector<Canvas*>& out) const {
    out.clear();
    for (const auto& ref : pimpl->canvases) {
        if (Canvas* c = ref.Get(); c != nullptr && c->isActiveAndEnabled()) {
            out.push_back(c);
        }
    }
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return CanvasAbove(*b, *a); });
}

Canvas* UiSystem::TopBlockingCanvas() const { return pimpl->TopBlocker(); }

Button* UiSystem::ButtonAt(const Vector2& canvasPoint) const {
    return pimpl->Hit(canvasPoint, pimpl->TopBlocker());
}

void UiSystem::ProcessPointer(InputState& input) {
    Impl& s = *pimpl;
    const Canvas* blocker = s.TopBlocker();
    const Vector2 point{input.pointerPosition.x, input.pointerPosition.y};

    if (input.pointerDown) {
        s.pressUnderOverlay = blocker != nullptr;
        if (Button* old = s.pressed.Get()) {
            old->pressed = false;
        }
        s.pressed.Reset();
        const GameObject* top = s.Top(point, blocker);
        s.pressOnUi = top != nullptr;
        s.uiHasPointer = s.pressOnUi || blocker != nullptr;
        Button* b = top != nullptr ? HandlerOf(*top) : nullptr;
        if (b != nullptr && b->interactable) {
            s.pressed = Ref<Button>(b);
            b->pressed = true;
        }
    }

    const bool pressGoing = input.pointerHeld || input.pointerUp;
    // A tap on a button or panel is the UI's: the game must not also swing, throw or drag.
    input.gameInputBlocked = blocker != nullptr || ((s.pressUnderOverlay || s.pressOnUi) && pressGoing);
    // After the UI's press the pointer rests on the button until it moves again (a mouse hovering
    // on); only then, or at a press on the game, does the game follow it again.
    if (!input.pointerDown && !input.pointerHeld && !(input.pointerPosition == s.lastPointer)) {
        s.uiHasPointer = false;
    }
    s.lastPointer = input.pointerPosition;
    if (!input.gameInputBlocked && !s.uiHasPointer) {
        input.gamePointerPosition = input.pointerPosition;
    }

    Button* b = s.pressed.Get();
    if (b != nullptr && input.pointerHeld) {
        const RectTransform* rt = b->GetComponent<RectTransform>();
        b->pressed = b->isActiveAndEnabled() && rt != nullptr && rt->ContainsCanvasPoint(point);
    }
    if (input.pointerUp || !pressGoing) {
        s.pressed.Reset();
        s.pressUnderOverlay = false;
        s.pressOnUi = false;
        if (b != nullptr) {
            b->pressed = false;
            // The release must land on the same button, with nothing that has come up since
            // (a panel, an overlay) in the way.
            if (input.pointerUp && b->isActiveAndEnabled() && b->interactable && s.Hit(point, blocker) == b) {
                UiPress::Emit();
                b->onClick.Invoke();
            }
        }
    }
}
