/*
 * Builds transform and projection matrices and applies, multiplies and inverts them. A fresh
 * matrix is the identity, so the builders write only the cells that differ, and those needing
 * empty cells start from Zero. Cells are addressed as (row, column) through the call operator,
 * while Inverse works on the raw storage. Products act on column vectors, so the rightmost factor
 * takes effect first.
 */
#include "platform/math/Mat4.h"

#include <cmath>

namespace Platform {

Mat4 Mat4::Zero() {
    Mat4 r;
    for (auto& c : r.m)
        for (float& v : c) v = 0;
    return r;
}

Mat4 Mat4::Translate(Vec3 t) {
    Mat4 r;
    r(0, 3) = t.x;
    r(1, 3) = t.y;
    r(2, 3) = t.z;
    return r;
}

// Expects a unit quaternion; any other length skews the result. A 90 degree turn about y has y = w
// = 0.7071, which makes the third column (1, 0, 0), so forward turns to the right.
Mat4 Mat4::Rotate(Quat q) {
    Mat4 r;
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    r(0, 0) = 1 - 2 * (y * y + z * z);
    r(0, 1) = 2 * (x * y - z * w);
    r(0, 2) = 2 * (x * z + y * w);
    r(1, 0) = 2 * (x * y + z * w);
    r(1, 1) = 1 - 2 * (x * x + z * z);
    r(1, 2) = 2 * (y * z - x * w);
    r(2, 0) = 2 * (x * z - y * w);
    r(2, 1) = 2 * (y * z + x * w);
    r(2, 2) = 1 - 2 * (x * x + y * y);
    return r;
}

Mat4 Mat4::Scale(Vec3 s) {
    Mat4 r;
    r(0, 0) = s.x;
    r(1, 1) = s.y;
    r(2, 2) = s.z;
    return r;
}

// Scales first, then rotates, then translates, so the scale follows the object's own axes and the
// translation is not scaled.
Mat4 Mat4::TRS(Vec3 t, Quat q, Vec3 s) { return Translate(t) * Rotate(q) * Scale(s); }

// Needs n and f to differ and aspect to be non-zero. With n = 1 and f = 3 the depth row is 2z - 3:
// z = 1 gives -1 / 1 = -1 and z = 3 gives 3 / 3 = 1 after the divide by w.
Mat4 Mat4::Perspective(float verticalFovDeg, float aspect, float n, float f) {
    // Starts from Zero because cell (3, 3) must be 0 for w to equal the view depth alone.
    Mat4 r = Zero();
    const float cot = 1.0f / std::tan(verticalFovDeg * Mathf::Deg2Rad * 0.5f);
    r(0, 0) = cot / aspect;
    r(1, 1) = cot;
    r(2, 2) = (f + n) / (f - n);
    r(2, 3) = -2.0f * f * n / (f - n);
    r(3, 2) = 1.0f;
    return r;
}

// Maps each range linearly to -1..1 and keeps the identity's last row, so w stays 1. With l = 0
// and rt = 10, x becomes 0.2x - 1, which takes 0 to -1 and 10 to 1. The two ends of each range
// must differ.
Mat4 Mat4::Orthographic(float l, float rt, float b, float t, float n, float f) {
    Mat4 r;
    r(0, 0) = 2.0f / (rt - l);
    r(1, 1) = 2.0f / (t - b);
    r(2, 2) = 2.0f / (f - n);
    r(0, 3) = -(rt + l) / (rt - l);
    r(1, 3) = -(t + b) / (t - b);
    r(2, 3) = -(f + n) / (f - n);
    return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    // The product goes to a separate matrix, so the operands stay intact while they are read, even
    // in m * m.
    Mat4 r = Zero();
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += (*this)(row, k) * o(k, c);
            r(row, c) = s;
        }
    return r;
}

Vec4 Mat4::operator*(Vec4 v) const {
    auto row = [&](int i) { return (*this)(i, 0) * v.x + (*this)(i, 1) * v.y + (*this)(i, 2) * v.z + (*this)(i, 3) * v.w; };
    return {row(0), row(1), row(2), row(3)};
}

Vec3 Mat4::MultiplyPoint(Vec3 p) const {
    Vec4 r = *this * Vec4{p.x, p.y, p.z, 1};
    // With a Perspective matrix, w is negative behind the camera and the divide still happens,
    // which flips x and y; callers that care must check the depth themselves.
    const float w = r.w != 0 ? r.w : 1e-30f;
    return {r.x / w, r.y / w, r.z / w};
}

// Correct only for matrices whose last row is 0, 0, 0, 1, since w is dropped; use MultiplyPoint
// for projections.
Vec3 Mat4::MultiplyPoint3x4(Vec3 p) const {
    Vec4 r = *this * Vec4{p.x, p.y, p.z, 1};
    return {r.x, r.y, r.z};
}

// A w of 0 cancels the translation column, so directions are rotated and scaled but not moved.
// Surface normals under uneven scale need the inverse transpose instead.
Vec3 Mat4::MultiplyVector(Vec3 v) const {
    Vec4 r = *this * Vec4{v.x, v.y, v.z, 0};
    return {r.x, r.y, r.z};
}

Mat4 Mat4::Transposed() const {
    Mat4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) r(i, j) = (*this)(j, i);
    return r;
}

Mat4 Mat4::Inverse() const {
    // Cofactor expansion on the flat column-major array.
    float a[16], inv[16];
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) a[c * 4 + r] = m[c][r];
    // The sixteen expressions fill the adjugate, already transposed, so dividing by the
    // determinant is all that remains. Index c * 4 + r means column c, row r, in both arrays.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] + a[13] * a[6] * a[11] -
             a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] - a[12] * a[6] * a[11] +
             a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] + a[12] * a[5] * a[11] -
             a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] - a[12] * a[5] * a[10] +
              a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] - a[13] * a[2] * a[11] +
             a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] + a[12] * a[2] * a[11] -
             a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] - a[12] * a[1] * a[11] +
             a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] + a[12] * a[1] * a[10] -
              a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] -
             a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] - a[12] * a[2] * a[7] +
             a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] + a[12] * a[1] * a[7] -
              a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] - a[12] * a[1] * a[6] +
              a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] +
             a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] -
             a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] +
              a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] -
              a[8] * a[2] * a[5];
    // Row 0 of the adjugate times column 0 of the matrix gives the determinant, reusing cofactors
    // already computed.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    // The limit is absolute, not relative to the matrix: a uniform scale of 1e-11 has a
    // determinant of 1e-33 and yields the zero matrix, although it is invertible on paper.
    if (std::fabs(det) < 1e-30f) return Zero();
    Mat4 r;
    const float invDet = 1.0f / det;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) r.m[c][row] = inv[c * 4 + row] * invDet;
    return r;
}

}  // namespace Platform
