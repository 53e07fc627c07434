#pragma once

// AsymmetricRect: the distances from a pivot point to the four edges of a rectangle. Its comparisons hold only when
// all four distances satisfy them, so a <= b means that a fits inside b around the same pivot.

#include "platform/ui/Geometry.h"

namespace ruvo::ui {

struct AsymmetricRect {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    AsymmetricRect() = default;
    AsymmetricRect(float l, float r, float t, float b)
        : left(l)
        , right(r)
        , top(t)
        , bottom(b)
    { }
    // The pivot at pivotPosition inside a rectangle of that width and height whose bottom-left corner is the origin.
    AsymmetricRect(uikit::Vector2 pivotPosition, float width, float hight)
        : left(pivotPosition.X)
        , right(width - pivotPosition.X)
        , top(hight - pivotPosition.Y)
        , bottom(pivotPosition.Y)
    { }

    friend bool operator<(const AsymmetricRect& a, const AsymmetricRect& b)
    {
        return a.left < b.left && a.right < b.right && a.top < b.top && a.bottom < b.bottom;
    }
    friend bool operator>(const AsymmetricRect& a, const AsymmetricRect& b)
    {
        return a.left > b.left && a.right > b.right && a.top > b.top && a.bottom > b.bottom;
    }
    friend bool operator<=(const AsymmetricRect& a, const AsymmetricRect& b)
    {
        return a.left <= b.left && a.right <= b.right && a.top <= b.top && a.bottom <= b.bottom;
    }
    friend bool operator>=(const AsymmetricRect& a, const AsymmetricRect& b)
    {
        return a.left >= b.left && a.right >= b.right && a.top >= b.top && a.bottom >= b.bottom;
    }
};

} // namespace ruvo::ui
