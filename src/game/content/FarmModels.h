#pragma once

// The models every farm scene shares: fence posts and clouds.
void RegisterFarmModels();
