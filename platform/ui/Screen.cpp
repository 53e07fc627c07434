/*
 * Holds the one set of screen facts of the process and repairs each new set before storing it, so
 * readers can divide by sizes and density unchecked.
 */
#include "platform/ui/Screen.h"

#include <cmath>

namespace ruvo::uikit {

namespace {
ScreenFacts& Current()
{
    static ScreenFacts facts;
    return facts;
}
} // namespace

const ScreenFacts& Screen::Facts()
{
    return Current();
}

void Screen::SetFacts(ScreenFacts facts)
{
    facts.Width = std::max(facts.Width, 1);
    facts.Height = std::max(facts.Height, 1);
    if (!std::isfinite(facts.Dpi) || facts.Dpi <= 0)
        facts.Dpi = 160;
    Rect whole {0, 0, static_cast<float>(facts.Width), static_cast<float>(facts.Height)};
    const Rect& safe = facts.SafeArea;
    bool finite
        = std::isfinite(safe.X) && std::isfinite(safe.Y) && std::isfinite(safe.Width) && std::isfinite(safe.Height);
    // A NaN or infinite edge would spoil the intersection, so it counts as empty and the whole
    // screen, already at least 1 x 1, is used.
    Rect clipped = finite ? safe.Intersect(whole) : Rect {};
    facts.SafeArea = clipped.Width > 0 && clipped.Height > 0 ? clipped : whole;
    Current() = facts;
}

} // namespace ruvo::uikit
