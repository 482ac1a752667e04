/*
 * Rasterises glyphs with FreeType on first use and packs them into one square, single-channel
 * atlas, remembering where each one went. Glyph looks in the cache, then loads, renders, places
 * and copies; Touch gathers the rows that changed. Once a glyph does not fit, new ones are refused
 * until Reset empties the atlas. Metrics shares the faces but has its own cache, and NextCodePoint
 * splits UTF-8 text into the code points that Glyph takes.
 */
#include "backend/draw/FontAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>

// Owns the FreeType handles. The faces must go before the library, because FT_Done_FreeType
// destroys those still open and they would then be freed twice.
struct FontAtlas::Faces {
    FT_Library library = nullptr;
    FT_Face regular = nullptr;
    FT_Face bold = nullptr;  // null: embolden the regular face
    FT_Face sizedFace = nullptr;
    int sizedPixels = 0;

    ~Faces() {
        if (bold != nullptr) {
            FT_Done_Face(bold);
        }
        if (regular != nullptr) {
            FT_Done_Face(regular);
        }
        if (library != nullptr) {
            FT_Done_FreeType(library);
        }
    }

    // Falls back to the regular face when there is no bold one; Glyph then thickens the outline
    // itself.
    FT_Face Sized(int pixelSize, bool wantBold) {
        FT_Face face = wantBold && bold != nullptr ? bold : regular;
        // Each face remembers its own size; setting it is cheap but not free, so skip repeats.
        if (face != sizedFace || pixelSize != sizedPixels) {
            FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
            sizedFace = face;
            sizedPixels = pixelSize;
        }
        return face;
    }
};

FontAtlas::FontAtlas() : faces(std::make_unique<Faces>()), atlas(static_cast<size_t>(AtlasSize) * AtlasSize, 0) {}
FontAtlas::~FontAtlas() = default;

std::unique_ptr<FontAtlas> FontAtlas::Load(const std::string& regularPath, const std::string& boldPath,
                                           std::string& error) {
    std::unique_ptr<FontAtlas> font(new FontAtlas());
    Faces& f = *font->faces;
    if (FT_Init_FreeType(&f.library) != 0) {
        error = "FreeType could not start";
        return nullptr;
    }
    if (FT_New_Face(f.library, regularPath.c_str(), 0, &f.regular) != 0) {
        // Cleared so that the destructor skips a face that was not opened.
        f.regular = nullptr;
        error = "cannot load the font " + regularPath;
        return nullptr;
    }
    // A missing bold face is no error: it stays null and the font still loads.
    if (boldPath.empty() || FT_New_Face(f.library, boldPath.c_str(), 0, &f.bold) != 0) {
        f.bold = nullptr;
    }
    return font;
}

std::unique_ptr<FontAtlas> FontAtlas::LoadDefault(std::string& error) {
    return Load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                error);
}

// Makes room again after `full`. Pointers handed out by Glyph dangle after this, and the whole
// atlas counts as changed. Metrics stay, since they do not depend on where glyphs lie.
void FontAtlas::Reset() {
    glyphs.clear();
    std::fill(atlas.begin(), atlas.end(), std::uint8_t{0});
    shelfX = shelfY = shelfHeight = 0;
    full = false;
    Touch(0, AtlasSize);
}

// Grows one span of rows, `top` included and `bottom` not, to cover this change as well as the
// earlier ones.
void FontAtlas::Touch(int top, int bottom) {
    dirtyTop = std::min(dirtyTop, top);
    dirtyBottom = std::max(dirtyBottom, bottom);
}

// Fills shelves from left to right, each as high as its tallest glyph, with a one-pixel gap so
// neighbours do not touch. On an empty atlas a 10x12 glyph goes to x = 0 and an 8x15 one to x =
// 11; the next shelf then starts at y = 16. Returns false when the glyph does not fit.
bool FontAtlas::Place(int width, int height, int& x, int& y) {
    constexpr int pad = 1;
    if (shelfX + width + pad > AtlasSize) {
        shelfX = 0;
        shelfY += shelfHeight + pad;
        shelfHeight = 0;
    }
    if (shelfY + height + pad > AtlasSize || width + pad > AtlasSize) {
        return false;
    }
    x = shelfX;
    y = shelfY;
    shelfX += width + pad;
    shelfHeight = std::max(shelfHeight, height);
    return true;
}

