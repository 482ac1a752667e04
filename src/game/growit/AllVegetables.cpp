/*
 * Turns a count of grown vegetables into progress on the grow bar. Start sizes the bar from the
 * ridges found below this object, and each later increase sends the new count over the bar's
 * static channel. The bar's finished signal comes back to Finish, which publishes OnFinish for the
 * rest of the game.
 */
#include "game/growit/AllVegetables.h"

#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "game/growit/RidgeController.h"
#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"

using EventAggregation::EventAggregator;

void AllVegetables::IncreaseGrowedVegCount() {
    ++growedVegetables;
    UpdateGrowProgress();
}

void AllVegetables::OnEnable() { GrowBar::OnProgressFinished.Add(this, &AllVegetables::Finish); }

void AllVegetables::OnDisable() { GrowBar::OnProgressFinished.Remove(this, &AllVegetables::Finish); }

// By the first frame every bar of the scene is listening.
void AllVegetables::Start() {
    allRidges.clear();
    for (RidgeController* ridge : GetComponentsInChildren<RidgeController>()) {
        allRidges.emplace_back(ridge);
    }
    // The count is static and outlives this object, so without the reset a new level would begin
    // with the last one's total.
    growedVegetables = 0;
    InitProgress();
}

void AllVegetables::InitProgress() {
    if (allRidges.empty()) {
        // The bar's range would be empty and it could never fill.
        Debug::LogError("AllVegetables has no ridges: the level cannot be won");
    }
    initData.MaxValue = static_cast<float>(allRidges.size());
    GrowBar::InitializeProgress.Invoke(initData);
}

void AllVegetables::UpdateGrowProgress() {
    updData.CurrentValue = static_cast<float>(growedVegetables);
    GrowBar::UpdateProgress.Invoke(updData);
}

void AllVegetables::Finish(const OnFinishProgress<GrowProgressBar>& /*finished*/) {
    EventAggregator::Publish<OnFinish>();
}
