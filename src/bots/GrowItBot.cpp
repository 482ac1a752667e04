#include "bots/SteadyTap.h"
#include "bots/GrowItBot.h"

#include "bots/AdCloser.h"
#include "game/growit/DragController.h"
#include "game/growit/VegetableDetector.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/shape/MeshShape.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace {

// The start caption lasts 1.5 s, and the vegetables drop onto their ridges meanwhile.
constexpr double CaptionWaitSeconds = 2.0;
// Furthest the finger travels in one frame, in screen pixels.
constexpr float MaxPointerStep = 45.0f;
// Close enough to the basket's middle to let go, in world units (the basket is 1.8 across).
constexpr float ReleaseDistance = 0.3f;
// A vegetable that has not come along after this many frames was not picked up.
constexpr int PickUpFrames = 12;
constexpr double AttemptSeconds = 6.0;
// Time for a let-go vegetable to land and the baskets to do their work.
constexpr double SettleSeconds = 0.6;
// How far in front of the baskets the vegetable lines up with its basket before going in, so it
// passes no basket of another kind.
constexpr float ApproachDepth = 2.2f;
// The height a dragged vegetable is carried at (what the player sees it do).
constexpr float CarryHeight = 0.5f;

bool SameColour(const Color& a, const Color& b) {
    return std::fabs(a.r - b.r) < 0.01f && std::fabs(a.g - b.g) < 0.01f && std::fabs(a.b - b.b) < 0.01f;
}

