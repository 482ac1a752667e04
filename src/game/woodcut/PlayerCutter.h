#pragma once

#include "core/events/IEventSubscriber.h"
#include "core/services/Service.h"
#include "core/services/ServiceRequester.h"
#include "engine/animation/Animator.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "game/woodcut/AttackBar.h"
#include "game/woodcut/WoodCutter.h"

// The player's cutter. Owns the progression kept on the device (power, bonus and what the next
// upgrade of each costs), turns a tap into a swing during the tree phase and dances when the
// level is won.
class PlayerCutter : public Service,
                     public WoodCutter,
                     public ServiceRequester,
                     public EventAggregation::IEventSubscriber {
public:
    void RegisterService() override;
    void CacheNecessaryService() override;
    void SubscribeToNecessaryEvents() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    // WoodCutter. The power cannot be written from outside: upgrades are the only way.
    const std::string& name() const override { return gameObject().name; }
    void SetName(const std::string& value) override { gameObject().name = value; }
    float Power() const override { return power; }
    void SetPower(float) override {}
    AttackBar* GetAttackBar() const override { return attackBar.Get(); }
    void SetAttackBar(AttackBar* value) override { attackBar = value; }
    void StartAttack() override;

    // Where the damage pop-ups sit sideways of their anchor; fixed.
    Vector3 damageTextSide() const { return Vector3::right() / 3.0f; }
    void SetDamageTextSide(const Vector3&) {}

    // The upgrade panel's buttons.
    void IncreasePower();
    void IncreaseBonus();
    // For animation events and tools.
    void CanAttack(bool value) { canAttack = value; }
    void Init();
    void GameOver();
    void DeactivateAxe();

    bool IsGameStarted() const { return isGameStarted; }
    bool IsAttackAllowed() const { return canAttack; }
    float PowerCost() const { return powerCost; }
    float Bonus() const { return bonus; }
    float BonusCost() const { return bonusCost; }
    float Money() const { return money; }
    const Ref<Animator>& CutterAnimator() const { return animator; }

    // Set in the scene: the axe, whose "Axe" collider hits the tree.
    Ref<GameObject> axe;

private:
    void InitPlayerValues();
    void SavePlayerValues() const;
    void InitAttackBar();
    void Attack();
    void StartGame();
    void StartDance();

    Ref<Animator> animator;
    bool isGameStarted = false;
    bool canAttack = false;
    float power = 0.0f;
    float powerCost = 0.0f;
    float bonus = 0.0f;
    float bonusCost = 0.0f;
    // A copy of the balance; the coins belong to PlayerMoney.
    float money = 0.0f;
    Ref<AttackBar> attackBar;
};

// Whether a cutter of this power can fell a tree: a finite power of at least
// GameParameters::PlayerMinimumChoppingPower.
bool PowerCanChop(float power);
// The cutter's power as the store holds it, or the starting power when the stored one cannot
// chop. Quiet: the cutter says so when it loads its values.
float StoredPlayerPower();
