#include "game/sheepshave/SheepRotator.h"

#include "engine/time/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"

namespace {
constexpr float DegreesPerRadian = 57.2957795f;
}  // namespace

void SheepRotator::Update() {
    // About the object's own position, so only its rotation changes.
    const float degrees = rotateSpeed * Time::deltaTime() * DegreesPerRadian;
    Transform& t = transform();
    t.SetRotation((Quaternion::AngleAxis(degrees, Vector3::up()) * t.rotation()).Normalized());
}
