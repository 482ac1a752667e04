#pragma once

// The fruit game's models: each fruit, and the crate that takes it with the fruit on its front.
void RegisterDropItModels();
