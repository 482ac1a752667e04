#pragma once

#include "engine/math/Color.h"
#include "backend/draw/UiGeometry.h"

#include <string_view>

// Pictures the UI draws from shapes, by sprite name, all inside the image's own rectangle (which
// stays the image's hit area): a sprite name containing
//   "coin"      a gold coin with a rim and an embossed mark;
//   "pause"     two upright bars;
//   "settings"  a cog with eight teeth;
//   "sound"     a speaker with two sound waves;
//   "card"      a panel card: a soft shadow, a rounded face and a lighter band along its top.
// The names the game uses are "icon_coin", "icon_pause", "icon_settings", "icon_sound" and
// "panel_card". The image's colour is the picture's main colour.
enum class UiIcon { None, Coin, Pause, Settings, Sound, Card };
UiIcon IconForSprite(std::string_view sprite);

void PaintIcon(UiIcon icon, const UiQuad& quad, const Color& color, UiGeometry& out);

// A plain button image as the game's button: a soft shadow under it, a darker lip below the face,
// the rounded face and a faint highlight on its upper half. Pressed, the face sits down on its lip
// and the shadow tightens. The face is `quad` itself when up.
void PaintCasualButton(const UiQuad& quad, const Color& color, bool pressed, UiGeometry& out);
