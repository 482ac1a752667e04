/*
 * Chains two progress bars through their finish events: each finished health bar raises the cut
 * count, and that count becomes the stage bar's value.
 */
#include "game/progress/examples/ExampleTreeController.h"

using HealthBar = SceneLineProgressBar<HealthExampleTreeProgressBar>;
using StageBar = SceneLineProgressBar<StageExampleTreeProgressBar>;

void ExampleTreeController::OnEnable() {
    HealthBar::OnProgressFinished.Add(this, &ExampleTreeController::OnTreeCut);
    StageBar::OnProgressFinished.Add(this, &ExampleTreeController::OnAllTreesCut);
}

void ExampleTreeController::OnDisable() {
    HealthBar::OnProgressFinished.Remove(this, &ExampleTreeController::OnTreeCut);
    StageBar::OnProgressFinished.Remove(this, &ExampleTreeController::OnAllTreesCut);
}

void ExampleTreeController::Start() {
    stageInitData.MinValue = 0.0f;
    stageInitData.MaxValue = static_cast<float>(treesCountToWin);
    stageInitData.CurrentValue = 0.0f;
    StageBar::InitializeProgress.Invoke(stageInitData);
}

void ExampleTreeController::OnTreeCut(OnFinishProgress<HealthExampleTreeProgressBar> /*finish*/) {
    ++cuttedTreesCount;
    // The running total is sent, not a step: with treesCountToWin at 3, the second cut sends 2 on
    // a bar from 0 to 3.
    stageUpdateData.CurrentValue = static_cast<float>(cuttedTreesCount);
    StageBar::UpdateProgress.Invoke(stageUpdateData);
}
