#include "game/woodcut/AxeTriggerController.h"

#include "game/audio/ScreenPan.h"
#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "engine/audio/Audio.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/woodcut/GameConstants.h"
#include "game/woodcut/MissMark.h"
#include "game/woodcut/PlayerAxe.h"

using EventAggregation::EventAggregator;
namespace Keys = GameConstants::WoodCut::Constants;
namespace Hashes = GameConstants::WoodCut::AnimatorHashes;

namespace {
// Speed given to a loose piece the blade knocks.
constexpr float KnockSpeed = 25.0f;
}  // namespace

void AxeTriggerController::OnTriggerEnter(Collider& other) {
    const GameObject& touched = other.gameObject();
    Debug::Log("collided with " + touched.name);

    // While the axe sweeps a finished disk away it brushes past everything; that is no miss
    // and earns nothing.
    if (touched.CompareTag(Keys::TagFailTrigger) && axe->CurrentState() != Hashes::AxeGetWoodAway) {
        axe->PlayAnimation(Hashes::AxeFail);
        Audio::Play("miss");
        if (missMark) {
            missMark->Show();
        }
    }
    // The blade meeting the log is heard on every swing, cut or not; once a swing, however many
    // pieces it brushes.
    if (touched.CompareTag(Keys::TagTreePart) && axe->CurrentState() == Hashes::AxeAttack && axe->FirstWoodOfSwing()) {
        Audio::Play("strike", SoundCue{.pan = ScreenPan(touched.transform().position())});
    }
    if (touched.CompareTag(Keys::TagTreePart)) {
        Rigidbody* body = other.attachedRigidbody();
        if (body != nullptr && !body->isKinematic()) {
            body->AddForce(Vector3::right() * KnockSpeed, ForceMode::VelocityChange);
        }
    }
    if (touched.CompareTag(Keys::TagInsaneTrigger) && axe->CurrentState() != Hashes::AxeGetWoodAway) {
        OnGetStimulationText praise;
        praise.Value = StimulType::Insane;
        EventAggregator::Publish(praise);
    }
}
