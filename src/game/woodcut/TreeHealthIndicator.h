#pragma once

#include "core/services/Service.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The tree's health bar and hit-point number. The bar drops at once; the number counts down to
// its destination.
class TreeHealthIndicator : public Service {
public:
    void RegisterService() override;
    void Awake() override;
    void Update() override;

    void Init(float hp);
    // Takes `damage` (a share of the whole bar) off the bar.
    void UpdateUiHealthBar(float damage);
    // The number counts down to `destinationHp`; 0 shows as 1, for the last hit.
    void UpdateHpText(int destinationHp);
    // Shows `value` at once.
    void SetCurrentHp(int value);

    float CurrentHpShown() const { return currentHp; }
    int DestinationHp() const { return destinationHp; }

    // Set in the scene.
    Ref<Image> fillBackground;

private:
    void ShowHp();

    Ref<Text> hpText;
    float currentHp = 0.0f;
    int destinationHp = 0;
    float hpChangeTime = 0.5f;
    // Never reset: the first change eases over half a second, once it reaches 1 changes show at once.
    float lerp = 0.0f;
    bool isGameStarted = false;
};
