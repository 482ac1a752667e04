#pragma once

#include "engine/math/Color.h"

class GameObject;

// A panel's dark shade over the whole screen, the one look every panel dims the game with: `g`
// stretched over its parent (a root canvas covers the screen anyway), an image of `color` that
// takes the presses the panel's buttons miss, and a fade in and out that never scales it with the
// panel around it. Returns `g`.
GameObject& MakePanelShade(GameObject& g, const Color& color);
