/*
 * Bobs the object between where it woke and a lower point, waiting out each linear tween before
 * starting the next.
 */
#include "game/growit/Pointer.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Transform.h"

void Pointer::Awake() {
    startPosition = transform().position();
    targetPosition = {startPosition.x, startPosition.y - Drop, startPosition.z};
    StartRoutine(Move());
}

Routine Pointer::Move() {
    // Read once per round trip, so clearing the flag midway still brings the object back up.
    while (toMove) {
        Tweens::Move(transform(), targetPosition, moveDuration).SetEase(Ease::Linear);
        co_await WaitForSeconds{moveDuration};
        Tweens::Move(transform(), startPosition, moveDuration).SetEase(Ease::Linear);
        co_await WaitForSeconds{moveDuration};
    }
}
