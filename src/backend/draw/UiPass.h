#pragma once

#include "backend/draw/GlObjects.h"
#include "backend/draw/UiGeometry.h"

#include <memory>
#include <string>

class FontAtlas;

// Draws the frame's UI triangles over the world in one blended draw, canvas units mapped onto the
// letterboxed viewport, with the font atlas (uploaded when it changed) for the glyphs.
class UiPass {
public:
    static std::unique_ptr<UiPass> Create(std::string& error);
    ~UiPass();

    void Draw(const UiGeometry& geometry, FontAtlas& font);

private:
    UiPass() = default;
    void EnsureIndices(int quads);

    GlProgram program;
    GLint projection = -1;
    GLint atlasSampler = -1;
    GlVertexArray vao;
    GlBuffer vertices;
    GlBuffer indices;
    int indexedQuads = 0;
    GlTexture atlas;
    bool atlasMade = false;
};
