#include "woodcut/AxeTriggerController.h"

#include "audio/ScreenPan.h"
#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "platform/audio/Audio.h"
#include "platform/log/Debug.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "woodcut/GameConstants.h"
#include "woodcut/PlayerAxe.h"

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
