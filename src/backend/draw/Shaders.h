/*
 * Holds the GLSL text for each kind of drawing as a vertex and a fragment program: the vertex half
 * places points and hands on its `out` values, and the fragment half picks them up under the same
 * names. ShadowVertex writes the depths that MeshFragment later compares against, and both must be
 * given the same uLightViewProjection or shadows slide off their casters. ShadowVertex also keeps
 * MeshVertex's attribute locations 0, 2, 3 and 4, so one vertex layout fits both. Uniforms are
 * found by name from C++: a name changed only here gives location -1, and OpenGL then ignores the
 * value without an error.
 */
#pragma once

#include <string>

// The GLSL 3.30 programs of the window, kept as text so the binary carries them.
namespace Shaders {

// The sky's colour in a view direction, shared by the sky and the lit pass's haze.
inline constexpr const char* SkyColourGlsl = R"(
vec3 SkyColour(vec3 dir) {
    vec3 horizon = vec3(0.80, 0.90, 0.97);
    vec3 zenith = vec3(0.30, 0.58, 0.90);
    if (dir.y >= 0.0) {
        // t to the power 0.75 as two square roots: software OpenGL builds pow from a logarithm and
        // an exponential, each a long polynomial, and the sky pays it on every pixel.
        float root = sqrt(min(dir.y * 1.5, 1.0));
        return mix(horizon, zenith, root * sqrt(root));
    }
    // Below the horizon, past the edge of a scene's ground: far meadow under the haze.
    return mix(horizon, vec3(0.50, 0.66, 0.42), smoothstep(0.0, 0.3, -dir.y));
}
)";

// Lit, flat-coloured meshes, one instance per MeshShape (or model part): a sun with a filtered
// shadow map, light from the sky, a rim on the edges, gentle patches on the ground and haze
// towards the horizon.
inline constexpr const char* MeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec3 iNormal0;
layout(location = 6) in vec3 iNormal1;
layout(location = 7) in vec3 iNormal2;
layout(location = 8) in vec4 iColor;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform float uNormalOffset;
out vec3 vNormal;
out vec3 vWorld;
out vec4 vColor;
out vec3 vShadow;
void main() {
    vec4 p = vec4(aPosition, 1.0);
    vWorld = vec3(dot(iModel0, p), dot(iModel1, p), dot(iModel2, p));
    vNormal = vec3(dot(iNormal0, aNormal), dot(iNormal1, aNormal), dot(iNormal2, aNormal));
    vColor = iColor;
    // Looked up a little off the surface, along its normal: no self-shadowing stripes.
    float len = length(vNormal);
    vec3 n = len > 1e-8 ? vNormal / len : vec3(0.0, 1.0, 0.0);
    // The sun's projection is orthographic (w stays 1): the point on the map is ready here, not
    // divided and scaled again on every pixel.
    vShadow = (uLightViewProjection * vec4(vWorld + n * uNormalOffset, 1.0)).xyz * 0.5 + 0.5;
    gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
)";

