#pragma once

// Vegetable growing's sounds: picking up and dropping, the watering can's pour and the baskets' answers.
void RegisterGrowItSounds();
