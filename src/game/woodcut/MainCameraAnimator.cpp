/*
 * Looks up the main camera and its animator on each call, so no reference is kept between calls.
 */
#include "game/woodcut/MainCameraAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"

void PlayMainCameraState(int stateHash) {
    Camera* camera = Camera::main();
    if (camera == nullptr) {
        return;
    }
    if (Animator* animator = camera->GetComponent<Animator>()) {
        animator->CrossFadeInFixedTime(stateHash, 0.0f, 0);
    }
}