// A std::string because SkyColourGlsl is joined in: #version must come first, and SkyColour must
// stand before the main that calls it. In Sunlit the min with 31 keeps a point on the box's far
// edge inside the 32 rows and 32 bits. QuickSin's 0.15915494 is 1 / (2 pi): for x = pi / 6, turn
// is 0.0833, p is 0.5556 and the result 0.5. GroundPatches stays within about 0.92 to 1.08. A face
// straight up gets ambient weight 0.34 + 0.18 = 0.52, one straight down 0.34. Haze stops at 0.9,
// so a far surface keeps a tenth of its own colour.
inline const std::string MeshFragment = std::string(R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColor;
in vec3 vShadow;
uniform vec3 uToLight;
uniform vec3 uCameraPosition;
uniform sampler2DShadow uShadowMap;
uniform float uShadowOn;
uniform vec4 uCasterBox;
uniform vec2 uCellScale;
uniform uint uCasterRows[32];
uniform float uGround;
uniform vec2 uFog;
out vec4 fragColor;
)") + SkyColourGlsl + R"(
float Sunlit() {
    vec3 p = vShadow;
    if (uShadowOn < 0.5 || p.z >= 1.0 || p.x < uCasterBox.x || p.y < uCasterBox.y || p.x > uCasterBox.z ||
        p.y > uCasterBox.w) {
        return 1.0;  // off the map, or where no caster is
    }
    // The casters' own cells of the box (CasterCells): a shadow falls nowhere else.
    ivec2 cell = min(ivec2((p.xy - uCasterBox.xy) * uCellScale), ivec2(31));
    if (((uCasterRows[cell.y] >> uint(cell.x)) & 1u) == 0u) {
        return 1.0;
    }
    // One filtered tap: the driver compares the four texels around the point and blends them
    // (percentage-closer filtering), so the edge fades over a texel, some 4 cm at the ground.
    // Software OpenGL pays for every tap on every lit pixel: more taps cost more than the shadow.
    return texture(uShadowMap, p);
}

// sin(x) to within about 0.001: a parabola over each half turn, bent once more. Software OpenGL's
// own sin is a long range reduction and polynomial, and the ground takes six on every pixel; the
// patches' few per cent of brightness cannot show the difference.
float QuickSin(float x) {
    float turn = x * 0.15915494;
    turn -= floor(turn + 0.5);
    float p = 8.0 * turn * (1.0 - 2.0 * abs(turn));
    return p + 0.225 * (p * abs(p) - p);
}

// Broad, soft patches of lighter and darker grass (or soil) so the ground is not one flat colour.
float GroundPatches(vec2 p) {
    float a = QuickSin(p.x * 0.45 + QuickSin(p.y * 0.31) * 1.7) * QuickSin(p.y * 0.52 + QuickSin(p.x * 0.27) * 1.3);
    float b = QuickSin(p.x * 1.7 + p.y * 1.1) * QuickSin(p.y * 1.9 - p.x * 0.7);
    return 1.0 + 0.055 * a + 0.025 * b;
}

void main() {
    vec3 n = normalize(vNormal);
    vec3 toEye = normalize(uCameraPosition - vWorld);
    if (dot(n, toEye) < 0.0) {
        n = -n;  // the underside of a plane is lit like its top
    }
    vec3 base = vColor.rgb;
    if (uGround > 0.5) {
        base *= GroundPatches(vWorld.xz);
    }
    // Real branches (not selects), so pixels turned from the sun or near the camera skip the
    // shadow map and the haze: software OpenGL skips a block no pixel of a tile takes.
    float diffuse = max(dot(n, uToLight), 0.0);
    if (diffuse > 0.0) {
        diffuse *= Sunlit();
    }
    float sky = 0.5 + 0.5 * n.y;
    float edge = 1.0 - max(dot(n, toEye), 0.0);
    float rim = edge * edge * edge;
    vec3 sun = vec3(1.0, 0.96, 0.88);
    vec3 ambient = vec3(0.92, 0.96, 1.04);
    vec3 lit = base * (ambient * (0.34 + 0.18 * sky) + sun * (0.58 * diffuse)) + vec3(0.1 * rim);
    float dist = length(vWorld - uCameraPosition);
    float haze = smoothstep(uFog.x, uFog.y, dist) * 0.9;
    if (haze > 0.0) {
        lit = mix(lit, SkyColour(-toEye), haze);
    }
    fragColor = vec4(lit, vColor.a);
}
)";

// Depth only, from the sun: the shadow map's casters.
inline constexpr const char* ShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
uniform mat4 uLightViewProjection;
void main() {
    vec4 p = vec4(aPosition, 1.0);
    gl_Position = uLightViewProjection * vec4(dot(iModel0, p), dot(iModel1, p), dot(iModel2, p), 1.0);
}
)";

// Empty on purpose: the shadow framebuffer has no colour attachment, and the rasteriser writes the
// depth without help from the shader. The instance colour is not read in either half, so a
// half-transparent caster drawn with this program shades as fully as a solid one. A caster with
// holes cut by alpha would need its discard here, along with the inputs to decide it.
inline constexpr const char* ShadowFragment = R"(#version 330 core
void main() {}
)";

// The sky: one triangle over the screen at the far plane, coloured by the view direction.
inline constexpr const char* SkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vNdc = corner;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// Joined like MeshFragment, with the shared function between the declarations and main. The
// corners (-1,-1), (3,-1) and (-1,3) make a triangle that covers the whole screen, so on visible
// pixels vNdc runs from -1 to 1. The middle looks along uForward, and x = 1 leans right by uTan.x.
// The direction must be unit length, since SkyColour reads dir.y as the sine of the height above
// the horizon: the blend reaches the full zenith colour at dir.y = 2/3, about 42 degrees up, and
// stays there.
inline const std::string SkyFragment = std::string(R"(#version 330 core
in vec2 vNdc;
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec3 uForward;
uniform vec2 uTan;
out vec4 fragColor;
)") + SkyColourGlsl + R"(
void main() {
    vec3 dir = normalize(uForward + uRight * (vNdc.x * uTan.x) + uUp * (vNdc.y * uTan.y));
    fragColor = vec4(SkyColour(dir), 1.0);
}
)";

// Round camera-facing dots for world particles, four corners each.
inline constexpr const char* BillboardVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iPositionSize;
layout(location = 2) in vec4 iColor;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vec3 world = iPositionSize.xyz + (uRight * aCorner.x + uUp * aCorner.y) * (0.5 * iPositionSize.w);
    vCorner = aCorner;
    vColor = iColor;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// The distance r is measured in corner units, so the dot's rim lies at r = 1 and whatever the quad
