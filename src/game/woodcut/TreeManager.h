#pragma once

#include "core/events/IEventBase.h"
#include "core/events/IEventSubscriber.h"
#include "core/statemachine/StateMachine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/woodcut/FailTriggers.h"
#include "game/woodcut/HitParticle.h"

#include <memory>
#include <vector>

// The standing tree. Its object carries the trigger volume the cutter's axe swings into; a hit
// goes to TreeChopState. When the tree has fallen it switches to WoodsChopState. For the disk
// phase it also places the fail triggers beside each new chop trigger and plays the chips where
// a chop trigger is cut.
class TreeManager : public Component, public EventAggregation::IEventSubscriber {
public:
    void SubscribeToNecessaryEvents() override;
    void OnEnable() override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    const std::vector<Ref<GameObject>>& FirstStepTreeParts() const { return firstStepTreeParts; }
    const Ref<Rigidbody>& TreeRB() const { return treeRB; }
    // Empty before the first frame.
    StateMachine::StateMachine<TreeManager>* Machine() const { return stateMachine.get(); }

    // Set in the scene: the parts knocked off in order (five are expected), the fail triggers,
    // the chips, and the tree's body (kinematic while it stands).
    std::vector<Ref<GameObject>> firstStepTreeParts;
    FailTriggers failTriggers;
    HitParticle hitParticle;
    Ref<Rigidbody> treeRB;

private:
    void SetUpFailTriggers(EventAggregation::IEventBase* eventBase);
    void SpawnHitParticle(EventAggregation::IEventBase* eventBase);

    std::unique_ptr<StateMachine::StateMachine<TreeManager>> stateMachine;
};
