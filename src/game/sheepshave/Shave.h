#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/progress/InitialData.h"
#include "game/progress/UpdateData.h"
#include "game/sheepshave/SheepShaveProgressBar.h"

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
