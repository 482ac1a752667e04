/*
 * Draws one frame of the world from a WorldDrawList through OpenGL. Draw first packs every mesh
 * copy into a single instance buffer, and the later steps find their copies in it by index, so
 * they must walk the lists in the same order as the packing. The shadow step runs before the mesh
 * uniforms are set because it fills casterCells, which those uniforms read. GPU meshes are built
 * the first time a key is asked for and kept in `meshes`. Much of the control flow is OpenGL state
 * (current program, culling, depth mask, blending) handed from one step to the next, so reordering
 * steps changes the picture.
 */
#include "backend/draw/WorldPass.h"

#include "backend/draw/PrimitiveMesh.h"
#include "backend/draw/Shaders.h"
#include "backend/draw/SunLight.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace {
// With a buffer bound, OpenGL reads an attribute or index "pointer" as a byte offset into that
// buffer.
void* Offset(size_t bytes) { return reinterpret_cast<void*>(bytes); }

// Keys from LowDetail up ask for the coarse form of the shape at key minus LowDetail; boxes and
// planes are the same in both forms. A key that matches no named shape is a capsule, whose
// proportions are encoded in the key itself, so the full key is passed on.
MeshData MeshDataFor(int key) {
    const bool coarse = key >= MeshKey::LowDetail;
    switch (coarse ? key - MeshKey::LowDetail : key) {
        case MeshKey::Box: return MakeBox();
        case MeshKey::Sphere: return coarse ? MakeSphere(10, 6) : MakeSphere();
        case MeshKey::Cylinder: return coarse ? MakeCylinder(12) : MakeCylinder();
        case MeshKey::Plane: return MakePlane();
        case MeshKey::Cone: return coarse ? MakeCone(8) : MakeCone();
        default:
            return coarse ? MakeCapsule(MeshKey::CapsuleHeightOverDiameter(key), 12, 4)
                          : MakeCapsule(MeshKey::CapsuleHeightOverDiameter(key));
    }
}

// The vertex array bound now records both this layout and the buffer bound to GL_ARRAY_BUFFER, so
// both must be bound before the call.
void FloatAttribute(GLuint index, GLint components, GLsizei stride, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, stride, Offset(offset));
}

GLint Uniform(const GlProgram& program, const char* name) { return glGetUniformLocation(program.get(), name); }

// Where the haze starts and where it is thickest, in world units from the camera.
constexpr float HazeStart = 24.0f;
constexpr float HazeFull = 62.0f;

// How far off a surface, in shadow-map texels along its normal, the lit pass looks up the map.
constexpr float NormalOffsetTexels = 1.5f;
}  // namespace

std::unique_ptr<WorldPass> WorldPass::Create(std::string& error) {
    // The constructor is private, which std::make_unique cannot reach.
    std::unique_ptr<WorldPass> pass(new WorldPass());
    pass->meshProgram = BuildProgram(Shaders::MeshVertex, Shaders::MeshFragment.c_str(), error);
    pass->billboardProgram = BuildProgram(Shaders::BillboardVertex, Shaders::BillboardFragment, error);
    pass->lineProgram = BuildProgram(Shaders::LineVertex, Shaders::LineFragment, error);
    if (!pass->meshProgram || !pass->billboardProgram || !pass->lineProgram) {
        return nullptr;
    }
    pass->sky = SkyPass::Create(error);
    if (!pass->sky) {
        return nullptr;
    }
    // A driver without depth textures still draws the world, only without shadows.
    std::string shadowError;
    pass->shadow = ShadowPass::Create(shadowError);
    const char* shadows = std::getenv("HOMESTEAD_SHADOWS");
    // Unset means on, and so does any value other than exactly "0".
    pass->shadowsOn = shadows == nullptr || std::strcmp(shadows, "0") != 0;
    pass->instanceBuffer = MakeBuffer();

    pass->billboardVao = MakeVertexArray();
    pass->billboardVertexBuffer = MakeBuffer();
    pass->billboardIndexBuffer = MakeBuffer();
    glBindVertexArray(pass->billboardVao.get());
    glBindBuffer(GL_ARRAY_BUFFER, pass->billboardVertexBuffer.get());
    FloatAttribute(0, 2, sizeof(BillboardVertex), offsetof(BillboardVertex, corner));
    FloatAttribute(1, 4, sizeof(BillboardVertex), offsetof(BillboardVertex, positionSize));
    FloatAttribute(2, 4, sizeof(BillboardVertex), offsetof(BillboardVertex, color));
    // The index buffer binding is stored in the vertex array, unlike the GL_ARRAY_BUFFER one.
    // DrawParticles relies on this: it binds the vertex array and then fills the index buffer
    // without binding it again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, pass->billboardIndexBuffer.get());

    pass->lineVao = MakeVertexArray();
    pass->lineVertices = MakeBuffer();
    glBindVertexArray(pass->lineVao.get());
    glBindBuffer(GL_ARRAY_BUFFER, pass->lineVertices.get());
    FloatAttribute(0, 3, sizeof(LineVertex), offsetof(LineVertex, position));
    FloatAttribute(1, 4, sizeof(LineVertex), offsetof(LineVertex, color));
    glBindVertexArray(0);
    return pass;
}

