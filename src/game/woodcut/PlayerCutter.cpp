#include "game/woodcut/PlayerCutter.h"

#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/log/Format.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "game/woodcut/GameConstants.h"
#include "game/levelflow/MoneyParameters.h"
#include "game/woodcut/GameParameters.h"
#include "game/woodcut/MainCameraAnimator.h"

#include <algorithm>
#include <cmath>
#include <limits>

using EventAggregation::EventAggregator;
namespace Keys = GameConstants::WoodCut::Constants;
namespace Hashes = GameConstants::WoodCut::AnimatorHashes;

namespace {
float StoredOr(const std::string& key, float fallback) {
    return PlayerPrefs::HasKey(key) ? PlayerPrefs::GetFloat(key) : fallback;
}
}  // namespace

bool PowerCanChop(float power) {
    // Not a number, none, below none, or a whole number under the key (which reads as 0) deal
    // nothing; under 2 a hit deals at most 1, and only from the bar's dead centre, against a
    // tree of 120 to 199. Kept, such a save would be written back and lock the player out of
    // the wood cut for good. Infinity makes a bar without a middle.
    return std::isfinite(power) && power >= GameParameters::PlayerMinimumChoppingPower;
}

float StoredPlayerPower() {
    const float stored = StoredOr(Keys::PrefsPower, GameParameters::PlayerDefaultPower);
    return PowerCanChop(stored) ? stored : GameParameters::PlayerDefaultPower;
}

void PlayerCutter::RegisterService() { ServiceLocator::Instance().Register<PlayerCutter>(this); }

void PlayerCutter::CacheNecessaryService() { attackBar = ServiceLocator::Instance().Get<AttackBar>(); }

void PlayerCutter::SubscribeToNecessaryEvents() {
    EventAggregator::Subscribe<OnStartGame>(this, &PlayerCutter::StartGame);
    EventAggregator::Subscribe<OnFinish>(this, &PlayerCutter::StartDance);
}

void PlayerCutter::OnEnable() {
    CacheNecessaryService();
    SubscribeToNecessaryEvents();
}

void PlayerCutter::Start() {
    InitPlayerValues();
    InitAttackBar();
    animator = GetComponentInChildren<Animator>();
}

void PlayerCutter::Update() {
    if (isGameStarted && canAttack && Input::GetMouseButtonDown(0)) {
        Attack();
    }
}

void PlayerCutter::InitPlayerValues() {
    const float stored = StoredOr(Keys::PrefsPower, GameParameters::PlayerDefaultPower);
    power = stored;
    if (!PowerCanChop(stored)) {
        // Said here only, where the save is read for play; the scene builder sizing the bar
        // reads it quietly.
        Debug::LogWarning("Stored power " + Str(stored) + " cannot chop; starting again from " +
                          Str(GameParameters::PlayerDefaultPower));
        power = GameParameters::PlayerDefaultPower;
    }
    powerCost = StoredOr(Keys::PrefsPowerCost, GameParameters::PlayerDefaultPowerCost);
    bonus = StoredOr(Keys::PrefsBonus, GameParameters::PlayerDefaultBonus);
    bonusCost = StoredOr(Keys::PrefsBonusCost, GameParameters::PlayerDefaultBonusCost);
    money = StoredOr(Keys::PrefsMoney, GameParameters::PlayerDefaultMoney);
    SavePlayerValues();
    Debug::Log("<color=red>Player Power in INIT = </color>" + Str(power));
}

void PlayerCutter::SavePlayerValues() const {
    PlayerPrefs::SetFloat(Keys::PrefsPower, power);
    PlayerPrefs::SetFloat(Keys::PrefsPowerCost, powerCost);
    PlayerPrefs::SetFloat(Keys::PrefsBonus, bonus);
    PlayerPrefs::SetFloat(Keys::PrefsBonusCost, bonusCost);
}

void PlayerCutter::InitAttackBar() { attackBar->Init(*this); }

void PlayerCutter::Init() {
    InitPlayerValues();
    InitAttackBar();
}

void PlayerCutter::IncreasePower() {
    Debug::Log(Format("<color=red> Power before increase == {0}. Cost before increase == {1}.</color>",
                      {Str(power), Str(powerCost)}));
    // At the top of the float range one more step would be infinity, which cannot chop and
    // would send the cutter back to the starting power: the power stays at the largest float.
    power = std::min(power * GameParameters::PlayerPowerIncreaseRate, std::numeric_limits<float>::max());
    Audio::Play("upgrade");
    powerCost = powerCost * GameParameters::PlayerPowerCostIncreaseRate;
    Debug::Log(Format("<color=blue> Power after increase == {0}. Cost after increase == {1}.</color>",
                      {Str(power), Str(powerCost)}));
    SavePlayerValues();
    InitPlayerValues();
    InitAttackBar();
}

void PlayerCutter::IncreaseBonus() {
    Debug::Log(Format("<color=red> Bonus before increase == {0}. Cost before increase == {1}.</color>",
                      {Str(bonus), Str(bonusCost)}));
    bonus = bonus + GameParameters::PlayerBonusIncreaseRate;
    Audio::Play("upgrade");
    bonusCost = bonusCost + bonusCost * GameParameters::PlayerBonusCostIncreaseRate;
    SavePlayerValues();
    InitPlayerValues();
    InitAttackBar();
}

void PlayerCutter::Attack() {
    // Stops the bar where it is now: that value is the damage once the axe reaches the tree.
    attackBar->GetAttackValue();
    animator->SetTrigger(Keys::AnimatorStateAttack);
    Audio::Play("swing");
    canAttack = false;
}

void PlayerCutter::StartAttack() {
    if (!isGameStarted) {
        return;
    }
    canAttack = true;
    attackBar->SetToRoll(true);
}

void PlayerCutter::StartGame() {
    isGameStarted = true;
    canAttack = true;
}

void PlayerCutter::GameOver() {
    isGameStarted = false;
    canAttack = false;
}

void PlayerCutter::DeactivateAxe() {
    if (Collider* collider = axe->GetComponent<Collider>()) {
        scene().Destroy(*collider);
    }
    isGameStarted = false;
}

void PlayerCutter::StartDance() {
    animator->SetTrigger(Hashes::CutterDance);
    // Absolute: a second win does not turn the cutter further.
    transform().SetRotation(Quaternion::AngleAxis(-150.0f, transform().up()));
    PlayMainCameraState(Hashes::CameraPlayerDance);
}
