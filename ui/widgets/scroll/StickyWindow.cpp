/*
 * Tests whether a vector points within a half angle of a given direction, comparing angles in
 * radians.
 */
#include "ui/widgets/scroll/StickyWindow.h"

#include <cmath>

namespace ruvo::ui {

namespace {
float Sign(float value)
{
    return value < 0 ? -1.0f : 1.0f;
}
} // namespace

float StickyWindow::vectorAngle(uikit::Vector2 v)
{
    const float x = v.X == 0 ? 0.0f : v.X; // a negative zero made positive
    // A negative x adds or subtracts Pi: (-1, 1) gives -Pi/4 + Pi = 3Pi/4.
    return std::atan(v.Y / x) + Sign(v.Y) * (1 - Sign(x)) * Pi / 2;
}

StickyWindow::StickyWindow(uikit::Vector2 direction, float halfAngle)
{
    const float a = vectorAngle(direction);
    m_alpha_u = a + halfAngle;
    m_alpha_l = a - halfAngle;
    if (m_alpha_u > Pi)
        m_alpha_u -= TwoPi;
    if (m_alpha_l < -Pi)
        m_alpha_l += TwoPi;
    // Direction (-1, 0) with half angle Pi/4 gives bounds 3Pi/4 and -3Pi/4, so the window spans
    // the jump at Pi.
    _wraps = m_alpha_u < 0 && m_alpha_l > 0;
}

bool StickyWindow::VectorInWindow(uikit::Vector2 v) const
{
    const float angle = vectorAngle(v);
    return _wraps ? (angle <= m_alpha_u || m_alpha_l <= angle) : (m_alpha_l <= angle && angle <= m_alpha_u);
}

} // namespace ruvo::ui
