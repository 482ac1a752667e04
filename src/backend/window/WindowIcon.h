#pragma once

#include "backend/image/Png.h"

// The window's icon, drawn in code: a log on a green field under a yellow sun, on a rounded sky
// square, `size` x `size` pixels, transparent outside the square.
PixelImage DrawWindowIcon(int size);
