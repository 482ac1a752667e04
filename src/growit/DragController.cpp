/*
 * Drags an object by projecting the pointer into the world at the depth stored on the press. The
 * press must come first, since it sets both the depth and the offset that the drag adds back.
 */
#include "growit/DragController.h"

#include "platform/audio/Audio.h"
#include "platform/camera/Camera.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/scene/Transform.h"

void DragController::OnMouseDown() {
    Debug::Log("<color=red>MouseDown</color>");
    Camera* camera = Camera::main();
    if (camera == nullptr) {
        return;
    }
    // Stored before the offset is taken, because GetMouseWorldPos reads it.
    zPosition = camera->WorldToScreenPoint(transform().position()).z;
    Audio::Play("pick-up");
    mOffset = transform().position() - GetMouseWorldPos();
}

void DragController::OnMouseDrag() {
    const Vector3 p = GetMouseWorldPos() + mOffset;
    // The height is replaced, so only the x and z of the offset matter here.
    movePosition = {p.x, yPosition, p.z};
    transform().SetPosition(movePosition);
}

void DragController::OnMouseUp() { Audio::Play("drop"); }

Vector3 DragController::GetMouseWorldPos() const {
    const Camera* camera = Camera::main();
    if (camera == nullptr) {
        // Without a camera the pointer has no world point: keep the object where it is.
        return transform().position() - mOffset;
    }
    const Vector3 pointer = Input::mousePosition();
    return camera->ScreenToWorldPoint({pointer.x, pointer.y, zPosition});
}
