#include "game/growit/WaterDrop.h"

#include "core/pool/ObjectPool.h"
#include "core/pool/PooledObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

// Every hand-out activates the drop again, so each placement starts a fresh countdown and a fresh
// fall; a drop parked early drops its countdown with its deactivation.
void WaterDrop::OnEnable() {
    if (Rigidbody* body = GetComponent<Rigidbody>()) {
        body->SetVelocity({0.0f, -pourSpeed, 0.0f});
    }
    StartRoutine(Expire());
}

Routine WaterDrop::Expire() {
    co_await WaitForSeconds{lifetime};
    const PooledObject* pooled = GetComponent<PooledObject>();
    if (pooled != nullptr && pooled->pooler) {
        pooled->pooler->ReturnObject(gameObject());
    } else {
        scene().Destroy(gameObject());
    }
}
