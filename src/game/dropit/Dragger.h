#pragma once

#include "engine/camera/Camera.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/ui/LineRenderer.h"

class Thrower;

// The slingshot: press on the scene, pull, release. The pull is measured on whatever the press
// ray meets first, a rubber band line shows it, and the release throws the waiting fruit the
// opposite way. It works whether or not the level is running.
class Dragger : public Component {
public:
    // How far the press ray looks for something to pull on.
    static constexpr float RayDistance = 95.0f;
    // The longest pull that counts; a longer one throws as hard as this.
    static constexpr float MaxPull = 0.7f;

    void Awake() override;
    void Update() override;

    // A pull long enough to be meant as a throw.
    static bool ToShoot(const Vector3& direction);
    // Only the editor draws rays; this engine has no debug drawing, so it stays a hook.
    static void DebugRay(const Ray& ray);

    const Vector3& StartPos() const { return startPos; }
    const Vector3& EndPos() const { return endPos; }
    const Vector3& DragDirection() const { return dragDirection; }

private:
    void Press();
    void Hold();
    void Release();

    Ref<Thrower> thrower;
    Vector3 startPos;
    Vector3 endPos;
    Ref<Camera> camera;
    Ref<LineRenderer> lineRenderer;
    Vector3 dragDirection;
};
