/*
 * Runs one disk from its first live trigger to its falling apart. A cut leads to a recount; the
 * fourth one frees the pieces, wakes the next disk and announces the finish. Triggers come up
 * through a delayed routine that draws at random and tries again when it hits one already cut.
 */
#include "game/woodcut/WoodDisk.h"

#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "engine/audio/Audio.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/woodcut/ChopTrigger.h"

#include <algorithm>

using EventAggregation::EventAggregator;

namespace {
constexpr int TriggersPerDisk = 4;
// The next disk's first trigger comes up this long after a disk is finished.
constexpr float NextDiskDelay = 2.0f;
}  // namespace

void WoodDisk::CheckChopProgress() {
    // Counted afresh from the triggers instead of being added up. An empty reference counts as
    // uncut, so the disk cannot finish without four valid triggers.
    choppedCount = static_cast<int>(std::count_if(chopTriggers.begin(), chopTriggers.end(),
                                                  [](const Ref<ChopTrigger>& t) { return t && t->IsChopped(); }));
    if (choppedCount != TriggersPerDisk) {
        return;
    }
    Debug::Log("<color=red> WOODDISK CHOP FINISHED</color>");
    for (Transform* child : transform().children()) {
        if (Rigidbody* piece = child->gameObject().GetComponent<Rigidbody>()) {
            piece->SetIsKinematic(false);
        }
    }
    if (nextDisk) {
        nextDisk->ActivateNextRandomTrigger(NextDiskDelay);
    }
    Audio::Play("disk-cut");
    EventAggregator::Publish<OnDiskChopFinished>();
}

void WoodDisk::ActivateNextRandomTrigger(float delay) { StartRoutine(DelayedActivateNextRandomTrigger(delay)); }

Routine WoodDisk::DelayedActivateNextRandomTrigger(float delay) {
    co_await WaitForSeconds{delay};
    // Drawn before the finish test, so a finished disk still takes its number from the sequence.
    const int index = Random::Range(0, static_cast<int>(chopTriggers.size()));
    // Tested after the wait because the last cut may have landed while this routine was waiting.
    if (choppedCount == TriggersPerDisk) {
        co_return;
    }
    ChopTrigger* next = chopTriggers.empty() ? nullptr : chopTriggers[static_cast<size_t>(index)].Get();
    if (next == nullptr) {
        co_return;
    }
    // A cut trigger costs another full delay before the next draw: with a delay of 0.5 seconds,
    // two such draws and then an uncut one bring the trigger up after 1.5 seconds.
    if (next->IsChopped()) {
        ActivateNextRandomTrigger(delay);
        co_return;
    }
    Collider* collider = next->TriggerCollider();
    OnNextChopTriggerActivated activated;
    activated.collider = collider;
    // Published before the trigger is switched on; WoodsCleaner takes its sweep height from this
    // collider.
    EventAggregator::Publish(activated);
    next->gameObject().SetActive(true);
    if (collider != nullptr) {
        collider->SetEnabled(true);
    }
}
