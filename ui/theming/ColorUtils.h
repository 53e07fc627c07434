#pragma once

// Colours from the texts that servers and configuration send ("#FF8000", "#80FF0000", "red"), and the small colour
// helpers of the themes. None of them throws on a malformed text: each gives its default colour and logs why.
// Main thread.

#include "platform/ui/Geometry.h"
#include "platform/ui/Texture.h"
#include "ui/theming/ColorHelper.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::ui {

class ColorUtils {
public:
    ColorUtils() = delete;

    static constexpr uikit::Color kDefaultColor {1, 1, 1, 1};

    // True for a text that, without its '#' characters, is exactly six hexadecimal digits; otherwise false with the
    // reason in error.
    static bool IsValidColor(std::optional<std::string_view> hex, std::string& error);
    // The opaque colour of "#RRGGBB" (the '#' optional). An invalid text is logged as an error and gives
    // kDefaultColor; so does any text that is not six hexadecimal digits when the check is off.
    static uikit::Color HexToColor(std::optional<std::string_view> hex, bool checkValidColor = true);
};

class ColorExtensions {
public:
    ColorExtensions() = delete;

    // The colour with its saturation multiplied by 1 + proportion (hue and value kept, saturation kept within 0 to
    // 1); opaque.
    static uikit::Color SaturateBy(const uikit::Color& color, float proportion);
};

// The 8-bit channels of a colour as the themes compare them: each clamped to 0..1, times 255, truncated.
uikit::Color32 ThemeBytes(const uikit::Color& color);

// Colour and material comparison of the themes' sets.
bool CompareColors(const uikit::Color& a, const uikit::Color& b);
// True only for two lists of exactly two colours, pairwise equal.
bool CompareColors(const std::vector<uikit::Color>& a, const std::vector<uikit::Color>& b);
// The same material, both default ones (none or the toolkit's default), or both on the "Sprites/Default" shader.
bool CompareMaterials(const std::shared_ptr<uikit::Material>& a, const std::shared_ptr<uikit::Material>& b);

} // namespace ruvo::ui
