#include "game/woodcut/PlayerAxe.h"

#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "game/audio/ScreenPan.h"
#include "core/services/ServiceLocator.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/scene/Transform.h"
#include "game/woodcut/AttackBar.h"
#include "game/woodcut/GameConstants.h"
#include "game/levelflow/WholeNumber.h"

using EventAggregation::EventAggregator;
namespace Hashes = GameConstants::WoodCut::AnimatorHashes;

namespace {
// The bar's value that puts the axe in the middle of its range.
constexpr int MiddleValue = 20;
constexpr double ReferencePower = 40.0;
// How quickly the axe closes on its target, per second.
constexpr float FollowRate = 15.0f;
constexpr float StrikeSeconds = 1.0f;
constexpr float RestAfterDiskSeconds = 2.0f;
// Each disk is a little thinner than the one before it.
constexpr float DropDivisor = 25.0f;
}  // namespace

void PlayerAxe::CacheNecessaryService() { attackBar = ServiceLocator::Instance().Get<AttackBar>(); }

void PlayerAxe::SubscribeToNecessaryEvents() {
    EventAggregator::Subscribe<OnTreeIsChopped>(this, &PlayerAxe::StartChopDisks);
    EventAggregator::Subscribe<OnDiskChopFinished>(this, &PlayerAxe::GetWoodsAway);
}

void PlayerAxe::OnEnable() {
    CacheNecessaryService();
    SubscribeToNecessaryEvents();
}

void PlayerAxe::Start() { position = transform().position(); }

void PlayerAxe::Update() {
    if (Input::GetMouseButtonDown(0) && treeIsChopped) {
        Attack();
    }
}

void PlayerAxe::StartChopDisks() {
    StartRoutine(MoveAxe());
    attackBar->SetToRoll(true);
    attackBar->SetHalfStep();
    axe->SetActive(true);
    treeIsChopped = true;
}

int PlayerAxe::TrunkValue() const {
    // The trunk is laid out for the bar of power 40 (values 0..40). Any other power is brought
    // back to that range from the real-valued bar (its share of the power), so the axe sweeps
    // the same trunk at the same pace: through the int damage value a strong cutter's bar
    // saturates (past 2^31) and pins the axe at one end, and a weak one never leaves the left
    // end. At power 40 this is the damage value itself.
    return WholeNumber(static_cast<float>(ReferencePower * attackBar->CurrentShare()));
}

Routine PlayerAxe::MoveAxe() {
    while (true) {
        // Whole numbers first: the bar's value is an int, and so is the offset from the middle.
        position.x = bound * static_cast<float>(TrunkValue() - MiddleValue);
        transform().SetPosition(Vector3::Lerp(transform().position(), position, Time::deltaTime() * FollowRate));
        co_await WaitForFixedUpdate{};
    }
}

void PlayerAxe::Attack() {
    // A tap cuts short whatever the axe was doing: following, waiting to restart, or resting
    // after a disk (which also skips that disk's drop).
    StopAllRoutines();
    PlayAnimation(Hashes::AxeAttack);
    Audio::Play("swing", SoundCue{.pan = ScreenPan(transform().position())});
    struckWood = false;
    attackBar->SetToRoll(false);
    StartRoutine(StartDelayerAttack(StrikeSeconds));
}

Routine PlayerAxe::StartDelayerAttack(float delay) {
    co_await WaitForSeconds{delay};
    StartChopDisks();
}

void PlayerAxe::GetWoodsAway() {
    PlayAnimation(Hashes::AxeGetWoodAway);
    StopAllRoutines();
    StartRoutine(WoodsAway());
}

Routine PlayerAxe::WoodsAway() {
    attackBar->SetToRoll(false);
    co_await WaitForSeconds{RestAfterDiskSeconds};
    StartRoutine(StartDelayerAttack(StrikeSeconds));
    position = position - Vector3::up() / DropDivisor;
}

bool PlayerAxe::FirstWoodOfSwing() {
    const bool first = !struckWood;
    struckWood = true;
    return first;
}

void PlayerAxe::PlayAnimation(int hash) { axeAnimator->CrossFadeInFixedTime(hash, 0.0f, 0); }

int PlayerAxe::CurrentState() const { return axeAnimator->GetCurrentAnimatorStateInfo(0).shortNameHash; }
