/*
 * Draws the number of disks the level asks for, sets up the inherited stage row, then lets each
 * finished disk add to the inherited score.
 */
#include "game/woodcut/WoodCutStageManager.h"

#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "engine/random/Random.h"

using EventAggregation::EventAggregator;

namespace {
constexpr int FewestDisks = 2;
constexpr int MostDisksExcluded = 5;
}  // namespace

void WoodCutStageManager::OnEnable() {
    // The upper bound is excluded, so 2 and 5 give 2, 3 or 4.
    scoreToWin = Random::Range(FewestDisks, MostDisksExcluded);
    CreateEmptyCircles();
    UpdateCurrentStage();
    SubscribeToNecessaryEvents();
}

void WoodCutStageManager::SubscribeToNecessaryEvents() {
    EventAggregator::Subscribe<OnDiskChopFinished>(static_cast<StageManager*>(this), &StageManager::AddScore);
}
