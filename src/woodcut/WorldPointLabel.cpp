/*
 * Each frame projects the object's world position through the main camera and places its rectangle
 * there, raised by rise times the time shown: at 120, half a second adds 60. OnEnable restarts
 * that time, so a reused label begins unraised.
 */
#include "woodcut/WorldPointLabel.h"

#include "platform/camera/Camera.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

void WorldPointLabel::OnEnable() { shownFor = 0.0f; }

void WorldPointLabel::Update() {
    shownFor += Time::deltaTime();
    const Camera* camera = Camera::main();
    RectTransform* rect = GetComponent<RectTransform>();
    if (camera == nullptr || rect == nullptr) {
        return;
    }
    const Vector3 screen = camera->WorldToScreenPoint(transform().position());
    if (screen.z <= 0.0f) {
        // Behind the camera: keep it off the screen.
        rect->SetAnchoredPosition({-10000.0f, -10000.0f});
        return;
    }
    rect->SetAnchoredPosition({screen.x, screen.y + rise * shownFor});
}
