/*
 * Each vertex program pairs with the fragment program of the same prefix, and the outputs of one
 * must match the inputs of the other in name and type. The attribute locations and uniform names
 * are a contract with the code that fills the buffers, so change both sides together. World
 * programs project with uViewProjection, while the UI uses uProjection at depth 0. A mesh's model
 * matrix arrives as three rows applied by dot products, with separate rows for normals.
 */
#pragma once

// The GLSL 3.30 programs of the window, kept as text so the binary carries them.
namespace Shaders {

// Lit, flat-coloured meshes, one instance per MeshShape.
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
out vec3 vNormal;
out vec3 vWorld;
out vec4 vColor;
void main() {
    vec4 p = vec4(aPosition, 1.0);
    vWorld = vec3(dot(iModel0, p), dot(iModel1, p), dot(iModel2, p));
    vNormal = vec3(dot(iNormal0, aNormal), dot(iNormal1, aNormal), dot(iNormal2, aNormal));
    vColor = iColor;
    gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
)";

// The normal is turned towards the eye first, since diffuse, sky and rim all depend on it.
// uToLight is used as given, so it must have unit length. A face pointing straight up, with light
// and eye overhead, gets 0.36 + 0.16 + 0.56 = 1.08 of its colour and no rim; a vertical face
// turned from the light gets 0.36 + 0.08 = 0.44. The rim adds up to 0.08 of white at grazing
// angles.
inline constexpr const char* MeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColor;
uniform vec3 uToLight;
uniform vec3 uCameraPosition;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    vec3 toEye = normalize(uCameraPosition - vWorld);
    if (dot(n, toEye) < 0.0) {
        n = -n;  // the underside of a plane is lit like its top
    }
    float diffuse = max(dot(n, uToLight), 0.0);
    float sky = 0.5 + 0.5 * n.y;
    float edge = 1.0 - max(dot(n, toEye), 0.0);
    float rim = edge * edge * edge;
    vec3 lit = vColor.rgb * (0.36 + 0.16 * sky + 0.56 * diffuse) + vec3(0.08 * rim);
    fragColor = vec4(lit, vColor.a);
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

// Opacity is full up to radius 0.75 and falls smoothly to zero at 1, being half at 0.875. Nearly
// clear pixels are discarded so they write no depth either. The colour darkens outwards, by a
// quarter at the rim.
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

// Passes the interpolated vertex colour through, alpha included.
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

// vShape.x selects the shape; 0.5 is added before truncation so a float such as 2.9999 still reads
// as 3. Outline shapes yield a distance, negative inside, which Edge turns into coverage over
// about a pixel, one half on the outline. A corner radius is capped at the smaller half extent,
// and a ring's width vShape.z grows inwards. Cut drops what lies past the fill amount: at 0.25,
// horizontal from origin 0 with half width 40, x = -30 gives 0.125 and stays, x = 0 gives 0.5 and
// goes. Glyphs skip Cut.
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
