#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class Collider;

// What the last downward cast from the caster met. The collider is held weakly: it may be gone by
// the time anyone reads this.
struct CrosshairHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Ref<Collider> collider;
};

// Puts a marker on whatever solid surface lies just below the caster, turned to lie on it;
// trigger volumes do not catch it.
class Crosshair : public Component {
public:
    void Update() override;

    // How far below the caster a surface still takes the marker.
    static constexpr float RayLength = 2.0f;

    // Set in the scene.
    Ref<GameObject> crosshair;
    Ref<GameObject> caster;
    CrosshairHit hit;
};
