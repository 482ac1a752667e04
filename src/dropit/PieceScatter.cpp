/*
 * Once, at start, gives each child that has a rigid body a level velocity change away from the
 * centre, the same for light and heavy pieces.
 */
#include "dropit/PieceScatter.h"

#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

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
