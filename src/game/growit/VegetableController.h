#pragma once

#include "game/growit/VegetableType.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <string>

class Rigidbody;

// A vegetable's body: it does not gather speed while dragged, and a wall sends it back to the
// return point in front of the garden.
class VegetableController : public Component {
public:
    // Anything named so is a wall of the garden.
    static inline const std::string WallName = "Wall";
    static constexpr Vector3 ReturnPoint{0.0f, 1.0f, -14.0f};

    void Awake() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;

    // Set on the template.
    VegetableType vegetableType = VegetableType::Pumpkin;
    Ref<Rigidbody> rigidbody;

private:
    void StopMoving();
    void TeleportFromWall(const Collision& collision);
};
