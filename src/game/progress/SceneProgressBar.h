#pragma once

#include "game/progress/IProgressBar.h"
#include "game/progress/InitialData.h"
#include "game/progress/OnFinishProgress.h"
#include "game/progress/UpdateData.h"

// A bar addressed by its type T through T's progress channels instead of by reference.
template <typename T>
class SceneProgressBar : public IProgressBar {
public:
    virtual const OnFinishProgress<T>& FinishProgress() const = 0;
    virtual void Initialize(InitialData<T> initData) = 0;
    virtual void UpdateCurrentProgress(UpdateData<T> progressData) = 0;
};
