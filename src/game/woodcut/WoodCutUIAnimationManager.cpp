/*
 * Waits for the tree to fall, then starts three tweens together that bring the tree-phase panels
 * to their end heights.
 */
#include "game/woodcut/WoodCutUIAnimationManager.h"

#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "engine/animation/Tween.h"

using EventAggregation::EventAggregator;

namespace {
constexpr float SlideSeconds = 1.0f;

// Only the height is animated, so endPos.x has no effect here. The rectangle is used without a
// test and must be set in the scene.
void SlideToEnd(const MoveableRect& panel) { Tweens::AnchorPosY(*panel.rect, panel.endPos.y, SlideSeconds); }
}  // namespace

void WoodCutUIAnimationManager::SubscribeToNecessaryEvents() {
    EventAggregator::Subscribe<OnTreeIsChopped>(this, &WoodCutUIAnimationManager::MoveIndicators);
}

void WoodCutUIAnimationManager::OnEnable() { SubscribeToNecessaryEvents(); }

void WoodCutUIAnimationManager::MoveIndicators() {
    SlideToEnd(forceIndicator);
    SlideToEnd(treeHealthIndicator);
    SlideToEnd(progressBar);
}
