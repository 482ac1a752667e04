#pragma once

#include "platform/physics/Collider.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "progress/InitialData.h"
#include "progress/UpdateData.h"
#include "sheepshave/SheepShaveProgressBar.h"

// On the root of every sheep. Its wool is its direct children, one piece each; it counts them
// and drives the wool bar, which starts full and counts down to the last piece.
class Shave : public Component {
public:
    // Takes the sheep's own collider and fills the wool bar.
    void Start() override;

    void InitializeShaveProgressBar();
    // Recounts the wool; the bar hears of it only once the count has changed since the start.
    void UpdateShaveProgress();

    // The sheep's own collider, on its root object; absent before the first frame.
    Collider* collider() const { return ownCollider.Get(); }

    int startWoolCount = 0;
    InitialData<SheepShaveProgressBar> shaveProgressInitial;
    UpdateData<SheepShaveProgressBar> shavingProgressUpdate;

private:
    using WoolBar = SceneLineProgressBar<SheepShaveProgressBar>;

    Ref<Collider> ownCollider;
};
