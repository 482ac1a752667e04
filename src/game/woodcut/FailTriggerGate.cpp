#include "game/woodcut/FailTriggerGate.h"

#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "engine/physics/Collider.h"
#include "game/woodcut/GameConstants.h"
#include "game/woodcut/PlayerAxe.h"

#include <algorithm>

using EventAggregation::EventAggregator;
namespace Hashes = GameConstants::WoodCut::AnimatorHashes;

namespace {
// How far the blade's bottom must be above the triggers' top before they open again: enough
// that the next physics step cannot carry it back in before the physics sees them.
constexpr float ClearMargin = 0.02f;
}  // namespace

void FailTriggerGate::SubscribeToNecessaryEvents() {
    EventAggregator::Subscribe<OnChopTriggered>(this, [this](EventAggregation::IEventBase*) { Close(); });
}

void FailTriggerGate::OnEnable() { SubscribeToNecessaryEvents(); }

void FailTriggerGate::FixedUpdate() {
    if (!open && BladeIsClear()) {
        open = true;
        SetTriggersEnabled(true);
    }
}

void FailTriggerGate::Close() {
    open = false;
    SetTriggersEnabled(false);
}

void FailTriggerGate::SetTriggersEnabled(bool value) {
    for (const Ref<Collider>& trigger : failTriggers) {
        if (trigger) {
            trigger->SetEnabled(value);
        }
    }
}

bool FailTriggerGate::BladeIsClear() const {
    if (!blade) {
        return true;
    }
    if (axe && axe->axeAnimator && axe->CurrentState() == Hashes::AxeGetWoodAway) {
        return false;
    }
    float top = -1e30f;
    for (const Ref<Collider>& trigger : failTriggers) {
        if (trigger) {
            top = std::max(top, trigger->bounds().max().y);
        }
    }
    return blade->bounds().min().y > top + ClearMargin;
}