WorldPass::~WorldPass() = default;

// Finds the mesh by a linear search over the keys, or builds and uploads it on first use. Each
// mesh sits behind its own unique_ptr, so a returned reference stays valid when the vector grows.
WorldPass::GpuMesh& WorldPass::MeshFor(int key) {
    for (auto& m : meshes) {
        if (m->key == key) {
            return *m;
        }
    }
    const MeshData data = MeshDataFor(key);
    auto mesh = std::make_unique<GpuMesh>();
    mesh->key = key;
    mesh->indexCount = static_cast<GLsizei>(data.indices.size());
    mesh->vao = MakeVertexArray();
    mesh->vertices = MakeBuffer();
    mesh->indices = MakeBuffer();
    glBindVertexArray(mesh->vao.get());
    glBindBuffer(GL_ARRAY_BUFFER, mesh->vertices.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshData::Vertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    FloatAttribute(0, 3, sizeof(MeshData::Vertex), offsetof(MeshData::Vertex, position));
    FloatAttribute(1, 3, sizeof(MeshData::Vertex), offsetof(MeshData::Vertex, normal));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh->indices.get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    // Attributes 2 to 8 advance once per copy rather than once per vertex. Only the enabling and
    // the divisor are fixed here; DrawInstances sets their pointers before each draw, since they
    // depend on the first copy.
    for (GLuint attribute = 2; attribute <= 8; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribDivisor(attribute, 1);
    }
    // Unbinding keeps a later GL_ELEMENT_ARRAY_BUFFER bind from replacing this mesh's index
    // buffer.
    glBindVertexArray(0);
    meshes.push_back(std::move(mesh));
    return *meshes.back();
}

// Makes `program` current and leaves it so, which DrawSolids depends on. It must follow
// DrawShadows in the frame, or the caster box and rows would describe the previous frame.
void WorldPass::SetMeshUniforms(GLuint program, const CameraView& camera, const Matrix4& light) const {
    glUseProgram(program);
    glUniformMatrix4fv(glGetUniformLocation(program, "uViewProjection"), 1, GL_FALSE, camera.viewProjection.data());
    const Vector3 toLight = SunLight::ToLight();
    glUniform3f(glGetUniformLocation(program, "uToLight"), toLight.x, toLight.y, toLight.z);
    glUniformMatrix4fv(glGetUniformLocation(program, "uLightViewProjection"), 1, GL_FALSE, light.data());
    const bool on = shadows();
    // The shadow pass can be null when shadows are off, so its size is asked for only when they
    // are on.
    const float mapSize = static_cast<float>(on ? shadow->size() : ShadowPass::DefaultSize);
    // One texel of the map in world units: the light's x row is scaled by 1 / half its width.
    const Vector3 row{light.At(0, 0), light.At(0, 1), light.At(0, 2)};
    // The box spans two half-widths, hence the 2. With a light box 40 units wide the row's length
    // is 1/20 = 0.05, and a 2048 map gives 2 / (0.05 * 2048), about 0.0195 units, which is 40 /
    // 2048. The lower bound keeps a zero row from dividing by zero.
    const float texel = 2.0f / (std::max(row.Magnitude(), 1e-6f) * mapSize);
    glUniform1f(glGetUniformLocation(program, "uNormalOffset"), NormalOffsetTexels * texel);
    glUniform1f(glGetUniformLocation(program, "uShadowOn"), on ? 1.0f : 0.0f);
    const std::array<float, 4>& box = casterCells.box;
    glUniform4f(glGetUniformLocation(program, "uCasterBox"), box[0], box[1], box[2], box[3]);
    const std::array<float, 2> cellScale = casterCells.CellScale();
    glUniform2f(glGetUniformLocation(program, "uCellScale"), cellScale[0], cellScale[1]);
    glUniform1uiv(glGetUniformLocation(program, "uCasterRows"), CasterCells::Grid, casterCells.rows.data());
    // The sampler takes the texture unit's number, so this 1 must match GL_TEXTURE1 below.
    glUniform1i(glGetUniformLocation(program, "uShadowMap"), 1);
    glUniform2f(glGetUniformLocation(program, "uFog"), HazeStart, HazeFull);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, on ? shadow->depthTexture() : 0);
    // Goes back to unit 0 so that later texture binds do not replace the shadow map on unit 1.
    glActiveTexture(GL_TEXTURE0);
    glUniform3f(glGetUniformLocation(program, "uCameraPosition"), camera.position.x, camera.position.y,
                camera.position.z);
}

