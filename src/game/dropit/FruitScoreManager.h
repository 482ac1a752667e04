#pragma once

#include "core/events/IEventSubscriber.h"
#include "game/levelflow/StageManager.h"
#include "engine/animation/Animator.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"

// The fruit game's row of stage circles: one point per catch, the eighth wins. It also shows the
// score popup over the catcher that made the catch.
class FruitScoreManager : public StageManager, public EventAggregation::IEventSubscriber {
public:
    void RegisterService() override;
    void OnEnable() override;
    void SubscribeToNecessaryEvents() override;

    // The popup, placed on the screen over `worldPosition`; a UI rectangle anchored at the
    // canvas's bottom-left corner, so its anchored position is a screen point.
    void ShowScoreAnimation(const Vector3& worldPosition);

    // Set in the scene.
    Ref<RectTransform> score;
    Ref<Animator> animator;
};
