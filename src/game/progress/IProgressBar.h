#pragma once

// What every progress bar shows to the outside, however it is driven.
class IProgressBar {
public:
    virtual ~IProgressBar() = default;

    virtual bool Finished() const = 0;
    virtual float MinValue() const = 0;
    virtual float MaxValue() const = 0;
    virtual float CurrentValue() const = 0;
    virtual bool RevertVisual() const = 0;
    virtual bool Decrease() const = 0;

    // (CurrentValue - MinValue) / (MaxValue - MinValue), unclamped.
    virtual float CurrentProgress() const = 0;
    virtual void UpdateUI() = 0;
    virtual void CheckProgress() = 0;
};
