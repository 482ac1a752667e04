#pragma once

#include "game/progress/IProgressBar.h"
#include "game/progress/ProgressChannel.h"

// A bar that belongs to one object and is driven by direct calls from it; it reports its end
// through a handler list of its own rather than a class-wide channel.
class GameObjectProgressBar : public IProgressBar {
public:
    // The finish handlers: add and remove through the list; assigning replaces it.
    virtual ProgressChannel<>& OnProgressFinished() = 0;
    virtual void SetOnProgressFinished(const ProgressChannel<>& handlers) = 0;
    virtual void Initialize(float minValue, float maxValue, float currentValue) = 0;
    virtual void UpdateCurrentProgress(float currentValue) = 0;
};
