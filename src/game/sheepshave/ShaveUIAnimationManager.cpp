#include "game/sheepshave/ShaveUIAnimationManager.h"

#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "engine/animation/Tween.h"

using EventAggregation::EventAggregator;

namespace {
constexpr float SlideSeconds = 1.0f;

// A panel missing from the scene is skipped: a throw here would end the publish of OnStartGame
// or OnFinish for every listener after this one.
void SlideTo(const MoveableRect& panel, float y) {
    if (RectTransform* rect = panel.rect.Get()) {
        Tweens::AnchorPosY(*rect, y, SlideSeconds);
    }
}
}  // namespace

void ShaveUIAnimationManager::SubscribeToNecessaryEvents() {
    EventAggregator::Subscribe<OnStartGame>(this, &ShaveUIAnimationManager::ShowBars);
    EventAggregator::Subscribe<OnFinish>(this, &ShaveUIAnimationManager::HideBars);
}

void ShaveUIAnimationManager::OnEnable() { SubscribeToNecessaryEvents(); }

void ShaveUIAnimationManager::ShowBars() {
    SlideTo(stageBar, stageBar.endPos.y);
    SlideTo(progressBar, progressBar.endPos.y);
}

void ShaveUIAnimationManager::HideBars() {
    SlideTo(stageBar, stageBar.startPos.y);
    SlideTo(progressBar, progressBar.startPos.y);
}
