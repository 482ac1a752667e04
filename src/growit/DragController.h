#pragma once

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

// Lets the player drag a vegetable: it follows the pointer across the garden, held at height 0.5,
// keeping the offset between the pointer and the object from the moment of the press.
class DragController : public Component {
public:
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

    // The pointer's world point at the depth the object had on screen when it was pressed.
    Vector3 GetMouseWorldPos() const;

    Vector3 mOffset;
    Vector3 movePosition;
    float zPosition = 0.0f;
    float yPosition = 0.5f;

    std::string TypeName() const override { return "DragController"; }
};
