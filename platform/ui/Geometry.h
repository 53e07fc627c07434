#pragma once

// The small geometry the toolkit works in: rectangles, 4-vectors, quaternions and 4x4 matrices, plus the colour
// operations graphics need. Positions are in toolkit units with y pointing up; a canvas maps them to screen pixels
// whose origin is the bottom-left corner of the screen.

#include "platform/engine/Value.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace ruvo::uikit {

using engine::Color;
using engine::Color32;
using engine::Vector2;
using engine::Vector3;

struct Vector4 {
    float X = 0, Y = 0, Z = 0, W = 0;
    friend bool operator==(const Vector4&, const Vector4&) = default;
};

// An axis-aligned rectangle: its minimum corner and its size.
struct Rect {
    float X = 0, Y = 0, Width = 0, Height = 0;

    static Rect MinMax(float xMin, float yMin, float xMax, float yMax)
    {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }
    float XMin() const { return X; }
    float YMin() const { return Y; }
    float XMax() const { return X + Width; }
    float YMax() const { return Y + Height; }
    Vector2 Min() const { return {X, Y}; }
    Vector2 Max() const { return {X + Width, Y + Height}; }
    Vector2 Size() const { return {Width, Height}; }
    Vector2 Center() const { return {X + Width / 2, Y + Height / 2}; }
    bool Contains(Vector2 point) const { return point.X >= X && point.X < XMax() && point.Y >= Y && point.Y < YMax(); }
    // The common part; an empty rectangle (zero size) when they do not overlap.
    Rect Intersect(const Rect& other) const
    {
        float x0 = std::max(X, other.X), y0 = std::max(Y, other.Y);
        float x1 = std::min(XMax(), other.XMax()), y1 = std::min(YMax(), other.YMax());
        if (x1 <= x0 || y1 <= y0)
            return {x0, y0, 0, 0};
        return MinMax(x0, y0, x1, y1);
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Quaternion {
    float X = 0, Y = 0, Z = 0, W = 1;

    // Rotation by z degrees about z, then x about x, then y about y (the usual order for UI Euler angles).
    static Quaternion Euler(Vector3 degrees);
    Quaternion operator*(const Quaternion& b) const
    {
        return {W * b.X + X * b.W + Y * b.Z - Z * b.Y, W * b.Y - X * b.Z + Y * b.W + Z * b.X,
            W * b.Z + X * b.Y - Y * b.X + Z * b.W, W * b.W - X * b.X - Y * b.Y - Z * b.Z};
    }
    Vector3 Rotate(Vector3 v) const;
    friend bool operator==(const Quaternion&, const Quaternion&) = default;
};

// Column-vector convention: a point p maps to M * p; M[row][column].
struct Matrix4x4 {
    std::array<std::array<float, 4>, 4> M {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

    static Matrix4x4 Identity() { return {}; }
    static Matrix4x4 TRS(Vector3 translation, Quaternion rotation, Vector3 scale);
    Matrix4x4 operator*(const Matrix4x4& b) const;
    Vector3 MultiplyPoint(Vector3 p) const;
    // The inverse of an affine matrix (the last row 0 0 0 1); a singular one gives the identity.
    Matrix4x4 InverseAffine() const;
};

inline Vector2 Lerp(Vector2 a, Vector2 b, float t)
{
    return {a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t};
}

// Channels from 0..1 floats to bytes, each clamped first and rounded to the nearest byte.
inline Color32 ToColor32(const Color& c)
{
    auto byte = [](float v) {
        v = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
        return static_cast<std::uint8_t>(std::lround(v * 255.0f));
    };
    return {byte(c.R), byte(c.G), byte(c.B), byte(c.A)};
}
inline Color ToColor(const Color32& c)
{
    return {c.R / 255.0f, c.G / 255.0f, c.B / 255.0f, c.A / 255.0f};
}
inline Color Multiply(const Color& a, const Color& b)
{
    return {a.R * b.R, a.G * b.G, a.B * b.B, a.A * b.A};
}
inline Color32 Multiply(const Color32& a, const Color32& b)
{
    auto mul = [](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>((static_cast<unsigned>(x) * y + 127) / 255);
    };
    return {mul(a.R, b.R), mul(a.G, b.G), mul(a.B, b.B), mul(a.A, b.A)};
}
// The approximate equality colour setters use to skip a change that is none: every channel within 1e-5.
inline bool ApproximatelyEqual(const Color& a, const Color& b)
{
    auto near = [](float x, float y) { return std::fabs(x - y) < 1e-5f; };
    return near(a.R, b.R) && near(a.G, b.G) && near(a.B, b.B) && near(a.A, b.A);
}

namespace Colors {
inline constexpr Color White {1, 1, 1, 1};
inline constexpr Color Black {0, 0, 0, 1};
inline constexpr Color Clear {0, 0, 0, 0};
} // namespace Colors

} // namespace ruvo::uikit