const GlyphInfo* FontAtlas::Glyph(char32_t codepoint, int pixelSize, bool bold, bool italic) {
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    // Size and style sit below the code point: 'A' (65) at 16 pixels in bold gives 65 * 65536 + 64
    // + 1 = 4259905.
    const std::uint64_t key = (static_cast<std::uint64_t>(codepoint) << 16) | (static_cast<std::uint64_t>(pixelSize) << 2) |
                              (bold ? 1u : 0u) | (italic ? 2u : 0u);
    if (const auto found = glyphs.find(key); found != glyphs.end()) {
        return &found->second;
    }
    // Glyphs already cached are still found above; only new ones are refused.
    if (full) {
        return nullptr;
    }
    FT_Face face = faces->Sized(pixelSize, bold);
    FT_Matrix slant{0x10000, 0, 0, 0x10000};
    if (italic) {
        // In 16.16 fixed point this is 0.21875, so a point 16 pixels above the baseline moves 3.5
        // to the right.
        slant.xy = 0x3800;  // about 12 degrees, the usual synthetic oblique
    }
    FT_Set_Transform(face, &slant, nullptr);
    GlyphInfo info;
    if (FT_Load_Char(face, codepoint, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) == 0) {
        FT_GlyphSlot slot = face->glyph;
        if (bold && faces->bold == nullptr && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
            // The strength is in 64ths of a pixel: at size 16 it is 48, or 0.75 pixel.
            FT_Outline_Embolden(&slot->outline, pixelSize * 3);
        }
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0) {
            const FT_Bitmap& bm = slot->bitmap;
            info.width = static_cast<int>(bm.width);
            info.height = static_cast<int>(bm.rows);
            info.bearingX = slot->bitmap_left;
            info.bearingY = slot->bitmap_top;
            info.advance = static_cast<float>(slot->advance.x) / 64.0f;
            // A space has an advance but no pixels, so it takes no room in the atlas.
            if (info.width > 0 && info.height > 0) {
                if (!Place(info.width, info.height, info.atlasX, info.atlasY)) {
                    // Not cached, so the same glyph can be tried again after Reset.
                    full = true;
                    FT_Set_Transform(face, nullptr, nullptr);
                    return nullptr;
                }
                for (int row = 0; row < info.height; ++row) {
                    // Rows are copied one by one because the bitmap's pitch may differ from its
                    // width.
                    const std::uint8_t* src = bm.buffer + static_cast<std::ptrdiff_t>(row) * bm.pitch;
                    std::uint8_t* dst = &atlas[static_cast<size_t>(info.atlasY + row) * AtlasSize + info.atlasX];
                    std::copy(src, src + info.width, dst);
                }
                Touch(info.atlasY, info.atlasY + info.height);
            }
        }
    }
    FT_Set_Transform(face, nullptr, nullptr);
    // A character that failed to load or render is cached too, with its default info, so it is not
    // tried on every call.
    return &glyphs.emplace(key, info).first->second;
}

FontMetrics FontAtlas::Metrics(int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    const int key = pixelSize * 2 + (bold ? 1 : 0);
    if (const auto found = metrics.find(key); found != metrics.end()) {
        return found->second;
    }
    FT_Face face = faces->Sized(pixelSize, bold);
    FontMetrics m;
    m.ascender = static_cast<float>(face->size->metrics.ascender) / 64.0f;
    // FreeType gives the descender as negative below the baseline; here it is turned positive.
    m.descender = -static_cast<float>(face->size->metrics.descender) / 64.0f;
    m.lineHeight = static_cast<float>(face->size->metrics.height) / 64.0f;
    metrics.emplace(key, m);
    return m;
}

// Needs i < text.size() and moves i on by at least one byte, so a loop over the text ends even on
// malformed input, which yields U+FFFD.
char32_t NextCodePoint(const std::string& text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    if (i + static_cast<size_t>(extra) >= text.size()) {
        i = text.size();  // cut short at the end of the text
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char c = byte(i + static_cast<size_t>(k));
        if ((c & 0xC0) != 0x80) {
            // Stops at the byte that broke the sequence, so the next call reads it as a lead byte
            // of its own.
            i += static_cast<size_t>(k);
            return 0xFFFD;
        }
        // Each following byte adds six bits: E2 82 AC goes 2, 130, 8364, which is U+20AC.
        cp = (cp << 6) | (c & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}
