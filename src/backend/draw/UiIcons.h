#pragma once

#include "engine/math/Color.h"
#include "engine/ui/IconTable.h"
#include "backend/draw/UiGeometry.h"

// Pictures the UI draws from shapes in place of a sprite (IconTable.h), all inside the image's own
// rectangle (which stays the image's hit area). The window's own:
//   Coin      a gold coin with a rim and an embossed mark;
//   Pause     two upright bars;
//   Settings  a cog with eight teeth;
//   Sound     a speaker with two sound waves;
//   Card      a panel card: a soft shadow, a rounded face and a lighter band along its top;
// and the game's, drawn part by part as it registered them. The image's colour is the picture's
// main colour.
void PaintIcon(const IconDrawing& icon, const UiQuad& quad, const Color& color, UiGeometry& out);

// A plain button image as the game's button: a soft shadow under it, a darker lip below the face,
// the rounded face and a faint highlight on its upper half. Pressed, the face sits down on its lip
// and the shadow tightens. The face is `quad` itself when up.
void PaintCasualButton(const UiQuad& quad, const Color& color, bool pressed, UiGeometry& out);
