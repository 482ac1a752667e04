#pragma once

#include "progress/IProgressBar.h"
#include "progress/InitialData.h"
#include "progress/OnFinishProgress.h"
#include "progress/UpdateData.h"

// A bar addressed by its type T through T's progress channels instead of by reference.
template <typename T>
class SceneProgressBar : public IProgressBar {
public:
    virtual const OnFinishProgress<T>& FinishProgress() const = 0;
    virtual void Initialize(InitialData<T> initData) = 0;
    virtual void UpdateCurrentProgress(UpdateData<T> progressData) = 0;
};
