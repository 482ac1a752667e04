/*
 * Builds the advertisement's canvas in code and runs it from opening to close. Open fills a prefab
 * and instantiates it; OnEnable pauses audio, holds the engine and registers a tick and a back-key
 * handler, and OnDisable gives these back. The tick counts down on the real clock and then reveals
 * the close button, whose listener calls Close to report the ad closed and destroy the object.
 */
#include "engine/ads/AdPanel.h"

#include "engine/ads/AdNetwork.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/audio/Audio.h"
#include "engine/host/BackKey.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SortingOrders.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"

#include <cmath>

namespace {
const Color Backdrop{0.02f, 0.02f, 0.05f, 0.96f};
const Color Creative{0.98f, 0.75f, 0.2f, 1.0f};
const Color CloseGrey{0.85f, 0.85f, 0.85f, 1.0f};
const Vector2 Centre{0.5f, 0.5f};
const Vector2 TopCentre{0.5f, 1.0f};
const Vector2 TopRight{1.0f, 1.0f};


// Rounds up, so 1.2 seconds left reads "Close in 2" and the text does not reach 0 while time
// remains.
std::string CountdownText(double remaining) {
    return "Close in " + std::to_string(static_cast<int>(std::ceil(remaining)));
}
}  // namespace

AdPanel& AdPanel::Open(Scene& scene, const std::shared_ptr<InterstitialAd>& shownAd, float closeDelaySeconds) {
    AdPanel* made = nullptr;
    const std::string unit = shownAd ? shownAd->AdUnitId() : std::string();
    // The builder captures locals by reference and sets `made`, so it has to run inside the
    // Instantiate call below; the return dereferences `made` without a check.
    const Prefab prefab{ObjectName, [&](GameObject& root) {
        root.layer = 5;
        root.AddComponent<RectTransform>().SetStretched(0.0f, 0.0f, 0.0f, 0.0f);
        Canvas& canvas = root.AddComponent<Canvas>();
        canvas.sortingOrder = SortingOrders::Advertisement;
        canvas.blocksGameInput = true;
        // Full screen and a raycast target: nothing drawn beneath can be pressed.
        root.AddComponent<Image>().color = Backdrop;
        Transform& top = root.transform();

        Ui::CreateLabel(scene, top, "AdLabel", "Advertisement", TopCentre, {0.0f, -60.0f}, {600.0f, 80.0f}, 44.0f);
        GameObject& creative = Ui::CreateAnchored(scene, "AdCreative", top, Centre, {0.0f, 0.0f}, {900.0f, 1300.0f});
        creative.AddComponent<Image>().color = Creative;
        Ui::CreateLabel(scene, creative.transform(), "AdHeadline", "Homestead Arcade", Centre, {0.0f, 200.0f},
                 {860.0f, 160.0f}, 96.0f)
            .color = Color::black();
        Ui::CreateLabel(scene, creative.transform(), "AdUnit", unit, Centre, {0.0f, -500.0f}, {860.0f, 60.0f}, 28.0f).color =
            Color::black();
        Text& counter = Ui::CreateLabel(scene, top, "AdCountdown", CountdownText(closeDelaySeconds), TopRight,
                                 {-40.0f, -50.0f}, {300.0f, 90.0f}, 40.0f);

        GameObject& close = Ui::CreateAnchored(scene, CloseButtonName, top, TopRight, {-40.0f, -40.0f}, {140.0f, 140.0f});
        Image& closeImage = close.AddComponent<Image>();
        closeImage.color = CloseGrey;
        Button& button = close.AddComponent<Button>();
        button.targetGraphic = closeImage;
        Ui::CreateLabel(scene, close.transform(), "Label", "X", Centre, {0.0f, 0.0f}, {140.0f, 140.0f}, 80.0f).color =
            Color::black();
        // Hidden until the delay is used up. Tick takes an active button as the sign that its work
        // is done.
        close.SetActive(false);

        AdPanel& panel = root.AddComponent<AdPanel>();
        panel.ad = shownAd;
        panel.shownAt = Time::realtimeAsDouble();
        panel.closeDelay = closeDelaySeconds;
        panel.closeButton = close;
        panel.countdown = counter;
        // A Ref instead of a pointer: a press that arrives after the panel is gone tests false and
        // does nothing.
        const Ref<AdPanel> self = panel;
        button.AddListener([self] {
            if (self) {
                self->Close();
            }
        });
        made = &panel;
    }};
    scene.Instantiate(prefab);
    return *made;
}

void AdPanel::Tick() {
    if (closed || !closeButton || closeButton->activeSelf()) {
        return;
    }
    // Real time, because game time stands still under the hold. With a delay of 2 and 0.5 seconds
    // gone, 1.5 remain and the label reads "Close in 2".
    const double remaining = static_cast<double>(closeDelay) - (Time::realtimeAsDouble() - shownAt);
    if (remaining > 0.0) {
        if (countdown) {
            countdown->text = CountdownText(remaining);
        }
        return;
    }
    if (countdown) {
        countdown->text.clear();
    }
    closeButton->SetActive(true);
}

void AdPanel::OnEnable() {
    // The game's music and effects hold still while the advertisement is up.
    Audio::Pause();
    const Ref<AdPanel> self = *this;
    // Tick is reached through the hook added here, so without a current engine the countdown does
    // not move.
    if (Engine::HasCurrent()) {
        Engine& engine = Engine::Current();
        hold = engine.Hold();
        tickHook = engine.AddHoldTick([self] {
            if (self) {
                self->Tick();
            }
        });
    }
    backHandler = BackKey::Add([self] {
        if (!self || self->closed || !self->closeButtonShown()) {
            return true;  // the ad is up: Escape must not slip past it to the game
        }
        const RectTransform* rect = self->closeButton->GetComponent<RectTransform>();
        InputState* input = InputDetail::Current();
        if (rect == nullptr || input == nullptr) {
            return true;
        }
        // Through the input, not a direct Close(): the next frames see a tap on the button, so a
        // recorded session replays the same close.
        const Vector2 centre = rect->GetCanvasRect().center();
        // A pointer already down is released first, so the press on the button starts as a new one
        // and does not continue the player's drag.
        if (input->pointerHeld) {
            input->PointerUp();
        }
        input->PointerDown(centre.x, centre.y);
        input->PointerUp();
        return true;
    });
}

void AdPanel::OnDisable() {
    Audio::Resume();
    if (Engine::HasCurrent()) {
        Engine& engine = Engine::Current();
        engine.ReleaseHold(hold);
        engine.RemoveHoldTick(tickHook);
    }
    // The ids are forgotten even when there is no engine left to give them back to; the next
    // OnEnable obtains new ones.
    hold = tickHook = 0;
    BackKey::Remove(backHandler);
    backHandler = 0;
}

void AdPanel::Close() {
    if (closed) {
        return;
    }
    // Set before the report, so a second press or a handler that comes back here returns at once
    // and the close is reported a single time.
    closed = true;
    // The panel holds the ad weakly, so the pointer passed on may already have expired if the game
    // dropped the ad.
    AdNetwork::ReportClosed(ad);
    scene().Destroy(gameObject());
}

// Looks at the whole hierarchy, unlike Tick: an active button under an inactive panel does not
// count as shown.
bool AdPanel::closeButtonShown() const { return closeButton && closeButton->activeInHierarchy(); }
