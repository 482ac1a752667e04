/*
 * Hides the listed objects at the start and brings them back in two steps after the tree falls:
 * the pictures drop into place, then the rest appear once the drop time is over. The shown flag
 * makes the reveal happen once.
 */
#include "game/woodcut/LogReveal.h"

#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Transform.h"

using EventAggregation::EventAggregator;

void LogReveal::SubscribeToNecessaryEvents() {
    EventAggregator::Subscribe<OnTreeIsChopped>(this, &LogReveal::TreeIsChopped);
}

void LogReveal::OnEnable() { SubscribeToNecessaryEvents(); }

void LogReveal::Start() {
    // Without this check, a reveal that came before Start() would be hidden again.
    if (shown) {
        return;
    }
    for (const auto* list : {&pictures, &afterDrop}) {
        for (const Ref<GameObject>& picture : *list) {
            if (picture) {
                picture->SetActive(false);
            }
        }
    }
}

void LogReveal::TreeIsChopped() { StartRoutine(ShowLater()); }

Routine LogReveal::ShowLater() {
    co_await WaitForSeconds{delay};
    Show();
}

void LogReveal::Show() {
    if (shown) {
        return;
    }
    shown = true;
    for (const Ref<GameObject>& picture : pictures) {
        if (!picture) {
            continue;
        }
        Transform& t = picture->transform();
        // The resting place is read before the picture is moved, since the tween must end there;
        // moving it before activation keeps it from being seen at rest first.
        const Vector3 place = t.localPosition();
        t.SetLocalPosition(place + Vector3::up() * dropHeight);
        picture->SetActive(true);
        Tweens::LocalMove(t, place, dropSeconds);
    }
    StartRoutine(ShowAfterDrop());
}

Routine LogReveal::ShowAfterDrop() {
    co_await WaitForSeconds{dropSeconds};
    for (const Ref<GameObject>& shownNow : afterDrop) {
        if (shownNow) {
            shownNow->SetActive(true);
        }
    }
}
