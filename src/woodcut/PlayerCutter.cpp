/*
 * Holds the cutter's power, bonus and their costs, loads them from the preferences store and turns
 * clicks into swings. A click freezes the attack bar, triggers the swing and blocks further clicks
 * until StartAttack opens the next one. The attack bar must be registered before OnEnable fetches
 * it, and the values are loaded before the bar is set up because the bar reads the power. Each
 * upgrade changes the fields, saves, reloads and sets the bar up again, so that fields, store and
 * bar agree.
 */
#include "woodcut/PlayerCutter.h"

#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/log/Format.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collider.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Scene.h"
#include "woodcut/GameConstants.h"
#include "woodcut/GameParameters.h"
#include "woodcut/MainCameraAnimator.h"

using EventAggregation::EventAggregator;
namespace Keys = GameConstants::WoodCut::Constants;
namespace Hashes = GameConstants::WoodCut::AnimatorHashes;

namespace {
// An absent key gives the fallback; a stored zero is returned as it is.
float StoredOr(const std::string& key, float fallback) {
    return PlayerPrefs::HasKey(key) ? PlayerPrefs::GetFloat(key) : fallback;
}
}  // namespace

float StoredPlayerPower() {
    const float stored = StoredOr(Keys::PrefsPower, GameParameters::PlayerDefaultPower);
    // A power that cannot chop (none, below none, or a whole number under the key, which reads
    // as 0) would be written back and lock the player out of the wood cut for good: such a
    // save gets the starting power again.
    if (!(stored > 0.0f)) {
        Debug::LogWarning("Stored power " + Str(stored) + " cannot chop; starting again from " +
                          Str(GameParameters::PlayerDefaultPower));
        return GameParameters::PlayerDefaultPower;
    }
    return stored;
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
    power = StoredPlayerPower();
    powerCost = StoredOr(Keys::PrefsPowerCost, GameParameters::PlayerDefaultPowerCost);
    bonus = StoredOr(Keys::PrefsBonus, GameParameters::PlayerDefaultBonus);
    bonusCost = StoredOr(Keys::PrefsBonusCost, GameParameters::PlayerDefaultBonusCost);
    // Money is only read here: SavePlayerValues leaves it out, so saving an upgrade does not touch
    // the stored balance.
    money = StoredOr(Keys::PrefsMoney, GameParameters::PlayerDefaultMoney);
    // Writes the fallbacks back, so that after the first load these keys exist in the store.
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
    // From the defaults, 40 becomes 48 here and the cost goes from 10 to 15.
    power = power * GameParameters::PlayerPowerIncreaseRate;
    Audio::Play("upgrade");
    powerCost = powerCost * GameParameters::PlayerPowerCostIncreaseRate;
    Debug::Log(Format("<color=blue> Power after increase == {0}. Cost after increase == {1}.</color>",
                      {Str(power), Str(powerCost)}));
    // Saving must come before InitPlayerValues, which reads the store and would otherwise bring
    // back the old power.
    SavePlayerValues();
    InitPlayerValues();
    // The bar's range and step derive from the power, so it has to be set up again.
    InitAttackBar();
}

void PlayerCutter::IncreaseBonus() {
    Debug::Log(Format("<color=red> Bonus before increase == {0}. Cost before increase == {1}.</color>",
                      {Str(bonus), Str(bonusCost)}));
    // Grows by addition, not by a factor: 0.1 becomes 0.4, while the cost goes from 10 to 13.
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
    // Stays false until StartAttack or StartGame, so clicks during a swing are ignored.
    canAttack = false;
}

void PlayerCutter::StartAttack() {
    // Once isGameStarted is cleared, a late call must neither allow a click nor set the bar
    // rolling.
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
    // An axe that has no collider is simply left alone.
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
