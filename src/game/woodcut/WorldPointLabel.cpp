/*
 * Turns a world position into a canvas position every frame and keeps labels under the same parent
 * from overlapping. A label's height is its projected point plus a steady rise plus a lift. On its
 * first visible frame a label raises the lift targets of its older siblings, and each of them then
 * climbs to its target in its own updates.
 */
#include "game/woodcut/WorldPointLabel.h"

#include "engine/camera/Camera.h"
#include "engine/time/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

// Everything is reset so that a label enabled again starts like a new one and makes room for
// itself once more.
void WorldPointLabel::OnEnable() {
    shownFor = 0.0f;
    lift = 0.0f;
    targetLift = 0.0f;
    placed = false;
}

void WorldPointLabel::Update() {
    shownFor += Time::deltaTime();
    if (lift < targetLift) {
        // The cap stops the climb exactly on target: at 1500 units a second and 60 frames a
        // second, a lift of 60 goes 25, 50, 60.
        lift = std::min(targetLift, lift + liftSpeed * Time::deltaTime());
    }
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
    const float y = screen.y + rise * shownFor + lift;
    rect->SetAnchoredPosition({screen.x, y});
    // The game places the label after taking it out, so its first frame is the first moment
    // its place is known.
    if (!placed) {
        placed = true;
        LiftOthersAbove(y);
    }
}

float WorldPointLabel::Spacing() const {
    if (spacing > 0.0f) {
        return spacing;
    }
    const RectTransform* rect = GetComponent<RectTransform>();
    return rect != nullptr ? rect->sizeDelta().y : 0.0f;
}

void WorldPointLabel::LiftOthersAbove(float y) {
    const Transform* parent = transform().parent();
    if (parent == nullptr) {
        return;
    }
    std::vector<WorldPointLabel*> older;
    for (Transform* sibling : parent->children()) {
        WorldPointLabel* other = sibling->gameObject().GetComponent<WorldPointLabel>();
        // A label not yet placed has no usable position, and one that is switched off takes up no
        // room.
        if (other != nullptr && other != this && other->placed && sibling->gameObject().activeInHierarchy()) {
            older.push_back(other);
        }
    }
    // Youngest first: each one must clear the one below it, where that one is going.
    std::stable_sort(older.begin(), older.end(),
              [](const WorldPointLabel* a, const WorldPointLabel* b) { return a->shownFor < b->shownFor; });
    float floor = y;
    for (WorldPointLabel* other : older) {
        const RectTransform* rect = other->GetComponent<RectTransform>();
        if (rect == nullptr) {
            continue;
        }
        // Measured where the label will be once its pending lift is done; using its present place
        // would lift it twice when hits come quickly.
        float going = rect->anchoredPosition().y + (other->targetLift - other->lift);
        // The new label's spacing serves for the whole stack. With spacing 40 and a new label at
        // 100, older ones at 110 and 145 are sent to 140 and 180.
        const float needed = floor + Spacing();
        if (going < needed) {
            other->targetLift += needed - going;
            going = needed;
        }
        floor = going;
    }
}
