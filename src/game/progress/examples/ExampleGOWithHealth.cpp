/*
 * Listens for the bar's end while enabled, loads the bar at Start and sends it the remaining
 * health after each hit.
 */
#include "game/progress/examples/ExampleGOWithHealth.h"

void ExampleGOWithHealth::OnEnable() {
    if (ExampleGOLineProgressBar* bar = healthBar.Get()) {
        bar->OnProgressFinished().Add(this, &ExampleGOWithHealth::Death);
    }
}

void ExampleGOWithHealth::OnDisable() {
    if (ExampleGOLineProgressBar* bar = healthBar.Get()) {
        bar->OnProgressFinished().Remove(this, &ExampleGOWithHealth::Death);
    }
}

void ExampleGOWithHealth::Start() { healthBar->Initialize(0.0f, maxHP, currentHP); }

void ExampleGOWithHealth::ApplyDamage(float damage) {
    // Health may drop below zero: from a full 10, 15 damage leaves -5, progress -0.5, which still
    // finishes the bar.
    currentHP -= damage;
    healthBar->UpdateCurrentProgress(currentHP);
}