// Sets culling for itself on every call, so callers cannot rely on the cull state they had before
// it. The range must lie within what UploadInstances wrote this frame.
void WorldPass::DrawInstances(GpuMesh& mesh, size_t first, size_t count, bool mirrored) {
    // The projection keeps the world's left-handed axes, so a face turned to the camera is wound
    // clockwise on screen; a plane is seen from both sides.
    if (mesh.key == MeshKey::Plane || castingShadows) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        // Mirroring reverses the winding of every triangle, so the front face has to flip with it,
        // or the mesh would show its inside.
        glFrontFace(mirrored ? GL_CCW : GL_CW);
    }
    glBindVertexArray(mesh.vao.get());
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.get());
    // OpenGL 3.3 has no base instance: point the per-copy attributes at the first copy instead.
    const size_t base = first * sizeof(MeshInstance);
    // Three rows of four floats place the copy and three rows of three turn its normals. The first
    // set has no offsetof, so it must stay at the very start of MeshInstance; its row 2 begins 2 *
    // 4 * 4 = 32 bytes into the copy.
    for (GLuint row = 0; row < 3; ++row) {
        glVertexAttribPointer(2 + row, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                              Offset(base + row * 4 * sizeof(float)));
        glVertexAttribPointer(5 + row, 3, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                              Offset(base + offsetof(MeshInstance, normal) + row * 3 * sizeof(float)));
    }
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance), Offset(base + offsetof(MeshInstance, color)));
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
}

