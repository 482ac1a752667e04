/*
 * Sends the frame's UI quads and the font atlas to OpenGL and draws them with one indexed call.
 * Create builds the program, buffers and attribute layout once and leaves the atlas texture
 * without storage, which the first Draw gives it; later draws refresh just the changed rows.
 * Vertices are uploaded afresh for each draw that has quads, while the indices depend on nothing
 * but the quad count and are rebuilt when it outgrows them. A current OpenGL context is needed
 * throughout.
 */
#include "backend/draw/UiPass.h"

#include "engine/input/Input.h"
#include "backend/draw/FontAtlas.h"
#include "engine/math/Matrix4.h"
#include "backend/draw/Shaders.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {
void* Offset(size_t bytes) { return reinterpret_cast<void*>(bytes); }

// Records into the bound vertex array and reads from the bound GL_ARRAY_BUFFER, so Create binds
// both first.
void Attribute(GLuint index, GLint components, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, sizeof(UiVertex), Offset(offset));
}
}  // namespace

std::unique_ptr<UiPass> UiPass::Create(std::string& error) {
    std::unique_ptr<UiPass> pass(new UiPass());
    pass->program = BuildProgram(Shaders::UiVertex, Shaders::UiFragment, error);
    if (!pass->program) {
        return nullptr;
    }
    pass->projection = glGetUniformLocation(pass->program.get(), "uProjection");
    pass->atlasSampler = glGetUniformLocation(pass->program.get(), "uAtlas");
    pass->vao = MakeVertexArray();
    pass->vertices = MakeBuffer();
    pass->indices = MakeBuffer();
    glBindVertexArray(pass->vao.get());
    glBindBuffer(GL_ARRAY_BUFFER, pass->vertices.get());
    Attribute(0, 2, offsetof(UiVertex, position));
    Attribute(1, 2, offsetof(UiVertex, local));
    Attribute(2, 2, offsetof(UiVertex, halfSize));
    Attribute(3, 2, offsetof(UiVertex, uv));
    Attribute(4, 4, offsetof(UiVertex, color));
    Attribute(5, 4, offsetof(UiVertex, shape));
    Attribute(6, 4, offsetof(UiVertex, fill));
    // The element buffer binding is part of the vertex array's state, so it has to be made before
    // the array is unbound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, pass->indices.get());
    glBindVertexArray(0);

    pass->atlas = MakeTexture();
    glBindTexture(GL_TEXTURE_2D, pass->atlas.get());
    // Only level 0 ever gets pixels; the default minifying filter wants mipmaps and would leave
    // the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return pass;
}

UiPass::~UiPass() = default;

void UiPass::EnsureIndices(int quads) {
    if (quads <= indexedQuads) {
        return;
    }
    // Doubles from 1024, so 3000 quads get room for 4096 and a slowly growing UI seldom rebuilds.
    int want = indexedQuads > 0 ? indexedQuads : 1024;
    while (want < quads) {
        want *= 2;
    }
    std::vector<std::uint32_t> data;
    data.reserve(static_cast<size_t>(want) * 6);
    for (std::uint32_t q = 0; q < static_cast<std::uint32_t>(want); ++q) {
        // Four vertices a quad, two triangles sharing the edge from first to third: quad 2 gives
        // 8, 9, 10 and 8, 10, 11.
        const std::uint32_t b = q * 4;
        data.insert(data.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    glBindVertexArray(vao.get());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(std::uint32_t)), data.data(),
                 GL_STATIC_DRAW);
    indexedQuads = want;
}

void UiPass::Draw(const UiGeometry& geometry, FontAtlas& font) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas.get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (!atlasMade) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, FontAtlas::AtlasSize, FontAtlas::AtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                     font.pixels().data());
        atlasMade = true;
        font.MarkUploaded();
    } else if (font.dirty()) {
        // Only the rows with new glyphs: a label growing in a tween adds sizes every frame.
        const int top = font.dirtyTop;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, FontAtlas::AtlasSize, font.dirtyBottom - top, GL_RED,
                        GL_UNSIGNED_BYTE, font.pixels().data() + static_cast<size_t>(top) * FontAtlas::AtlasSize);
        font.MarkUploaded();
    }
    const int quads = geometry.QuadCount();
    // Comes after the atlas upload, so new glyph rows reach the texture even when there is nothing
    // to draw.
    if (quads == 0) {
        return;
    }
    EnsureIndices(quads);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has a source factor of one: half-opaque over opaque stays 0.5 + 0.5 = 1, where
    // GL_SRC_ALPHA would leave 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program.get());
    const Matrix4 ortho =
        Matrix4::Ortho2D(0.0f, static_cast<float>(Screen::width()), 0.0f, static_cast<float>(Screen::height()));
    glUniformMatrix4fv(projection, 1, GL_FALSE, ortho.data());
    glUniform1i(atlasSampler, 0);
    glBindVertexArray(vao.get());
    glBindBuffer(GL_ARRAY_BUFFER, vertices.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(UiVertex)),
                 geometry.vertices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    // glClear obeys the depth mask, so a later depth clear would do nothing with it still off.
    glDepthMask(GL_TRUE);
}
