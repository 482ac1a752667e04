#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

// Lets the player drag a vegetable: it follows the pointer across the garden, held at height 0.5,
// keeping the offset between the pointer and the object from the moment of the press. The pointer
// is read on the level plane it is held at, so the vegetable stays under the finger on screen
// however steeply the camera looks down.
class DragController : public Component {
public:
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

    // Where the pointer's ray meets the plane at the carrying height (`yPosition`); for a ray
    // that never meets it, the point at the depth the object had on screen when it was pressed.
    Vector3 GetMouseWorldPos() const;

    Vector3 mOffset;
    Vector3 movePosition;
    float zPosition = 0.0f;
    float yPosition = 0.5f;
};
