#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"

#include <string>
#include <vector>

class Camera;
class GameObject;

// An authoring tool for dressing a sheep model: while the pointer is held, lays a wool piece on
// the surface under it every instStep seconds, as a child of the model. Never on wool.
class WoolMaker : public Component {
public:
    void FixedUpdate() override;

    // Set in the scene.
    Ref<GameObject> shave;          // the model that receives the pieces
    std::vector<PrefabRef> wools;   // the piece variants
    Ref<Camera> cam;
    Vector2 scale{1.0f, 1.0f};      // lowest and highest uniform scale of a piece
    float height = 0.0f;            // greatest lift of a piece off the surface
    float instStep = 0.1f;          // seconds between two pieces

    float timer = 0.0f;             // game time at which the next piece may be laid
    const std::string woolTag = "Wool";
};
