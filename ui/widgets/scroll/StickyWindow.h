#pragma once

// StickyWindow: the cone of directions in which a fling of a sticky list looks for its next element, as a lower and
// an upper angle in -pi..pi around a direction. A cone that straddles +-pi (its upper bound wrapped below 0 and its
// lower above 0) tests "at most the upper or at least the lower" instead of the plain range.

#include "platform/ui/Geometry.h"

namespace ruvo::ui {

class StickyWindow {
public:
    static constexpr float Pi = 3.1415927f;
    static constexpr float TwoPi = 6.2831855f;

    StickyWindow(uikit::Vector2 direction, float halfAngle);

    bool VectorInWindow(uikit::Vector2 v) const;
    // The direction of v in -pi..pi (pi along -x; a negative zero x counts as positive).
    static float vectorAngle(uikit::Vector2 v);

    float Lower() const { return m_alpha_l; }
    float Upper() const { return m_alpha_u; }
    bool Wraps() const { return _wraps; }

private:
    float m_alpha_l = 0;
    float m_alpha_u = 0;
    bool _wraps = false;
};

} // namespace ruvo::ui
