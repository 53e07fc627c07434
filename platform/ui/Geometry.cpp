/*
 * Builds rotations and affine transforms and applies them to vectors. Euler yields a quaternion,
 * TRS combines one with a translation and scale into a matrix by way of Rotate, and the matrix
 * functions chain, apply and invert the result. Each result depends on the inputs alone, and no
 * step here normalises a quaternion.
 */
#include "platform/ui/Geometry.h"

#include <numbers>

namespace ruvo::uikit {

Quaternion Quaternion::Euler(Vector3 degrees)
{
    // Dividing by 360 rather than 180 gives the half angle a quaternion needs: 90 degrees about z
    // becomes half = pi/4 and (0, 0, 0.7071, 0.7071).
    auto axis = [](float deg, float x, float y, float z) {
        float half = deg * std::numbers::pi_v<float> / 360.0f;
        float s = std::sin(half);
        return Quaternion {x * s, y * s, z * s, std::cos(half)};
    };
    // Applied z first, then x, then y: q = qy * qx * qz.
    return axis(degrees.Y, 0, 1, 0) * axis(degrees.X, 1, 0, 0) * axis(degrees.Z, 0, 0, 1);
}

// Expects a unit quaternion; with any other length the result is not a pure rotation.
Vector3 Quaternion::Rotate(Vector3 v) const
{
    // v' = v + 2w(q x v) + 2 q x (q x v)
    float tx = 2 * (Y * v.Z - Z * v.Y);
    float ty = 2 * (Z * v.X - X * v.Z);
    float tz = 2 * (X * v.Y - Y * v.X);
    return {v.X + W * tx + (Y * tz - Z * ty), v.Y + W * ty + (Z * tx - X * tz), v.Z + W * tz + (X * ty - Y * tx)};
}

Matrix4x4 Matrix4x4::TRS(Vector3 translation, Quaternion rotation, Vector3 scale)
{
    Matrix4x4 m;
    // Each column is where a unit axis lands after the rotation, so a point is scaled first, then
    // rotated, then moved.
    Vector3 columns[3] = {rotation.Rotate({1, 0, 0}), rotation.Rotate({0, 1, 0}), rotation.Rotate({0, 0, 1})};
    float scales[3] = {scale.X, scale.Y, scale.Z};
    for (int c = 0; c < 3; ++c) {
        m.M[0][c] = columns[c].X * scales[c];
        m.M[1][c] = columns[c].Y * scales[c];
        m.M[2][c] = columns[c].Z * scales[c];
    }
    m.M[0][3] = translation.X;
    m.M[1][3] = translation.Y;
    m.M[2][3] = translation.Z;
    return m;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& b) const
{
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += M[i][k] * b.M[k][j];
            r.M[i][j] = sum;
        }
    return r;
}

// Ignores the last row and does no perspective divide, so it suits affine matrices only.
Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const
{
    return {M[0][0] * p.X + M[0][1] * p.Y + M[0][2] * p.Z + M[0][3],
        M[1][0] * p.X + M[1][1] * p.Y + M[1][2] * p.Z + M[1][3],
        M[2][0] * p.X + M[2][1] * p.Y + M[2][2] * p.Z + M[2][3]};
}

Matrix4x4 Matrix4x4::InverseAffine() const
{
    const auto& a = M;
    float det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0])
        + a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    // A zero scale on any axis makes det 0; a uniform scale of 0.00005 (det 1.25e-13) also counts
    // as singular.
    if (std::fabs(det) < 1e-12f)
        return Identity();
    float inv = 1.0f / det;
    Matrix4x4 r;
    r.M[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) * inv;
    r.M[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * inv;
    r.M[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * inv;
    r.M[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) * inv;
    r.M[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * inv;
    r.M[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * inv;
    r.M[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) * inv;
    r.M[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * inv;
    r.M[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * inv;
    // Must follow the 3x3 part, which it reads: the inverse translation is the old one passed
    // through it and negated. Scale 2 with translation 10 gives 0.5 and -5.
    for (int i = 0; i < 3; ++i)
        r.M[i][3] = -(r.M[i][0] * a[0][3] + r.M[i][1] * a[1][3] + r.M[i][2] * a[2][3]);
    return r;
}

} // namespace ruvo::uikit
