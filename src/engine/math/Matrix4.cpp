/*
 * Builds and combines 4 x 4 transforms for column vectors, so translation sits in the last column.
 * The builders start from the identity that a default Matrix4 holds and overwrite only the cells
 * they need.
 */
#include "engine/math/Matrix4.h"

Matrix4 Matrix4::Translation(const Vector3& t) {
    Matrix4 r;
    r.At(0, 3) = t.x;
    r.At(1, 3) = t.y;
    r.At(2, 3) = t.z;
    return r;
}

Matrix4 Matrix4::Scaling(const Vector3& s) {
    Matrix4 r;
    r.At(0, 0) = s.x;
    r.At(1, 1) = s.y;
    r.At(2, 2) = s.z;
    return r;
}

Matrix4 Matrix4::FromAxes(const Vector3& x, const Vector3& y, const Vector3& z, const Vector3& origin) {
    Matrix4 r;
    const Vector3 cols[4] = {x, y, z, origin};
    for (int c = 0; c < 4; ++c) {
        r.At(0, c) = cols[c].x;
        r.At(1, c) = cols[c].y;
        r.At(2, c) = cols[c].z;
        r.At(3, c) = c == 3 ? 1.0f : 0.0f;
    }
    return r;
}

// Ortho2D(0, 800, 0, 600) maps x = 800 to 0.0025 * 800 - 1 = 1 and x = 0 to -1. Opposite edges
// must differ, or this divides by zero.
Matrix4 Matrix4::Ortho2D(float left, float right, float bottom, float top) {
    Matrix4 r;
    r.At(0, 0) = 2.0f / (right - left);
    r.At(1, 1) = 2.0f / (top - bottom);
    r.At(2, 2) = -1.0f;
    r.At(0, 3) = -(right + left) / (right - left);
    r.At(1, 3) = -(top + bottom) / (top - bottom);
    return r;
}

// The product applies `o` first, then this matrix.
Matrix4 Matrix4::operator*(const Matrix4& o) const {
    Matrix4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                sum += At(row, k) * o.At(k, col);
            }
            r.At(row, col) = sum;
        }
    }
    return r;
}

// With v[3] = 1 the translation is added; with 0 it drops out, as a direction needs.
std::array<float, 4> Matrix4::Multiply(const std::array<float, 4>& v) const {
    std::array<float, 4> r{};
    for (int row = 0; row < 4; ++row) {
        r[static_cast<size_t>(row)] = At(row, 0) * v[0] + At(row, 1) * v[1] + At(row, 2) * v[2] + At(row, 3) * v[3];
    }
    return r;
}
