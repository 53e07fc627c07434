/*
 * Checks the angle function and the cone test built on it against tables of directions, with near
 * misses just either side of a cone's edge.
 */
#include "ui/widgets/scroll/StickyWindow.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

using uikit::Vector2;

TEST(StickyWindow, AnglesRunFromMinusPiToPiAlongMinusXIsPi)
{
    struct Case {
        Vector2 V;
        float Angle;
    };
    const float pi = StickyWindow::Pi;
    const Case cases[] = {{{1, 0}, 0}, {{0, 1}, pi / 2}, {{-1, 0}, pi}, {{0, -1}, -pi / 2}, {{-1, -1}, -3 * pi / 4},
        {{-1, 1}, 3 * pi / 4}, {{-0.0f, 1}, pi / 2}};
    // The comparison does not treat -pi and pi as equal, so {-1, 0} must give +pi.
    for (const Case& c : cases)
        EXPECT_NEAR(StickyWindow::vectorAngle(c.V), c.Angle, 1e-5f) << c.V.X << ", " << c.V.Y;
}

TEST(StickyWindow, ConesAroundAnyDirectionIncludingAcrossPlusMinusPi)
{
    struct Case {
        const char* Name;
        Vector2 Direction;
        float HalfAngle;
        bool Wraps;
        Vector2 In, Out;
    };
    const float quarter = StickyWindow::Pi / 4;
    // In and Out bracket an edge: with 45 degrees, slope 0.9 is about 42 degrees and 1.1 about 48.
    // Down-left spans -135 ± 67.5, so its lower bound -202.5 becomes 157.5; {-1, 0.1}, near 174,
    // is inside.
    const Case cases[] = {
        {"right", {1, 0}, quarter, false, {1, 0.9f}, {1, 1.1f}},
        {"up", {0, 1}, quarter, false, {-0.9f, 1}, {-1.1f, 1}},
        {"left: across +-pi", {-1, 0}, quarter, true, {-1, -0.9f}, {-1, -1.1f}},
        {"left, above", {-1, 0}, quarter, true, {-1, 0.9f}, {0, -1}},
        {"down-left: the lower bound wraps", {-1, -1}, quarter * 1.5f, true, {-1, 0.1f}, {1, -1}},
        {"down", {0, -1}, quarter, false, {0.9f, -1}, {1.1f, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const StickyWindow window(c.Direction, c.HalfAngle);
        EXPECT_EQ(window.Wraps(), c.Wraps);
        // For left, the direction's angle pi passes only through the "at least the lower" half.
        EXPECT_TRUE(window.VectorInWindow(c.Direction));
        EXPECT_TRUE(window.VectorInWindow(c.In));
        EXPECT_FALSE(window.VectorInWindow(c.Out));
    }
}

} // namespace
} // namespace ruvo::ui