// Rebuilds all the quads on the CPU each frame, reusing the vectors' capacity. The four vertices
// of a particle share its centre, size and colour and differ only in `corner`. Blending and the
// depth mask are expected to be set by Draw.
void WorldPass::DrawParticles(const WorldDrawList& list, const CameraView& camera) {
    billboardVertices.clear();
    billboardIndices.clear();
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const BillboardInstance& p : list.particles) {
        const auto base = static_cast<std::uint32_t>(billboardVertices.size());
        for (const auto& c : corners) {
            billboardVertices.push_back({{c[0], c[1]},
                                         {p.position[0], p.position[1], p.position[2], p.size},
                                         {p.color[0], p.color[1], p.color[2], p.color[3]}});
        }
        // Two triangles share the diagonal from corner 0 to corner 2. The second particle has base
        // 4 and gets 4, 5, 6 and 4, 6, 7.
        billboardIndices.insert(billboardIndices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    glUseProgram(billboardProgram.get());
    glUniformMatrix4fv(Uniform(billboardProgram, "uViewProjection"), 1, GL_FALSE, camera.viewProjection.data());
    glUniform3f(Uniform(billboardProgram, "uRight"), camera.right.x, camera.right.y, camera.right.z);
    glUniform3f(Uniform(billboardProgram, "uUp"), camera.up.x, camera.up.y, camera.up.z);
    glBindVertexArray(billboardVao.get());
    glBindBuffer(GL_ARRAY_BUFFER, billboardVertexBuffer.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(billboardVertices.size() * sizeof(BillboardVertex)),
                 billboardVertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(billboardIndices.size() * sizeof(std::uint32_t)),
                 billboardIndices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(billboardIndices.size()), GL_UNSIGNED_INT, nullptr);
}

void WorldPass::Draw(const WorldDrawList& list, const CameraView& camera) {
    // The frame sets the depth, blend and cull state it starts from, instead of relying on what
    // was left by earlier drawing.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glCullFace(GL_BACK);

    // Comes before any mesh is drawn, shadows included, because every DrawInstances call reads
    // this buffer.
    const InstanceStarts starts = UploadInstances(list);

    const Matrix4 light = SunLight::ShadowMatrix(camera);
    if (shadows()) {
        DrawShadows(list, light);
    }

    SetMeshUniforms(meshProgram.get(), camera, light);
    // The location stays valid for the life of the program, so the see-through and on-top steps
    // reuse it.
    const GLint ground = glGetUniformLocation(meshProgram.get(), "uGround");
    DrawSolids(list, ground);

    sky->Draw(camera);

    glEnable(GL_BLEND);
    // Alpha has its own factors so that blending over an opaque pixel leaves it opaque: 0.5 over 1
    // gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);  // ribbons turn with the line
    if (!list.lines.empty()) {
        DrawLines(list, camera);
    }

    // From here surfaces are still tested against the solid depth but write none, so a see-through
    // mesh cannot cut out the particles or meshes drawn after it.
    glDepthMask(GL_FALSE);
    if (!list.transparent.empty()) {
        DrawTransparent(list, starts.transparent, ground);
    }
    // DrawInstances may have turned culling back on for the see-through meshes.
    glDisable(GL_CULL_FACE);
    if (!list.particles.empty()) {
        DrawParticles(list, camera);
    }
    // Depth writes must be back on before DrawOnTop, since glClear leaves the depth buffer
    // untouched while the mask is off.
    glDepthMask(GL_TRUE);
    if (!list.onTop.empty()) {
        DrawOnTop(list, starts.onTop, ground);
    }
    glBindVertexArray(0);
}

// Packs solid copies batch by batch, then the see-through ones, then the on-top ones. With batches
// of 3 and 2 copies and 4 see-through meshes, `transparent` is 5 and `onTop` is 9.
WorldPass::InstanceStarts WorldPass::UploadInstances(const WorldDrawList& list) {
    InstanceStarts starts;
    frameInstances.clear();
    for (const MeshBatch& batch : list.batches) {
        frameInstances.insert(frameInstances.end(), batch.instances.begin(), batch.instances.end());
    }
    starts.transparent = frameInstances.size();
    for (const TransparentInstance& t : list.transparent) {
        frameInstances.push_back(t.instance);
    }
    starts.onTop = frameInstances.size();
    for (const TransparentInstance& t : list.onTop) {
        frameInstances.push_back(t.instance);
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frameInstances.size() * sizeof(MeshInstance)),
                 frameInstances.data(), GL_STREAM_DRAW);
    return starts;
}

