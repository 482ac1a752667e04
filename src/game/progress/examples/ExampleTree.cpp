/*
 * Drives a health bar purely through its type's static channels, listening for the finish only
 * while enabled. Start sends the range, and each hit then sends the new health.
 */
#include "game/progress/examples/ExampleTree.h"

using HealthBar = SceneLineProgressBar<HealthExampleTreeProgressBar>;

void ExampleTree::OnEnable() { HealthBar::OnProgressFinished.Add(this, &ExampleTree::OnHealthFinished); }

void ExampleTree::OnDisable() { HealthBar::OnProgressFinished.Remove(this, &ExampleTree::OnHealthFinished); }

// Before the first frame: every bar has been activated by now and is listening.
void ExampleTree::Start() {
    currentHealth = maxHealth;
    healthInitData.MinValue = 0.0f;
    healthInitData.MaxValue = maxHealth;
    // With a positive maxHealth, starting full gives progress 1, so the bar counts down and
    // finishes at zero.
    healthInitData.CurrentValue = maxHealth;
    HealthBar::InitializeProgress.Invoke(healthInitData);
}

void ExampleTree::ApplyDamage(float amount) {
    currentHealth -= amount;
    healthUpdateData.CurrentValue = currentHealth;
    HealthBar::UpdateProgress.Invoke(healthUpdateData);
}
