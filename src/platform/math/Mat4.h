#pragma once
// 4×4 matrices, column-major (m[col][row]), acting on column vectors: p' = M · p.
#include "platform/math/Quat.h"
#include "platform/math/Vec.h"

namespace Platform {

struct Mat4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static constexpr Mat4 Identity() { return {}; }
    static Mat4 Zero();
    static Mat4 Translate(Vec3 t);
    static Mat4 Rotate(Quat q);
    static Mat4 Scale(Vec3 s);
    static Mat4 TRS(Vec3 t, Quat r, Vec3 s);
    // Left-handed view space (x right, y up, z forward): z = near maps to −1 and z = far to +1,
    // and clip w is the view depth.
    static Mat4 Perspective(float verticalFovDeg, float aspect, float nearClip, float farClip);
    static Mat4 Orthographic(float left, float right, float bottom, float top, float nearClip, float farClip);

    float operator()(int row, int col) const { return m[col][row]; }
    float& operator()(int row, int col) { return m[col][row]; }
    Mat4 operator*(const Mat4& o) const;
    Vec4 operator*(Vec4 v) const;

    // With the perspective divide.
    Vec3 MultiplyPoint(Vec3 p) const;
    // Affine part only (no divide).
    Vec3 MultiplyPoint3x4(Vec3 p) const;
    Vec3 MultiplyVector(Vec3 v) const;
    Mat4 Transposed() const;
    // General inverse; the zero matrix when singular.
    Mat4 Inverse() const;
};

}  // namespace Platform
