#pragma once

#include "core/events/IEventSubscriber.h"
#include "core/services/ServiceRequester.h"
#include "engine/animation/Animator.h"
#include "engine/routines/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class AttackBar;

// The disk-phase axe. Once the tree is down it slides sideways with the attack bar (now rolling
// at half speed) and strikes on a tap; after each finished disk it sweeps the pieces away, rests,
// and comes back a little lower for the next, thinner disk.
class PlayerAxe : public Component,
                  public ServiceRequester,
                  public EventAggregation::IEventSubscriber {
public:
    void CacheNecessaryService() override;
    void SubscribeToNecessaryEvents() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    // On OnDiskChopFinished: sweep, then rest before following the bar again.
    void GetWoodsAway();
    // Switches the axe's animator at once to the state with that hash (layer 0).
    void PlayAnimation(int hash);
    // The short-name hash of the state the axe's animator plays now (layer 0).
    int CurrentState() const;

    bool TreeIsChopped() const { return treeIsChopped; }
    // True for the first touch of the wood since the last swing began, false after it.
    bool FirstWoodOfSwing();
    // Where the axe is heading; its x follows the bar.
    Vector3 TargetPosition() const { return position; }

    // Set in the scene: the animator with "Attack", "Fail" and "GetWoodsAway", the scale of the
    // sideways movement, and the axe model that appears when the disk phase starts.
    Ref<Animator> axeAnimator;
    float bound = 0.0f;
    Ref<GameObject> axe;

private:
    // The bar value the axe follows, brought back to the range of a power-40 bar.
    int TrunkValue() const;
    void StartChopDisks();
    void Attack();
    Routine MoveAxe();
    Routine StartDelayerAttack(float delay);
    Routine WoodsAway();

    bool treeIsChopped = false;
    bool struckWood = true;  // no swing yet
    Vector3 position;
    Ref<AttackBar> attackBar;
};