// has beyond it gets alpha 0. Alpha holds to r = 0.75 and then falls smoothly: at r = 0.875 half
// is left. The colour darkens outwards to three quarters at the rim, which makes the dot look
// round. The discard limit of 0.003 is under one step of an 8-bit channel (1/255), so nothing
// visible is lost. Colour is not multiplied by alpha here, so the blend function has to do that.
inline constexpr const char* BillboardFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float r = length(vCorner);
    float alpha = vColor.a * (1.0 - smoothstep(0.75, 1.0, r));
    if (alpha <= 0.003) {
        discard;
    }
    fragColor = vec4(vColor.rgb * (1.0 - 0.25 * r * r), alpha);
}
)";

// Unlit coloured triangles: line renderers' ribbons.
inline constexpr const char* LineVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The colour blended between the vertices goes out as it is. No sun, shadow or haze is applied, so
// a distant line keeps its full colour while the meshes around it fade towards the sky.
inline constexpr const char* LineFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// The UI: rectangles, rounded rectangles, discs, rings, glyphs and dots, shaped and cut per pixel.
inline constexpr const char* UiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec2 aHalf;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aColor;
layout(location = 5) in vec4 aShape;
layout(location = 6) in vec4 aFill;
uniform mat4 uProjection;
out vec2 vLocal;
out vec2 vUv;
out vec4 vColor;
flat out vec2 vHalf;
flat out vec4 vShape;
flat out vec4 vFill;
void main() {
    vLocal = aLocal;
    vUv = aUv;
    vColor = aColor;
    vHalf = aHalf;
    vShape = aShape;
    vFill = aFill;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// vShape.x picks the shape: 0 box, 1 rounded box, 2 disc, 3 ring, 4 glyph, 6 soft-edged box,
// anything else a soft dot. Distances are negative inside; Edge turns them into coverage over one
// pixel, 0.5 on the outline itself. A corner radius is capped at the smaller half extent: 20 on
// halves of 30 by 8 becomes 8, a pill. The ring's width lies inwards from the outline. Cut drops
// what is past the fill amount: method 1, origin 0, amount 0.25 keeps the quarter with the lowest
// x. Glyphs skip it. Half extents must not be zero, as they are divisors.
inline constexpr const char* UiFragment = R"(#version 330 core
in vec2 vLocal;
in vec2 vUv;
in vec4 vColor;
flat in vec2 vHalf;
flat in vec4 vShape;
flat in vec4 vFill;
uniform sampler2D uAtlas;
out vec4 fragColor;

float RoundedBox(vec2 p, vec2 ext, float r) {
    vec2 q = abs(p) - ext + vec2(r);
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

float Ellipse(vec2 p, vec2 ext) {
    return (length(p / ext) - 1.0) * min(ext.x, ext.y);
}

float Edge(float d) {
    float w = max(fwidth(d), 1e-4);
    return clamp(0.5 - d / w, 0.0, 1.0);
}

bool Cut(vec2 p, vec2 ext) {
    int method = int(vFill.x + 0.5);
    float amount = vFill.y;
    int origin = int(vFill.z + 0.5);
    if (method == 1) {
        float t = p.x / ext.x * 0.5 + 0.5;
        return (origin == 1 ? 1.0 - t : t) > amount;
    }
    if (method == 2) {
        float t = p.y / ext.y * 0.5 + 0.5;
        return (origin == 1 ? 1.0 - t : t) > amount;
    }
    if (method == 3) {
        const float pi = 3.14159265;
        float start = origin == 0 ? -0.5 * pi : (origin == 1 ? 0.0 : (origin == 2 ? 0.5 * pi : pi));
        float a = atan(p.y / ext.y, p.x / ext.x);
        float turn = vFill.w > 0.5 ? start - a : a - start;
        return mod(turn, 2.0 * pi) / (2.0 * pi) > amount;
    }
    return false;
}

void main() {
    int kind = int(vShape.x + 0.5);
    if (kind != 4 && Cut(vLocal, vHalf)) {
        discard;
    }
    float coverage = 1.0;
    if (kind == 0) {
        coverage = Edge(RoundedBox(vLocal, vHalf, 0.0));
    } else if (kind == 1) {
        coverage = Edge(RoundedBox(vLocal, vHalf, min(vShape.y, min(vHalf.x, vHalf.y))));
    } else if (kind == 2) {
        coverage = Edge(Ellipse(vLocal, vHalf));
    } else if (kind == 3) {
        float d = Ellipse(vLocal, vHalf);
        coverage = Edge(abs(d + 0.5 * vShape.z) - 0.5 * vShape.z);
    } else if (kind == 4) {
        coverage = texture(uAtlas, vUv).r;
    } else if (kind == 6) {
        float soft = max(vShape.z, 1e-3);
        vec2 inner = max(vHalf - vec2(soft), vec2(1e-3));
        coverage = 1.0 - smoothstep(-soft, soft, RoundedBox(vLocal, inner, min(vShape.y, min(inner.x, inner.y))));
    } else {
        coverage = 1.0 - smoothstep(0.55, 1.0, length(vLocal / vHalf));
    }
    float alpha = vColor.a * coverage;
    if (alpha <= 0.002) {
        discard;
    }
    fragColor = vec4(vColor.rgb, alpha);
}
)";

}  // namespace Shaders
