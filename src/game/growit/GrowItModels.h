#pragma once

// The garden game's models: the vegetables, their trays, the soil bed and the watering can.
void RegisterGrowItModels();
