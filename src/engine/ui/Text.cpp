/*
 * Plain text becomes one run in the base style, or none when empty.
 */
#include "engine/ui/Text.h"

std::vector<RichTextRun> Text::Runs() const {
    if (!richText) {
        if (text.empty()) {
            return {};
        }
        return {RichTextRun{text, color, false, false, fontSize}};
    }
    return ParseRichText(text, color, fontSize);
}
