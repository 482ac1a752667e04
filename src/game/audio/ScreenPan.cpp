/*
 * Turns the horizontal pixel position of a world point into a pan, with 0 when no position can be
 * worked out.
 */
#include "game/audio/ScreenPan.h"

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"

#include <algorithm>

float ScreenPan(const Vector3& world) {
    const Camera* camera = Camera::main();
    const int width = Screen::width();
    if (camera == nullptr || width <= 0) {
        return 0.0f;
    }
    const Vector3 screen = camera->WorldToScreenPoint(world);
    if (screen.z <= 0.0f) {
        return 0.0f;  // behind the camera: heard, not placed
    }
    // On a screen 800 pixels wide, x = 600 gives 2 * 600 / 800 - 1 = 0.5; points beyond an edge
    // are held at that edge.
    return std::clamp(2.0f * screen.x / static_cast<float>(width) - 1.0f, -1.0f, 1.0f);
}
