#pragma once

#include "game/growit/GrowProgressBar.h"
#include "game/progress/InitialData.h"
#include "game/progress/OnFinishProgress.h"
#include "game/progress/UpdateData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <vector>

class RidgeController;

// The garden: the parent of every ridge. It sets the grow bar to 0 of the ridges' count, moves it
// on with every vegetable a detector swallows, and wins the level when the bar is full.
class AllVegetables : public Component {
public:
    using GrowBar = SceneLineProgressBar<GrowProgressBar>;

    // Called by the detectors: one more vegetable grown.
    static void IncreaseGrowedVegCount();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void InitProgress();
    static void UpdateGrowProgress();
    void Finish(const OnFinishProgress<GrowProgressBar>& finished);

    std::vector<Ref<RidgeController>> allRidges;
    // One count for the whole garden; every level starts it again at 0.
    static inline int growedVegetables = 0;
    static inline UpdateData<GrowProgressBar> updData;
    InitialData<GrowProgressBar> initData;
};
