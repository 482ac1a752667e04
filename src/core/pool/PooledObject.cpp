/*
 * Sends a pooled object back to its pool after a wait, as a routine on itself.
 */
#include "core/pool/PooledObject.h"

#include "core/pool/ObjectPool.h"
#include "engine/scene/GameObject.h"

void PooledObject::DelayedReturnToPool(float delay) { StartRoutine(DelayedReturn(delay)); }

Routine PooledObject::DelayedReturn(float delay) {
    co_await WaitForSeconds{delay};
    pooler->ReturnObject(gameObject());
}
