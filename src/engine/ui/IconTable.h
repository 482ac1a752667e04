#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <string>
#include <string_view>
#include <vector>

// The pictures the window draws from shapes in place of a sprite, looked up by the sprite's exact
// name in a table the game fills at start-up: the window never guesses a picture from a name.

// The window's own pictures of the UI's furniture.
enum class BuiltInIcon { None, Coin, Pause, Settings, Sound, Card };

enum class IconShape { RoundedRect, Ellipse };

// One shape of a drawn picture, in shares of r, the half side of the largest square the image's
// rectangle holds. Its centre is `at` from `origin`, both measured from the rectangle's middle
// (an origin groups parts, such as an axe's head and its edge); `halfSize` and `corner` are
// shares of r too, `degrees` turns it on top of the image's own turn.
struct IconPart {
    IconShape shape = IconShape::Ellipse;
    Vector2 origin;
    Vector2 at;
    Vector2 halfSize;
    float degrees = 0.0f;
    float corner = 0.0f;
    // True: the image's colour, rgb times `shade`; false: `color`, its alpha times the image's.
    bool imageColour = true;
    float shade = 1.0f;
    Color color = Color::white();
};

// A picture: one of the window's own, or parts of the game's drawing.
struct IconDrawing {
    BuiltInIcon builtIn = BuiltInIcon::None;
    std::vector<IconPart> parts;
};

// Adds the picture for a sprite name. False, and nothing changed, for an empty name or one that
// already has a picture.
bool RegisterIcon(std::string sprite, IconDrawing drawing);
// The picture for exactly this sprite name, or null (the sprite is drawn as a plain shape).
const IconDrawing* FindIcon(std::string_view sprite);
