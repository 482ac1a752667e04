/*
 * Pops a mark up over a target, lets it drift upward and switches it off when its time is up.
 * Show() restarts the clock, and size and position are both worked out from that elapsed time
 * alone.
 */
#include "game/woodcut/MissMark.h"

#include "engine/camera/Camera.h"
#include "engine/time/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace {
// Pops up past its size, settles, then shrinks away in the last part of its time.
constexpr float PopSeconds = 0.12f;
constexpr float PopScale = 1.3f;
constexpr float ShrinkShare = 0.3f;
constexpr float Rise = 60.0f;  // pixels per second, a little drift upward
}  // namespace

void MissMark::Show() {
    shownFor = 0.0f;
    gameObject().SetActive(true);
    // Placed at once, so the mark does not appear with the size and position its last showing
    // left.
    Place();
}

void MissMark::Update() {
    shownFor += Time::deltaTime();
    if (shownFor >= seconds) {
        gameObject().SetActive(false);
        return;
    }
    Place();
}

void MissMark::Place() {
    float scale = 1.0f;
    if (shownFor < PopSeconds) {
        // Grows from 0.3 to 1.3 in the first 0.12 s, passing 0.8 at 0.06 s; the next branch
        // settles it to 1 by 0.24 s.
        scale = 0.3f + (PopScale - 0.3f) * shownFor / PopSeconds;
    } else if (shownFor < 2.0f * PopSeconds) {
        scale = PopScale + (1.0f - PopScale) * (shownFor - PopSeconds) / PopSeconds;
    }
    // With seconds at 1 the shrink starts at 0.7 and reaches half size at 0.85. It overrides the
    // pop if they overlap.
    const float shrinkFrom = seconds * (1.0f - ShrinkShare);
    if (shownFor > shrinkFrom) {
        scale = std::max(0.0f, 1.0f - (shownFor - shrinkFrom) / (seconds - shrinkFrom));
    }
    transform().SetLocalScale({scale, scale, 1.0f});

    const Camera* camera = Camera::main();
    RectTransform* rect = GetComponent<RectTransform>();
    const Transform* target = over.Get();
    if (camera == nullptr || rect == nullptr || target == nullptr) {
        return;
    }
    const Vector3 screen = camera->WorldToScreenPoint(target->position());
    rect->SetAnchoredPosition({screen.x, screen.y + lift + Rise * shownFor});
}
