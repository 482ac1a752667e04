/*
 * Awake fixes both end points, then starts a routine that tweens between them.
 */
#include "growit/Pointer.h"

#include "platform/animation/Tween.h"
#include "platform/scene/Transform.h"

void Pointer::Awake() {
    startPosition = transform().position();
    targetPosition = {startPosition.x, startPosition.y - Drop, startPosition.z};
    StartRoutine(Move());
}

Routine Pointer::Move() {
    // Read once per round trip, so clearing it mid-way still brings the hint back up.
    while (toMove) {
        Tweens::Move(transform(), targetPosition, moveDuration).SetEase(Ease::Linear);
        co_await WaitForSeconds{moveDuration};
        Tweens::Move(transform(), startPosition, moveDuration).SetEase(Ease::Linear);
        co_await WaitForSeconds{moveDuration};
    }
}