void WorldPass::DrawShadows(const WorldDrawList& list, const Matrix4& light) {
    // The ground only takes shadows: it has nothing under it to shade.
    shadow->Begin(light);
    // Makes DrawInstances leave culling off, and must be cleared again before the solid meshes are
    // drawn.
    castingShadows = true;
    size_t first = 0;
    for (const MeshBatch& batch : list.batches) {
        if (!batch.instances.empty() && batch.castsShadow && batch.meshKey != MeshKey::Plane) {
            // A shadow's outline needs no fine mesh: the coarse one saves the sun half the vertices.
            const bool round = batch.meshKey != MeshKey::Box && batch.meshKey < MeshKey::LowDetail;
            const int key = round ? batch.meshKey + MeshKey::LowDetail : batch.meshKey;
            DrawInstances(MeshFor(key), first, batch.instances.size(), batch.mirrored);
        }
        // Advances past skipped batches too, since their copies still take up room in the instance
        // buffer.
        first += batch.instances.size();
    }
    castingShadows = false;
    shadow->End();
    // The lookup reaches past a caster's outline by the normal offset and the filter's texel.
    const float margin = (NormalOffsetTexels + 1.5f) / static_cast<float>(shadow->size());
    casterCells = CasterCells::Find(list, light, margin);
}

void WorldPass::DrawSolids(const WorldDrawList& list, GLint ground) {
    // Planes (the ground) last: what stands on them hides most of their pixels from the shader.
    for (const bool planes : {false, true}) {
        glUniform1f(ground, planes ? 1.0f : 0.0f);
        // Each of the two rounds walks the whole list and counts from zero again, so `first` stays
        // right for the batches the other round draws.
        size_t first = 0;
        for (const MeshBatch& batch : list.batches) {
            if (!batch.instances.empty() && (batch.meshKey == MeshKey::Plane) == planes) {
                DrawInstances(MeshFor(batch.meshKey), first, batch.instances.size(), batch.mirrored);
            }
            first += batch.instances.size();
        }
    }
}

// The list already holds finished triangles, three vertices each, so they are uploaded as they
// are. This leaves the line program current, which is why the mesh steps after it select their own
// again.
void WorldPass::DrawLines(const WorldDrawList& list, const CameraView& camera) {
    glUseProgram(lineProgram.get());
    glUniformMatrix4fv(Uniform(lineProgram, "uViewProjection"), 1, GL_FALSE, camera.viewProjection.data());
    glBindVertexArray(lineVao.get());
    glBindBuffer(GL_ARRAY_BUFFER, lineVertices.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.lines.size() * sizeof(LineVertex)), list.lines.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(list.lines.size()));
}

void WorldPass::DrawTransparent(const WorldDrawList& list, size_t first, GLint ground) {
    glUseProgram(meshProgram.get());
    // A program keeps its uniforms while another is in use, so only the ground flag, left at 1 by
    // DrawSolids, needs setting again.
    glUniform1f(ground, 0.0f);
    // One draw per copy keeps the list's order, which blending depends on; grouping by mesh would
    // break it.
    for (size_t i = 0; i < list.transparent.size(); ++i) {
        const TransparentInstance& t = list.transparent[i];
        DrawInstances(MeshFor(t.meshKey), first + i, 1, t.mirrored);
    }
}

void WorldPass::DrawOnTop(const WorldDrawList& list, size_t first, GLint ground) {
    // Over everything drawn so far, but solid among themselves: a model's near parts still
    // hide its far ones.
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_CULL_FACE);
    glUseProgram(meshProgram.get());
    // Set here as well because DrawTransparent is skipped when its list is empty, and the flag
    // would then still be 1.
    glUniform1f(ground, 0.0f);
    for (size_t i = 0; i < list.onTop.size(); ++i) {
        const TransparentInstance& t = list.onTop[i];
        DrawInstances(MeshFor(t.meshKey), first + i, 1, t.mirrored);
    }
    glDisable(GL_CULL_FACE);
}
