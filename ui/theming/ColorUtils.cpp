/*
 * Turns six-digit hex text into opaque colours, rescales a colour's saturation, and decides when
 * two theme colours or materials count as equal. HexToColor relies on IsValidColor to reject text
 * before the shared HTML colour parser sees it. Colour equality goes through ThemeBytes, so it
 * works on 8-bit channels rather than on floats. No state is kept between calls.
 */
#include "ui/theming/ColorUtils.h"

#include "core/common/LogManager.h"
#include "ui/theming/HeadToHeadConfig.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

namespace ruvo::ui {

namespace {

bool AllHex(std::string_view text)
{
    // The unsigned char parameter matters: isxdigit is undefined for negative values, which a
    // plain char can hold. Empty text gives true, so the caller has to check the length itself.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

std::string WithoutHashes(std::string_view text)
{
    std::string out;
    for (const char c : text)
        if (c != '#')
            out += c;
    return out;
}

} // namespace

bool ColorUtils::IsValidColor(std::optional<std::string_view> hex, std::string& error)
{
    if (!hex) {
        error = "HexToColor hex string was null";
        return false;
    }
    const std::string digits = WithoutHashes(*hex);
    // The length is measured after stripping, so "##FF8000" passes while "#FF8000AA", with eight
    // digits, fails.
    if (digits.size() == 6 && AllHex(digits))
        return true;
    error = "Error parsing Hex string '" + std::string(*hex)
        + "': Hex strings are meant to have the following format: #RRGGBB, with the '#' being optional";
    return false;
}

uikit::Color ColorUtils::HexToColor(std::optional<std::string_view> hex, bool checkValidColor)
{
    std::string error;
    if (!IsValidColor(hex, error)) {
        // Without the check the caller vouched for the text; a bad one still must not be read past its end.
        if (checkValidColor)
            LogManager::Instance().GetLogger()->Error(error);
        return kDefaultColor;
    }
    // The '#' is put back because the parser looks up text without one as a colour name. Six
    // digits leave its alpha at 1.
    const auto color = HeadToHeadConfigHelperFunctions::TryParseHtmlColor("#" + WithoutHashes(*hex));
    return color ? *color : kDefaultColor;
}

uikit::Color ColorExtensions::SaturateBy(const uikit::Color& color, float proportion)
{
    const float r = std::clamp(color.R, 0.0f, 1.0f);
    const float g = std::clamp(color.G, 0.0f, 1.0f);
    const float b = std::clamp(color.B, 0.0f, 1.0f);
    const float value = std::max({r, g, b});
    const float range = value - std::min({r, g, b});
    float hue = 0; // in sixths of the circle
    if (range > 0) {
        // Adding 6 before fmod keeps the hue from going negative when blue exceeds green: (1, 0,
        // 0.5) gives -0.5, which becomes 5.5.
        if (value == r)
            hue = std::fmod((g - b) / range + 6.0f, 6.0f);
        else if (value == g)
            hue = (b - r) / range + 2.0f;
        else
            hue = (r - g) / range + 4.0f;
    }
    // Black has value 0, so the division is skipped.
    const float saturation = value > 0 ? range / value : 0;
    const float saturated = std::clamp(saturation * (1 + proportion), 0.0f, 1.0f);
    // For (0.8, 0.6, 0.4) and -0.5, saturation drops from 0.5 to 0.25, so chroma is 0.2, x 0.1 and
    // m 0.6, giving (0.8, 0.7, 0.6).
    const float chroma = value * saturated;
    const float x = chroma * (1 - std::fabs(std::fmod(hue, 2.0f) - 1));
    const float m = value - chroma;
    float rgb[3] = {0, 0, 0};
    switch (static_cast<int>(hue) % 6) {
    case 0:
        rgb[0] = chroma, rgb[1] = x;
        break;
    case 1:
        rgb[0] = x, rgb[1] = chroma;
        break;
    case 2:
        rgb[1] = chroma, rgb[2] = x;
        break;
    case 3:
        rgb[1] = x, rgb[2] = chroma;
        break;
    case 4:
        rgb[0] = x, rgb[2] = chroma;
        break;
    default:
        rgb[0] = chroma, rgb[2] = x;
        break;
    }
    return {rgb[0] + m, rgb[1] + m, rgb[2] + m, 1};
}

uikit::Color32 ThemeBytes(const uikit::Color& color)
{
    const auto byte = [](float v) {
        // NaN is replaced first because clamp would pass it through, and converting it to an
        // integer is undefined.
        v = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
        return static_cast<std::uint8_t>(v * 255.0f);
    };
    return {byte(color.R), byte(color.G), byte(color.B), byte(color.A)};
}

bool CompareColors(const uikit::Color& a, const uikit::Color& b)
{
    return ThemeBytes(a) == ThemeBytes(b);
}

bool CompareColors(const std::vector<uikit::Color>& a, const std::vector<uikit::Color>& b)
{
    // The size tests run first, so both indexes are in range.
    return a.size() == 2 && b.size() == 2 && CompareColors(a[0], b[0]) && CompareColors(a[1], b[1]);
}

bool CompareMaterials(const std::shared_ptr<uikit::Material>& a, const std::shared_ptr<uikit::Material>& b)
{
    if (a == b)
        return true;
    const auto isDefault
        = [](const std::shared_ptr<uikit::Material>& m) { return !m || m == uikit::Material::DefaultMaterial(); };
    // Null is ruled out before ShaderName is read, so a missing material counts as default but not
    // as a sprite one.
    const auto isSpriteDefault
        = [](const std::shared_ptr<uikit::Material>& m) { return m && m->ShaderName == "Sprites/Default"; };
    return (isDefault(a) && isDefault(b)) || (isSpriteDefault(a) && isSpriteDefault(b));
}

} // namespace ruvo::ui
