#pragma once

#include "engine/math/Vector3.h"

#include <array>

// A 4 x 4 matrix in OpenGL's column-major order: m[column * 4 + row].
struct Matrix4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float At(int row, int column) const { return m[static_cast<size_t>(column * 4 + row)]; }
    float& At(int row, int column) { return m[static_cast<size_t>(column * 4 + row)]; }
    const float* data() const { return m.data(); }

    static Matrix4 Identity() { return {}; }
    static Matrix4 Translation(const Vector3& t);
    static Matrix4 Scaling(const Vector3& s);
    // The columns are the images of x, y, z and the origin.
    static Matrix4 FromAxes(const Vector3& x, const Vector3& y, const Vector3& z, const Vector3& origin);
    // Orthographic projection of the box [left, right] x [bottom, top] onto clip space (z ignored).
    static Matrix4 Ortho2D(float left, float right, float bottom, float top);

    Matrix4 operator*(const Matrix4& o) const;
    std::array<float, 4> Multiply(const std::array<float, 4>& v) const;
};
