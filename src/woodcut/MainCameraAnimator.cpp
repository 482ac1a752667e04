/*
 * Looks up the main camera and its animator on each call and stores neither, so a replaced camera
 * is picked up next time.
 */
#include "woodcut/MainCameraAnimator.h"

#include "platform/animation/Animator.h"
#include "platform/camera/Camera.h"
#include "platform/scene/GameObject.h"

void PlayMainCameraState(int stateHash) {
    Camera* camera = Camera::main();
    if (camera == nullptr) {
        return;
    }
    if (Animator* animator = camera->GetComponent<Animator>()) {
        animator->CrossFadeInFixedTime(stateHash, 0.0f, 0);
    }
}
