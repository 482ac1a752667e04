#pragma once

// The wood-cutting game's models: the wood and its trees, the cutter and his axe.
void RegisterWoodCutModels();
