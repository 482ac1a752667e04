#pragma once

#include "core/pool/ObjectPool.h"
#include "core/services/ServiceRequester.h"
#include "core/statemachine/State.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"
#include "game/woodcut/AttackBar.h"
#include "game/woodcut/PlayerCutter.h"
#include "game/woodcut/TreeHealthIndicator.h"

class TreeManager;

// The standing tree's state: draws its hit points, takes the attack bar's damage at every hit,
// shows the pop-up, shakes the camera, knocks off parts and fells the tree at 0. One instance
// serves the whole program, so it fetches the scene's services again at each entry.
class TreeChopState : public StateMachine::State<TreeManager>, public ServiceRequester {
public:
    static TreeChopState& Instance();

    void EnterState(TreeManager& owner) override;
    void ExitState(TreeManager& owner) override;
    void UpdateState(TreeManager& owner) override;
    void CacheNecessaryService() override;

    // A swing of the cutter reached the tree.
    void OnAxeTriggered(TreeManager& owner);

    // Steps 2 to 5 of the start of a tree: the hit points and the health display.
    void SetUpHitPoints(float hp);

    float currentHp = 0.0f;
    float maxHp = 0.0f;
    float onePercent = 0.0f;
    float onePartHp = 0.0f;
    int lastDamage = 0;
    Ref<PlayerCutter> playerCutter;
    Ref<TreeHealthIndicator> hpIndicator;
    Ref<AttackBar> attackBar;
    Ref<ObjectPool> objectPool;

private:
    void Init();
    void ShowDamageText(TreeManager& owner, int damage);
    void KnockOffParts(TreeManager& owner);
    void Fall(TreeManager& owner, const Vector3& direction);
};

// The colour of a damage pop-up: red below 8, orange below 16, yellow below 24, a light green
// below 32, green from 32.
Color DamageTextColor(float damage);
