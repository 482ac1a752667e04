#pragma once

// Vegetable growing's tune, with its key and its level, under the scene "GrowIt".
void RegisterGrowItTune();
