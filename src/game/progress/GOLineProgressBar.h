#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "game/progress/GameObjectProgressBar.h"
#include "game/progress/ProgressValues.h"

// A fill bar that belongs to one object (the health bar over one of many enemies). Its owner
// holds a reference to it and calls it; its log lines name the bar's scene object. Calls reach it
// whether or not it is active: it listens to nothing.
class GOLineProgressBar : public Component, public GameObjectProgressBar {
public:
    // Set in the scene.
    Ref<Image> progressBarImage;
    bool revert = false;

    ProgressChannel<>& OnProgressFinished() final { return onProgressFinished; }
    void SetOnProgressFinished(const ProgressChannel<>& handlers) final { onProgressFinished = handlers; }
    // Leaves the finish handlers as they are.
    void Initialize(float minValue, float maxValue, float currentValue) final;
    // The finish handlers run before the bar shows the new value.
    void UpdateCurrentProgress(float currentValue) final;

    bool Finished() const final { return values.finished; }
    float MinValue() const final { return values.minValue; }
    float MaxValue() const final { return values.maxValue; }
    float CurrentValue() const final { return values.currentValue; }
    bool RevertVisual() const final { return revert; }
    bool Decrease() const final { return values.decrease; }

    float CurrentProgress() const final { return ProgressOf(values); }
    void UpdateUI() final;
    void CheckProgress() final;

    // The progress as drawn: mirrored when `revert` is on. The finish test never uses it.
    float CurrentVisualProgress() const { return revert ? MirroredProgressOf(values) : CurrentProgress(); }

private:
    ProgressValues values;
    ProgressChannel<> onProgressFinished;
};
