/*
 * Connects the tree's object to the state machine and to the chopping events. Start enters
 * TreeChopState, axe contacts are passed to that state, and its OnTreeIsChopped event comes back
 * here to switch to WoodsChopState. The other two events carry a chop trigger's collider, whose
 * position places the fail triggers or the chips.
 */
#include "game/woodcut/TreeManager.h"

#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "engine/physics/Collider.h"
#include "game/woodcut/GameConstants.h"
#include "game/woodcut/TreeChopState.h"
#include "game/woodcut/WoodsChopState.h"

using EventAggregation::EventAggregator;
using EventAggregation::IEventBase;
namespace Keys = GameConstants::WoodCut::Constants;

void TreeManager::SubscribeToNecessaryEvents() {
    EventAggregator::Subscribe<OnTreeIsChopped>(this, [this] {
        // The event can arrive before Start has built the machine; it is then ignored.
        if (stateMachine) {
            stateMachine->ChangeState(WoodsChopState::Instance());
        }
    });
    EventAggregator::Subscribe<OnNextChopTriggerActivated>(this, &TreeManager::SetUpFailTriggers);
    EventAggregator::Subscribe<OnChopTriggered>(this, &TreeManager::SpawnHitParticle);
}

void TreeManager::OnEnable() { SubscribeToNecessaryEvents(); }

void TreeManager::Start() {
    stateMachine = std::make_unique<StateMachine::StateMachine<TreeManager>>(*this);
    stateMachine->ChangeState(TreeChopState::Instance());
    hitParticle.SetColor();
}

void TreeManager::OnTriggerEnter(Collider& other) {
    // Whatever state the tree is in: after the fall its trigger is off, so no hit comes.
    if (other.gameObject().CompareTag(Keys::TagAxe)) {
        TreeChopState::Instance().OnAxeTriggered(*this);
    }
}

void TreeManager::SetUpFailTriggers(IEventBase* eventBase) {
    // The cast holds because this handler is subscribed to OnNextChopTriggerActivated alone.
    const auto* activated = static_cast<OnNextChopTriggerActivated*>(eventBase);
    const Vector3 p = activated->collider->transform().position();
    // With the chop trigger at x = 2 and an offset of 0.5, the fail triggers land at 1.5 and 2.5.
    const Vector3 side = Vector3::right() * failTriggers.offsetFromChopTrigger;
    failTriggers.leftTrigger->transform().SetPosition(p - side);
    failTriggers.rightTrigger->transform().SetPosition(p + side);
}

void TreeManager::SpawnHitParticle(IEventBase* eventBase) {
    const auto* triggered = static_cast<OnChopTriggered*>(eventBase);
    hitParticle.Play(triggered->collider->transform().position());
}
