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

    // What the player reads, tags removed (or the raw text when rich text is off).
    std::string PlainText() const { return richText ? StripRichText(text) : text; }
    std::vector<RichTextRun> Runs() const;
};
