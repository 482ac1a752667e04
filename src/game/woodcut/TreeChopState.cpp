/*
 * Carries an axe hit through to its effects while the tree stands. Entering the state fetches the
 * services and draws the hit points; after that OnAxeTriggered takes the bar's damage off
 * currentHp and drives the health display, the pop-up, the sound and the parts. At 0 or less
 * KnockOffParts calls Fall, which frees the trunk and publishes OnTreeIsChopped. The sizes set in
 * SetUpHitPoints are what later hits divide by, so it has to run before the first hit.
 */
#include "game/woodcut/TreeChopState.h"

#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "engine/audio/Audio.h"
#include "engine/log/Debug.h"
#include "engine/log/Format.h"
#include "engine/routines/Routine.h"
#include "engine/physics/Collider.h"
#include "engine/random/Random.h"
#include "game/woodcut/DamageText.h"
#include "game/woodcut/GameConstants.h"
#include "game/woodcut/MainCameraAnimator.h"
#include "game/woodcut/TreeManager.h"
#include "game/levelflow/WholeNumber.h"

#include <algorithm>
#include <memory>

using EventAggregation::EventAggregator;
namespace Keys = GameConstants::WoodCut::Constants;
namespace Hashes = GameConstants::WoodCut::AnimatorHashes;

namespace {
constexpr int LowestHp = 120;
constexpr int HighestHpExcluded = 200;
constexpr float FallTorque = 500.0f;
constexpr float TreeGoneAfterSeconds = 1.0f;
constexpr float DamageTextHeight = 1.5f;

// The fallen trunk is put away a second after the fall; the cutter stops swinging then.
Routine TurnOffTreeUp(Ref<Rigidbody> tree, Ref<PlayerCutter> cutter) {
    co_await WaitForSeconds{TreeGoneAfterSeconds};
    // The cutter first: the trunk may carry this routine's owner.
    if (cutter) {
        cutter->CanAttack(false);
    }
    // Tested after the wait, since either reference may have become empty in that second.
    if (tree) {
        tree->gameObject().SetActive(false);
    }
}
}  // namespace

TreeChopState& TreeChopState::Instance() {
    static const std::unique_ptr<TreeChopState> instance = std::make_unique<TreeChopState>();
    return *instance;
}

void TreeChopState::EnterState(TreeManager&) {
    // Services come first: Init ends by writing to hpIndicator.
    CacheNecessaryService();
    Init();
}

void TreeChopState::ExitState(TreeManager&) {}

void TreeChopState::UpdateState(TreeManager&) {}

void TreeChopState::CacheNecessaryService() {
    ServiceLocator& services = ServiceLocator::Instance();
    playerCutter = services.Get<PlayerCutter>();
    hpIndicator = services.Get<TreeHealthIndicator>();
    attackBar = services.Get<AttackBar>();
    objectPool = services.Get<ObjectPool>();
}

void TreeChopState::Init() {
    const float hp = static_cast<float>(Random::Range(LowestHp, HighestHpExcluded));
    SetUpHitPoints(hp);
}

void TreeChopState::SetUpHitPoints(float hp) {
    currentHp = hp;
    maxHp = hp;
    Debug::Log("<color=red>Tree HP = </color>" + Str(hp));
    onePercent = hp / 100.0f;
    onePartHp = hp / static_cast<float>(Keys::TreePartsCount);
    hpIndicator->Init(hp);
}

void TreeChopState::OnAxeTriggered(TreeManager& owner) {
    // The tap already stopped the bar, so the damage is the value at the tap and not at the moment
    // of impact.
    const int damage = attackBar->GetAttackValue();
    lastDamage = damage;
    Debug::Log(Format("Damage applied to tree == {0}", {Str(damage)}));
    currentHp = currentHp - static_cast<float>(damage);
    // The bar takes a share of the whole: 30 damage on a tree of 150 is 30 / 1.5 * 0.01 = 0.2.
    hpIndicator->UpdateUiHealthBar(static_cast<float>(damage) / onePercent * 0.01f);
    hpIndicator->UpdateHpText(WholeNumber(currentHp));
    ShowDamageText(owner, damage);
    // Heavier hits raise this from 0.5: 30 of 150 gives 0.7, and half the tree's hit points or
    // more gives 1.
    Audio::Play("chop", std::clamp(0.5f + static_cast<float>(damage) / maxHp, 0.5f, 1.0f));
    PlayMainCameraState(Hashes::CameraShake);
    KnockOffParts(owner);
}

void TreeChopState::ShowDamageText(TreeManager& owner, int damage) {
    GameObject& popUp = objectPool->GetObject(Keys::PoolDamageText);
    DamageText* text = popUp.GetComponent<DamageText>();
    if (text == nullptr) {
        throw MissingReferenceError("The \"" + Keys::PoolDamageText + "\" pool hands out objects without a DamageText");
    }
    text->SetUpDamageText(Str(damage), DamageTextColor(static_cast<float>(damage)));
    const Vector3 anchor = owner.transform().GetChild(0).position();
    popUp.transform().SetPosition(anchor + Vector3::up() * DamageTextHeight + playerCutter->damageTextSide() +
                                  Vector3::back());
}

void TreeChopState::KnockOffParts(TreeManager& owner) {
    // Counts the parts that should be gone by now, not those lost to this hit. With five parts and
    // 150 hit points a part is worth 30, so 90 left gives 5 - 3 = 2.
    const int count = Keys::TreePartsCount - WholeNumber(currentHp / onePartHp);
    if (currentHp <= 0.0f) {
        Fall(owner, owner.transform().forward());
    }
    const std::vector<Ref<GameObject>>& parts = owner.FirstStepTreeParts();
    // Overkill makes currentHp negative and the count larger than the list, so it is held to the
    // parts there are.
    const int off = std::clamp(count, 0, static_cast<int>(parts.size()));
    for (int i = 0; i < off; ++i) {
        if (const Ref<GameObject>& part = parts[static_cast<size_t>(i)]) {
            part->SetActive(false);
        }
    }
    // Reached after the felling hit as well; TurnOffTreeUp then takes the permission to swing away
    // a second later.
    playerCutter->StartAttack();
}

void TreeChopState::Fall(TreeManager& owner, const Vector3& direction) {
    Rigidbody& tree = *owner.TreeRB();
    // A kinematic body ignores torque, so this has to come before the push.
    tree.SetIsKinematic(false);
    tree.AddTorque(direction * FallTorque, ForceMode::Force);
    if (Collider* trigger = owner.GetComponent<Collider>()) {
        trigger->SetEnabled(false);
    }
    owner.StartRoutine(TurnOffTreeUp(owner.TreeRB(), playerCutter));
    PlayMainCameraState(Hashes::CameraWoodsChopState);
    Audio::Play("tree-fall");
    EventAggregator::Publish<OnTreeIsChopped>();
}

Color DamageTextColor(float damage) {
    if (damage < 8.0f) {
        return Color::red();
    }
    if (damage < 16.0f) {
        return Color{1.0f, 0.64f, 0.0f, 1.0f};
    }
    if (damage < 24.0f) {
        return Color::yellow();
    }
    if (damage < 32.0f) {
        // Green plus gray, added per component: brighter than 1 on purpose.
        return Color{0.5f, 1.5f, 0.5f, 2.0f};
    }
    return Color::green();
}
