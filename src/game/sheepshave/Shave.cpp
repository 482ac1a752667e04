/*
 * Reports a sheep's wool to the bar as the number of its transform's children, taking the count at
 * Start as full.
 */
#include "game/sheepshave/Shave.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void Shave::Start() {
    ownCollider = GetComponent<Collider>();
    InitializeShaveProgressBar();
}

void Shave::InitializeShaveProgressBar() {
    startWoolCount = transform().childCount();
    const float wool = static_cast<float>(startWoolCount);
    shaveProgressInitial.MinValue = 0.0f;
    shaveProgressInitial.MaxValue = wool;
    shaveProgressInitial.CurrentValue = wool;
    WoolBar::InitializeProgress.Invoke(shaveProgressInitial);
}

void Shave::UpdateShaveProgress() {
    const int wool = transform().childCount();
    // Compared with the start count, not the last one sent: starting from 200, a count of 150 is
    // sent on each call that finds it.
    if (wool == startWoolCount) {
        return;
    }
    // At 0 the bar finishes, and the machine brings the next sheep before this returns.
    shavingProgressUpdate.CurrentValue = static_cast<float>(wool);
    WoolBar::UpdateProgress.Invoke(shavingProgressUpdate);
}
