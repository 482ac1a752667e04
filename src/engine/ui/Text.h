#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/RichText.h"

#include <string>
#include <vector>

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// A label on a UI rectangle. The text may carry rich-text tags (see RichText.h); the window layer
// draws ParseRichText(text, color, fontSize). Labels never stop presses.
class Text : public Component {
public:
    std::string text;
    Color color = Color::white();
    float fontSize = 36.0f;
    TextAlignment alignment = TextAlignment::Center;
    bool richText = true;
    // A firm dark edge and shadow whatever the colour: for a number that pops up over the scene
    // in red or green, where the window's own edge (given to light text only) would leave it
    // lost on grass or bark. Only a drawing.
    bool outlined = false;

    // What the player reads, tags removed (or the raw text when rich text is off).
    std::string PlainText() const { return richText ? StripRichText(text) : text; }
    std::vector<RichTextRun> Runs() const;
};
