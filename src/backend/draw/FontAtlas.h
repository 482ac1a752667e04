#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// A glyph rasterised into the atlas, in pixels at the size it was asked for.
struct GlyphInfo {
    int atlasX = 0;  // top-left corner in the atlas
    int atlasY = 0;
    int width = 0;
    int height = 0;
    int bearingX = 0;  // pen to the bitmap's left edge
    int bearingY = 0;  // baseline up to the bitmap's top edge
    float advance = 0.0f;
};

struct FontMetrics {
    float ascender = 0.0f;   // pixels above the baseline
    float descender = 0.0f;  // pixels below it (positive)
    float lineHeight = 0.0f;
};

// The TrueType font the labels are drawn in (DejaVu Sans from Debian, through FreeType), its glyphs
// rasterised on first use at the pixel size the screen needs and packed into one 8-bit coverage
// atlas. Bold uses the bold face when it is installed, else emboldens; italic slants the outline.
// CPU only: the renderer uploads the atlas when it changes.
class FontAtlas {
public:
    static constexpr int AtlasSize = 2048;
    static constexpr int MaxPixelSize = 400;

    // Null, with `error` set, when the regular face cannot be loaded.
    static std::unique_ptr<FontAtlas> Load(const std::string& regularPath, const std::string& boldPath,
                                           std::string& error);
    // The Debian paths of DejaVu Sans and DejaVu Sans Bold.
    static std::unique_ptr<FontAtlas> LoadDefault(std::string& error);
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // Null for a glyph that has no room left in the atlas this frame (see overflowed()).
    const GlyphInfo* Glyph(char32_t codepoint, int pixelSize, bool bold, bool italic);
    FontMetrics Metrics(int pixelSize, bool bold);

    const std::vector<std::uint8_t>& pixels() const { return atlas; }
    // The rows changed since the last upload, [dirtyTop, dirtyBottom); empty when nothing changed.
    // The renderer uploads them and calls MarkUploaded.
    int dirtyTop = 0;
    int dirtyBottom = AtlasSize;
    bool dirty() const { return dirtyTop < dirtyBottom; }
    void MarkUploaded() { dirtyTop = AtlasSize; dirtyBottom = 0; }
    // A glyph found no room: the caller resets the atlas and lays the frame out again.
    bool overflowed() const { return full; }
    void Reset();

    struct Faces;

private:
    FontAtlas();
    bool Place(int width, int height, int& x, int& y);
    void Touch(int top, int bottom);

    std::unique_ptr<Faces> faces;
    std::vector<std::uint8_t> atlas;
    std::unordered_map<std::uint64_t, GlyphInfo> glyphs;
    std::unordered_map<int, FontMetrics> metrics;  // by pixel size and face; sizing a face is not free
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
    bool full = false;
};

// The next code point of UTF-8 text from `i`, which moves past it; a malformed byte reads as U+FFFD.
char32_t NextCodePoint(const std::string& text, size_t& i);