float FlatDistance(const Vector3& a, const Vector3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

class GrowItBot : public Bot {
public:
    void Play(Scene& scene, double now, InputState& input) override {
        if (tapHeld) {
            // The tap went down last frame; lift it now so the button sees a whole click.
            input.PointerUp();
            tapHeld = false;
            return;
        }
        // Advertisements and the consent question come first, as they would for a player. The
        // closer lets go of a held press before it taps, so a drag under way ends there.
        if (adCloser.Think(engine(), input)) {
            if (phase == Phase::Dragging) {
                if (input.pointerHeld) {
                    input.PointerUp();
                }
                Abandon(now);
            }
            return;
        }
        if (phase != Phase::Dragging && TapWhenSteady(scene, "NextButton", input)) {
            return;
        }
        if (now - loadedAt < CaptionWaitSeconds) {
            return;
        }
        if (!camera) {
            // The screen the player looks at stays the same for the whole scene.
            camera = Camera::main();
        }
        if (!camera) {
            return;
        }
        switch (phase) {
            case Phase::Choosing:
                Choose(scene, *camera.Get(), input, now);
                break;
            case Phase::Dragging:
                Drag(*camera.Get(), input, now);
                break;
            case Phase::Settling:
                if (now >= settleUntil) {
                    phase = Phase::Choosing;
                }
                break;
        }
    }

private:
    enum class Phase { Choosing, Dragging, Settling };

    void StartScene(Scene& /*scene*/, double now) override {
        loadedAt = now;
        phase = Phase::Choosing;
        vegetable.Reset();
        basket.Reset();
        tap.Reset();
        lastTried.Reset();
        camera.Reset();
    }

    // The basket wearing the vegetable's colour, or null.
    static GameObject* BasketFor(Scene& scene, const GameObject& veg) {
        const MeshShape* look = veg.GetComponent<MeshShape>();
        if (look == nullptr) {
            return nullptr;
        }
        for (VegetableDetector* detector : scene.FindObjectsOfType<VegetableDetector>()) {
            const MeshShape* basketLook = detector->GetComponent<MeshShape>();
            if (basketLook != nullptr && SameColour(basketLook->color, look->color)) {
                return &detector->gameObject();
            }
        }
        return nullptr;
    }

    static bool OnScreen(const Vector3& screen) {
        return screen.z > 0.0f && screen.x >= 0.0f && screen.x <= static_cast<float>(Screen::width()) &&
               screen.y >= 0.0f && screen.y <= static_cast<float>(Screen::height());
    }

    // Picks the vegetable nearest to its basket, preferring another one than the last failure,
    // and presses on it.
    void Choose(Scene& scene, const Camera& camera, InputState& input, double now) {
        GameObject* best = nullptr;
        GameObject* bestBasket = nullptr;
        float bestScore = 0.0f;
        for (DragController* drag : scene.FindObjectsOfType<DragController>()) {
            GameObject& veg = drag->gameObject();
            GameObject* target = BasketFor(scene, veg);
            const Vector3 screen = camera.WorldToScreenPoint(veg.transform().position());
            if (target == nullptr || !OnScreen(screen)) {
                continue;
            }
            float score = FlatDistance(veg.transform().position(), target->transform().position());
            if (lastTried == &veg) {
                score += 100.0f;
            }
            if (best == nullptr || score < bestScore) {
                best = &veg;
                bestBasket = target;
                bestScore = score;
            }
        }
        if (best == nullptr) {
            return;
        }
        vegetable = best;
        basket = bestBasket;
        const Vector3 screen = camera.WorldToScreenPoint(best->transform().position());
        pointer = {screen.x, screen.y};
        input.PointerDown(pointer.x, pointer.y);
        phase = Phase::Dragging;
        dragStartedAt = now;
        dragFrames = 0;
        startPosition = best->transform().position();
    }

    void Drag(const Camera& camera, InputState& input, double now) {
        GameObject* veg = vegetable.Get();
        GameObject* target = basket.Get();
        ++dragFrames;
        const bool swallowed = veg == nullptr || !veg->activeInHierarchy();
        const bool timedOut = now - dragStartedAt > AttemptSeconds;
        const bool notPicked = !swallowed && dragFrames == PickUpFrames &&
                               FlatDistance(veg->transform().position(), startPosition) < 0.05f;
        if (swallowed || target == nullptr || timedOut || notPicked) {
            if (!swallowed) {
                lastTried = veg;
            }
            LetGo(input, now);
            return;
        }
        const Vector3 at = veg->transform().position();
        const Vector3 goal = target->transform().position();
        if (FlatDistance(at, goal) < ReleaseDistance) {
            lastTried.Reset();
            LetGo(input, now);
            return;
        }
        // Line up in front of the basket first, then go straight in.
        Vector3 aim{goal.x, CarryHeight, goal.z};
        if (at.z < goal.z - ApproachDepth * 0.5f && std::fabs(at.x - goal.x) > ReleaseDistance) {
            aim.z = goal.z - ApproachDepth;
        }
        const Vector3 atScreen = camera.WorldToScreenPoint({at.x, CarryHeight, at.z});
        const Vector3 aimScreen = camera.WorldToScreenPoint(aim);
        float dx = aimScreen.x - atScreen.x;
        float dy = aimScreen.y - atScreen.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        if (length > MaxPointerStep) {
            dx *= MaxPointerStep / length;
            dy *= MaxPointerStep / length;
        }
        pointer.x = std::clamp(pointer.x + dx, 0.0f, static_cast<float>(Screen::width()));
        pointer.y = std::clamp(pointer.y + dy, 0.0f, static_cast<float>(Screen::height()));
        input.PointerMove(pointer.x, pointer.y);
    }

    void LetGo(InputState& input, double now) {
        input.PointerUp();
        Abandon(now);
    }

    void Abandon(double now) {
        phase = Phase::Settling;
        settleUntil = now + SettleSeconds;
        vegetable.Reset();
        basket.Reset();
    }

    // Taps the centre of the named active button once it has stopped sliding and is on screen.
    // False when no such button is shown.
    bool TapWhenSteady(Scene& scene, const std::string& buttonName, InputState& input) {
        const SteadyTap::Look look = tap.TryShown(scene, buttonName, input);
        if (look == SteadyTap::Look::Pressed) {
            tapHeld = true;
        }
        return look != SteadyTap::Look::NotShown;
    }

    AdCloser adCloser;
    Ref<Camera> camera;
    double loadedAt = 0.0;
    Phase phase = Phase::Choosing;
    Ref<GameObject> vegetable;
    Ref<GameObject> basket;
    Ref<GameObject> lastTried;  // the last vegetable that did not come along
    Vector2 pointer;
    Vector3 startPosition;
    double dragStartedAt = 0.0;
    int dragFrames = 0;
    double settleUntil = 0.0;
    bool tapHeld = false;
    SteadyTap tap;
};

}  // namespace

std::unique_ptr<Bot> MakeGrowItBot() { return std::make_unique<GrowItBot>(); }
