#include "bots/SteadyTap.h"
#include "bots/GenericBot.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <optional>
#include <string>

namespace {

// The start caption lasts 1.5 s; past this the level is surely in play.
constexpr double CaptionWaitSeconds = 2.0;

class GenericBot : public Bot {
public:
    void Play(Scene& scene, double now, InputState& input) override {
        if (pointerHeld) {
            // The press went down last frame; release it now, so the button sees a whole click.
            input.PointerUp();
            pointerHeld = false;
            return;
        }
        if (keyHeld) {
            input.KeyUp(KeyCode::A);
            keyHeld = false;
            return;
        }
        // A full-screen overlay (an advertisement) takes every tap: leave it to whoever closes it.
        if (scene.ui().TopBlockingCanvas() != nullptr) {
            return;
        }
        if (scene.name() == "Menu") {
            TapWhenSteady(scene, "WoodCut", input);
            return;
        }
        // A level that has ended (by the game's own rules or by the key) shows its panel: go on
        // to the next level, or restart a lost one.
        if (TapWhenSteady(scene, "NextButton", input) || TapWhenSteady(scene, "RestartButton", input)) {
            return;
        }
        if (!pressedWin && now - loadedAt >= CaptionWaitSeconds) {
            input.KeyDown(KeyCode::A);
            keyHeld = true;
            pressedWin = true;
        }
    }

private:
    void StartScene(Scene& /*scene*/, double now) override {
        loadedAt = now;
        pressedWin = false;
        tap.Reset();
    }

    // Taps the centre of the named active button once it has stopped sliding and is on screen.
    // False when no such button is shown.
    bool TapWhenSteady(Scene& scene, const std::string& buttonName, InputState& input) {
        const SteadyTap::Look look = tap.TryShown(scene, buttonName, input);
        if (look == SteadyTap::Look::Pressed) {
            pointerHeld = true;
        }
        return look != SteadyTap::Look::NotShown;
    }

    double loadedAt = 0.0;
    bool pressedWin = false;
    bool keyHeld = false;
    bool pointerHeld = false;
    SteadyTap tap;
};

}  // namespace

std::unique_ptr<Bot> MakeGenericBot() { return std::make_unique<GenericBot>(); }
