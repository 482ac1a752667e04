/*
 * Ties catches to the row of stage circles. OnEnable sets the target, starts the base class and
 * subscribes its AddScore to OnCatchFruit, while the popup is shown by a direct call from
 * FruitCatcher.
 */
#include "game/dropit/FruitScoreManager.h"

#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "game/dropit/DropItParameters.h"
#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"

void FruitScoreManager::RegisterService() { ServiceLocator::Instance().Register<FruitScoreManager>(this); }

void FruitScoreManager::OnEnable() {
    // Set before the base class's OnEnable runs, so the target of 8 is already in place there.
    scoreToWin = DropItParameters::ScoreToWin;
    StageManager::OnEnable();
    SubscribeToNecessaryEvents();
}

void FruitScoreManager::SubscribeToNecessaryEvents() {
    // The cast gives the object pointer the same class as the member pointer, since AddScore
    // belongs to StageManager.
    EventAggregation::EventAggregator::Subscribe<OnCatchFruit>(static_cast<StageManager*>(this),
                                                               &StageManager::AddScore);
}

void FruitScoreManager::ShowScoreAnimation(const Vector3& worldPosition) {
    // Without a main camera the popup still shows, at the place it last had.
    if (const Camera* camera = Camera::main()) {
        const Vector3 screenPoint = camera->WorldToScreenPoint(worldPosition);
        score->SetAnchoredPosition({screenPoint.x, screenPoint.y});
    }
    score->gameObject().SetActive(true);
    animator->SetTrigger(animateHash);
}
