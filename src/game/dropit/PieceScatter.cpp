/*
 * Gives each child that has a rigid body one velocity change at start, level with the ground and
 * away from this object's position.
 */
#include "game/dropit/PieceScatter.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void PieceScatter::Start() {
    const Vector3 centre = transform().position();
    for (Transform* child : transform().children()) {
        Rigidbody* body = child->gameObject().GetComponent<Rigidbody>();
        if (body == nullptr) {
            continue;
        }
        Vector3 outward = child->position() - centre;
        outward.y = 0.0f;
        // A piece straight above or below the centre has no sideways direction to normalise, so it
        // gets no push.
        if (outward.Magnitude() < 1e-4f) {
            continue;
        }
        body->AddForce(outward.Normalized() * speed, ForceMode::VelocityChange);
    }
}
