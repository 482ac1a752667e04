/*
 * Runs the change of panels as one timed sequence, started by the tree's fall: shrink, wait for
 * the move, grow, show the caption, wait, hide it. Cut and finish events can arrive at any point
 * in it and take the caption away early.
 */
#include "game/woodcut/DiskPhaseArrival.h"

#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "engine/animation/Tween.h"
#include "engine/ui/RectTransform.h"

using EventAggregation::EventAggregator;

namespace {
constexpr float ShrinkSeconds = 0.2f;
constexpr float GrowSeconds = 0.35f;
}  // namespace

void DiskPhaseArrival::SubscribeToNecessaryEvents() {
    EventAggregator::Subscribe<OnTreeIsChopped>(this, &DiskPhaseArrival::TreeIsChopped);
    EventAggregator::Subscribe<OnChopTriggered>(this, [this](EventAggregation::IEventBase*) {
        // Remembered because a cut can come while Arrive() still waits for the move; hiding alone
        // would not stop the caption from appearing afterwards.
        cut = true;
        HideCaption();
    });
    EventAggregator::Subscribe<OnFinish>(this, &DiskPhaseArrival::HideCaption);
}

void DiskPhaseArrival::OnEnable() { SubscribeToNecessaryEvents(); }

void DiskPhaseArrival::TreeIsChopped() {
    for (const Ref<RectTransform>& rect : hiddenWhileMoving) {
        if (rect) {
            Tweens::Scale(rect->transform(), 0.0f, ShrinkSeconds);
        }
    }
    StartRoutine(Arrive());
}

Routine DiskPhaseArrival::Arrive() {
    // Keep this wait longer than ShrinkSeconds, or a rectangle in both lists would be shrinking
    // and growing at once.
    co_await WaitForSeconds{moveSeconds};
    for (const Ref<RectTransform>& rect : shownAfterMove) {
        if (rect) {
            Tweens::Scale(rect->transform(), 1.0f, GrowSeconds).SetEase(Ease::OutBack);
        }
    }
    if (cut) {
        co_return;
    }
    if (caption) {
        caption->SetActive(true);
    }
    co_await WaitForSeconds{captionSeconds};
    HideCaption();
}

void DiskPhaseArrival::HideCaption() {
    if (caption) {
        caption->SetActive(false);
    }
}
