#pragma once

#include "engine/scene/Component.h"
#include "game/progress/examples/HealthExampleTreeProgressBar.h"
#include "game/progress/examples/StageExampleTreeProgressBar.h"

// One bar's end advancing another: each tree whose health runs out counts as cut on the stage
// bar, whose end would win the game. Shows the pattern; no scene of the game uses it.
class ExampleTreeController : public Component {
public:
    int treesCountToWin = 0;
    int cuttedTreesCount = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void OnTreeCut(OnFinishProgress<HealthExampleTreeProgressBar> finish);
    void OnAllTreesCut(OnFinishProgress<StageExampleTreeProgressBar> /*finish*/) {}

    InitialData<StageExampleTreeProgressBar> stageInitData;
    UpdateData<StageExampleTreeProgressBar> stageUpdateData;
};
