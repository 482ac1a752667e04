/*
 * Turns a mouse drag into a throw. Press fixes the start point and shows the line, Hold measures
 * the pull from there while the button is down, and Release hands the thrower the opposite of it.
 * The gesture lives in startPos and dragDirection between frames. The pull is stored at full
 * length and capped where the line is drawn and the fruit thrown.
 */
#include "game/dropit/Dragger.h"

#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "game/dropit/Thrower.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "game/levelflow/GameConstants.h"

namespace {
Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    const float length = v.Magnitude();
    // Scales down without turning: length 1.4 with a limit of 0.7 is multiplied by 0.5. A zero
    // vector takes the other branch, so there is no division by zero.
    return length > maxLength ? v * (maxLength / length) : v;
}
}  // namespace

void Dragger::Awake() {
    thrower = GetComponent<Thrower>();
    camera = Camera::main();
    lineRenderer = GetComponent<LineRenderer>();
}

bool Dragger::ToShoot(const Vector3& direction) { return direction.Magnitude() > GameConstants::TouchEdge; }

void Dragger::DebugRay(const Ray& /*ray*/) {}

void Dragger::Update() {
    // Three separate tests rather than a chain, so one frame can run several steps, in the order
    // press, hold, release.
    if (Input::GetMouseButtonDown(0)) {
        Press();
    }
    if (Input::GetMouseButton(0)) {
        Hold();
    }
    if (Input::GetMouseButtonUp(0)) {
        Release();
    }
}

void Dragger::Press() {
    lineRenderer->SetEnabled(true);
    Audio::Play("pull");
    // Point 0 is where the press landed, point 1 is the end of the pull, which Hold sets.
    lineRenderer->SetPositionCount(2);
    const Ray ray = camera->ScreenPointToRay(Input::mousePosition());
    DebugRay(ray);
    // A press on nothing keeps the last press point, so the pull is measured from there.
    RaycastHit hit;
    if (Physics::Raycast(ray, hit, RayDistance)) {
        startPos = hit.point;
        lineRenderer->SetPosition(0, startPos);
    }
}

void Dragger::Hold() {
    const Ray ray = camera->ScreenPointToRay(Input::mousePosition());
    RaycastHit hit;
    // When the ray meets nothing, the last measured pull and line end stay, so dragging past the
    // scene's edge does not cancel the throw.
    if (!Physics::Raycast(ray, hit, RayDistance)) {
        return;
    }
    dragDirection = hit.point - startPos;
    endPos = startPos + ClampMagnitude(dragDirection, MaxPull);
    lineRenderer->SetPosition(1, endPos);
}

void Dragger::Release() {
    lineRenderer->SetEnabled(false);
    // Checked before the throw, the sound and the event, so a pull that is too short or a thrower
    // without a fruit just hides the line.
    if (!ToShoot(dragDirection) || !thrower->HasActiveFruit()) {
        return;
    }
    thrower->Throw(-ClampMagnitude(dragDirection, MaxPull));
    Audio::Play("whoosh");
    EventAggregation::EventAggregator::Publish<OnThrowFruit>();
}
