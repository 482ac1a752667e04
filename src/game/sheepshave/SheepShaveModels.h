#pragma once

// The shearing game's models: the sheep's head, ears and legs, and the clipper.
void RegisterSheepShaveModels();
