/*
 * Compares a text's colours with a theme's stored group, cheapest checks first, returning at the
 * first difference.
 */
#include "ui/theming/ThemeSets.h"

namespace ruvo::ui {

bool RichTextSet::CompareValues(Theme theme, const uikit::Color& color, bool gradientEnabled,
    const std::optional<uikit::Color>& topLeft, const std::optional<uikit::Color>& topRight,
    const std::optional<uikit::Color>& bottomLeft, const std::optional<uikit::Color>& bottomRight) const
{
    if (!CompareColors(GetColor(theme), color))
        return false;
    const bool stored = IsGradientEnabled(theme);
    if (stored != gradientEnabled)
        return false;
    // Both gradients are off here, so corner colours are ignored even when given.
    if (!stored)
        return true;
    // An omitted corner passes whatever is stored for it.
    const auto matches = [](const uikit::Color& kept, const std::optional<uikit::Color>& given) {
        return !given || CompareColors(kept, *given);
    };
    return matches(GetTopLeft(theme), topLeft) && matches(GetTopRight(theme), topRight)
        && matches(GetBottomLeft(theme), bottomLeft) && matches(GetBottomRight(theme), bottomRight);
}

} // namespace ruvo::ui
