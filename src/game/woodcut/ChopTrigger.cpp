#include "game/woodcut/ChopTrigger.h"

#include "game/audio/ScreenPan.h"
#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "engine/audio/Audio.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/random/Random.h"
#include "engine/scene/Transform.h"
#include "game/woodcut/GameConstants.h"
#include "game/woodcut/WoodDisk.h"

using EventAggregation::EventAggregator;
namespace Keys = GameConstants::WoodCut::Constants;

namespace {
// How far a cut pushes one side of the disk apart.
constexpr float PushDivisor = 25.0f;
// The next trigger of the same disk comes up this long after a cut.
constexpr float NextTriggerDelay = 0.1f;

// The object two levels up: the disk this trigger belongs to.
GameObject* Grandparent(const Transform& t) {
    const Transform* p = t.parent();
    const Transform* pp = p != nullptr ? p->parent() : nullptr;
    return pp != nullptr ? &pp->gameObject() : nullptr;
}
}  // namespace

void ChopTrigger::SubscribeToNecessaryEvents() {
    EventAggregator::Subscribe<OnTreeIsChopped>(this, &ChopTrigger::CallDotLineForFirstChopTrigger);
}

void ChopTrigger::OnEnable() { SubscribeToNecessaryEvents(); }

void ChopTrigger::Start() { LookUpParent(); }

void ChopTrigger::LookUpParent() {
    if (GameObject* disk = Grandparent(transform())) {
        parent = disk->GetComponent<WoodDisk>();
    }
}

Collider* ChopTrigger::TriggerCollider() const { return GetComponent<Collider>(); }

void ChopTrigger::CallDotLineForFirstChopTrigger() {
    Collider* collider = TriggerCollider();
    if (collider != nullptr && collider->enabled()) {
        OnNextChopTriggerActivated activated;
        activated.collider = collider;
        EventAggregator::Publish(activated);
    }
}

void ChopTrigger::OnTriggerEnter(Collider& other) {
    if (other.gameObject().CompareTag(Keys::TagAxe)) {
        Cut();
    }
}

void ChopTrigger::Cut() {
    // The smaller side gives way; with equal sides the left one does.
    if (rightParts.size() < leftParts.size()) {
        for (const Ref<GameObject>& part : rightParts) {
            if (part) {
                part->transform().Translate(Vector3::right() / PushDivisor);
            }
        }
    } else {
        for (const Ref<GameObject>& part : leftParts) {
            if (part) {
                part->transform().Translate(Vector3::left() / PushDivisor);
            }
        }
    }
    const GameObject* disk = Grandparent(transform());
    Debug::Log("deactivated choptrigger - " + gameObject().name + " in disk -" + (disk != nullptr ? disk->name : ""));

    isChopped = true;
    Audio::Play("chop", SoundCue{.gain = 0.8f, .pan = ScreenPan(transform().position())});
    gameObject().SetActive(false);
    // A trigger hit in the very step it came up has not had its first frame yet.
    if (!parent) {
        LookUpParent();
    }
    // The disk's finish (and through it the level's) may be published here, before this cut's
    // praise and hit effect below.
    parent->CheckChopProgress();
    parent->ActivateNextRandomTrigger(NextTriggerDelay);

    OnGetStimulationText praise;
    praise.Value = static_cast<StimulType>(Random::Range(1, 3));
    EventAggregator::Publish(praise);

    OnChopTriggered triggered;
    triggered.collider = TriggerCollider();
    EventAggregator::Publish(triggered);
}
