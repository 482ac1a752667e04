#pragma once

#include "backend/draw/CameraView.h"
#include "backend/draw/CasterCells.h"
#include "backend/draw/GlObjects.h"
#include "backend/draw/ShadowPass.h"
#include "backend/draw/SkyPass.h"
#include "backend/draw/WorldDrawList.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Draws a WorldDrawList with OpenGL: the solid meshes' depth from the sun into the shadow map,
// then the solid meshes instanced per mesh (depth tested and written, back faces culled, lit by
// the sun through the shadow map), the sky where nothing was drawn, then line ribbons,
// see-through meshes farthest first and particles, blended over them. Needs the context current
// for its whole life.
class WorldPass {
public:
    // Null, with `error` set, when a program does not build.
    static std::unique_ptr<WorldPass> Create(std::string& error);
    ~WorldPass();

    void Draw(const WorldDrawList& list, const CameraView& camera);

    // Shadows on or off (HOMESTEAD_SHADOWS=0 starts with them off): for measuring what they cost.
    void SetShadows(bool on) { shadowsOn = on; }
    bool shadows() const { return shadowsOn && shadow != nullptr; }

private:
    WorldPass() = default;
    struct GpuMesh {
        int key = -1;
        GlVertexArray vao;
        GlBuffer vertices;
        GlBuffer indices;
        GLsizei indexCount = 0;
    };
    GpuMesh& MeshFor(int key);
    void SetMeshUniforms(GLuint program, const CameraView& camera, const Matrix4& light) const;

    // Draws `count` copies from the frame's instance buffer, starting at copy `first`.
    void DrawInstances(GpuMesh& mesh, size_t first, size_t count, bool mirrored);
    // Particles as quads of four corners each: tiny instances cost a software rasteriser more
    // than the vertices they save.
    void DrawParticles(const WorldDrawList& list, const CameraView& camera);

    // The steps of Draw, in its order. Where the see-through and the on-top copies start in the
    // frame's instance buffer, after the batches' solid ones.
    struct InstanceStarts {
        size_t transparent = 0;
        size_t onTop = 0;
    };
    InstanceStarts UploadInstances(const WorldDrawList& list);
    void DrawShadows(const WorldDrawList& list, const Matrix4& light);
    // The solid batches, the ground last; `ground` is the mesh program's ground flag.
    void DrawSolids(const WorldDrawList& list, GLint ground);
    void DrawLines(const WorldDrawList& list, const CameraView& camera);
    void DrawTransparent(const WorldDrawList& list, size_t first, GLint ground);
    void DrawOnTop(const WorldDrawList& list, size_t first, GLint ground);

    // Every copy of the frame in one buffer, written once: software OpenGL stalls when a buffer
    // still waiting to be drawn is written again within the frame.
    std::vector<MeshInstance> frameInstances;
    GlBuffer instanceBuffer;

    GlProgram meshProgram;
    std::unique_ptr<ShadowPass> shadow;
    std::unique_ptr<SkyPass> sky;
    bool shadowsOn = true;
    bool castingShadows = false;
    CasterCells casterCells;  // both faces cast: a caster's winding does not matter to the sun
    std::vector<std::unique_ptr<GpuMesh>> meshes;

    struct BillboardVertex {
        float corner[2];
        float positionSize[4];
        float color[4];
    };
    std::vector<BillboardVertex> billboardVertices;
    std::vector<std::uint32_t> billboardIndices;
    GlProgram billboardProgram;
    GlVertexArray billboardVao;
    GlBuffer billboardVertexBuffer;
    GlBuffer billboardIndexBuffer;

    GlProgram lineProgram;
    GlVertexArray lineVao;
    GlBuffer lineVertices;
};
