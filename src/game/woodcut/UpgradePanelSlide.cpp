#include "game/woodcut/UpgradePanelSlide.h"

#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "engine/animation/Tween.h"

using EventAggregation::EventAggregator;

namespace {
// With the tree-phase indicators as the tree falls; with the win or lose panel as the level ends.
constexpr float AsideSeconds = 1.0f;
constexpr float BackSeconds = 0.8f;
}  // namespace

void UpgradePanelSlide::SubscribeToNecessaryEvents() {
    EventAggregator::Subscribe<OnTreeIsChopped>(this, &UpgradePanelSlide::StepAside);
    EventAggregator::Subscribe<OnFinish>(this, &UpgradePanelSlide::ComeBack);
    // A lost level (the developer keys) is between levels too.
    EventAggregator::Subscribe<OnPlayerDie>(this, &UpgradePanelSlide::ComeBack);
}

void UpgradePanelSlide::OnEnable() { SubscribeToNecessaryEvents(); }

void UpgradePanelSlide::StepAside() {
    if (panel.rect) {
        Tweens::AnchorPosY(*panel.rect, panel.startPos.y, AsideSeconds);
    }
}

void UpgradePanelSlide::ComeBack() {
    if (panel.rect) {
        Tweens::AnchorPosY(*panel.rect, panel.endPos.y, BackSeconds);
    }
}
