#include "bots/SteadyTap.h"
#include "bots/WoodCutBot.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/woodcut/AxeTriggerController.h"
#include "game/woodcut/DotLine.h"
#include "game/woodcut/PlayerAxe.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The start caption lasts 1.5 s; taps before play starts would do nothing anyway.
constexpr double CaptionWaitSeconds = 1.8;
// A tap here hits no button: the world above the upgrade panel, under the health bar.
constexpr float TapX = 540.0f;
constexpr float TapY = 1300.0f;
// Tree phase: a tap is worth it once the shown damage is within this share of the maximum.
constexpr float GoodDamageShare = 0.85f;
// Disk phase: the strike takes a second and a tap restarts it, so wait it out.
constexpr double StrikeSeconds = 1.15;
// How far (world units, sideways) the blade may be from the guide line when the tap lands: the
// blade meets the cut within 0.17 of its middle and a fail trigger from 0.16 on.
constexpr float AimTolerance = 0.13f;
// At 60 frames a second and 50 physics steps, every sixth frame has no step.
constexpr int DefaultStepPeriod = 6;
constexpr int MinMovingRun = 2;
constexpr int MaxMovingRun = 30;

std::optional<int> ShownNumber(const Ref<Text>& label) {
    if (!label || !label->gameObject().activeInHierarchy()) {
        return std::nullopt;
    }
    const std::string shown = label->PlainText();
    int value = 0;
    const auto result = std::from_chars(shown.data(), shown.data() + shown.size(), value);
    if (result.ec != std::errc() || result.ptr == shown.data()) {
        return std::nullopt;
    }
    return value;
}

// The first object of that name, shown or not.
GameObject* FindAnyNamed(const Scene& scene, std::string_view name) {
    for (Transform* t : scene.FindObjectsOfType<Transform>(true)) {
        if (t->gameObject().name == name) {
            return &t->gameObject();
        }
    }
    return nullptr;
}

bool AnyDotShown(const DotLine& line) {
    if (!line.gameObject().activeInHierarchy()) {
        return false;
    }
    for (const Ref<GameObject>& dot : line.dots) {
        if (dot && dot->activeInHierarchy()) {
            return true;
        }
    }
    return false;
}

class WoodCutBot : public Bot {
public:
    void Play(Scene& scene, double now, InputState& input) override {
        if (!seen.nextButton) {
            Look(scene);
        }
        if (pointerHeld) {
            // Pressed last frame: release now, so the press and the release fall on two frames.
            input.PointerUp();
            pointerHeld = false;
            return;
        }
        if (TapWhenSteady(input)) {
            return;
        }
        if (now - loadedAt < CaptionWaitSeconds) {
            return;
        }
        if (seen.axe && seen.axe->axe && seen.axe->axe->activeInHierarchy()) {
            PlayDisks(now, input);
        } else {
            PlayTree(input);
        }
    }

private:
    void StartScene(Scene& /*scene*/, double now) override {
        loadedAt = now;
        lastStrike = -100.0;
        lastBladeX.reset();
        lastStep = 0.0f;
        movingRun = 0;
        stillRun = 0;
        stepPeriod = DefaultStepPeriod;
        tap.Reset();
        seen = {};
    }

    // What the bot watches, found once per scene: the labels of the bar, the disk-phase axe and
    // its blade, the guide line, the win panel's next button.
    void Look(const Scene& scene) {
        const auto label = [&scene](std::string_view name) -> Ref<Text> {
            GameObject* g = FindAnyNamed(scene, name);
            return g ? g->GetComponent<Text>() : nullptr;
        };
        seen.damage = label("CurrentDamage");
        seen.maximum = label("MaxDamage");
        seen.axe = scene.FindObjectOfType<PlayerAxe>(true);
        seen.blade = scene.FindObjectOfType<AxeTriggerController>(true);
        seen.line = scene.FindObjectOfType<DotLine>(true);
        GameObject* next = FindAnyNamed(scene, "NextButton");
        seen.nextButton = next ? next->GetComponent<RectTransform>() : nullptr;
    }

    void Tap(InputState& input) {
        input.PointerDown(TapX, TapY);
        pointerHeld = true;
    }

    void PlayTree(InputState& input) {
        const std::optional<int> damage = ShownNumber(seen.damage);
        const std::optional<int> maximum = ShownNumber(seen.maximum);
        if (!damage || !maximum || *maximum <= 0) {
            return;
        }
        if (static_cast<float>(*damage) >= GoodDamageShare * static_cast<float>(*maximum)) {
            Tap(input);
        }
    }

    void PlayDisks(double now, InputState& input) {
        const AxeTriggerController* blade = seen.blade.Get();
        const DotLine* line = seen.line.Get();
        if (blade == nullptr || line == nullptr || !blade->gameObject().activeInHierarchy()) {
            return;
        }
        const float bladeX = blade->transform().position().x;
        WatchBlade(bladeX);
        // A blade at rest (striking, or pausing after a disk) is not following the bar; one still
        // frame amid the movement is only a frame without a physics step.
        const bool following = lastStep != 0.0f && stillRun <= 1;
        if (now - lastStrike < StrikeSeconds || !AnyDotShown(*line) || !following) {
            return;
        }
        // The tap is read after this frame's physics, which moves the blade once more, except on
        // the frames that have no physics step: aim where the blade will be then.
        const bool stepComing = movingRun + 1 != stepPeriod;
        const float expected = bladeX + (stepComing ? lastStep : 0.0f);
        if (std::fabs(expected - line->transform().position().x) <= AimTolerance) {
            Tap(input);
            lastStrike = now;
        }
    }

    // Follows the blade from frame to frame: how far its last move took it, and the rhythm of
    // the frames in which it stands still (those without a physics step).
    void WatchBlade(float bladeX) {
        const float moved = lastBladeX ? bladeX - *lastBladeX : 0.0f;
        lastBladeX = bladeX;
        if (moved != 0.0f) {
            lastStep = moved;
            ++movingRun;
            stillRun = 0;
            return;
        }
        // A single still frame amid the movement marks the period; a long stop (a strike, a
        // pause) says nothing about it.
        if (movingRun >= MinMovingRun && movingRun <= MaxMovingRun) {
            stepPeriod = movingRun + 1;
        }
        movingRun = 0;
        ++stillRun;
    }

    // Taps the centre of the next button once it is shown, has stopped sliding and is on screen.
    bool TapWhenSteady(InputState& input) {
        const SteadyTap::Look look = tap.TryShown(seen.nextButton.Get(), input);
        if (look == SteadyTap::Look::Pressed) {
            pointerHeld = true;
        }
        return look != SteadyTap::Look::NotShown;
    }

    struct Seen {
        Ref<Text> damage;
        Ref<Text> maximum;
        Ref<PlayerAxe> axe;
        Ref<AxeTriggerController> blade;
        Ref<DotLine> line;
        Ref<RectTransform> nextButton;
    };

    Seen seen;
    double loadedAt = 0.0;
    double lastStrike = -100.0;
    bool pointerHeld = false;
    std::optional<float> lastBladeX;
    float lastStep = 0.0f;
    int movingRun = 0;
    int stillRun = 0;
    int stepPeriod = DefaultStepPeriod;
    SteadyTap tap;
};

}  // namespace

std::unique_ptr<Bot> MakeWoodCutBot() { return std::make_unique<WoodCutBot>(); }
