#include "ui/theming/ColorHelper.h"

#include "core/common/LogManager.h"

#include <array>
#include <optional>
#include <string>

namespace ruvo::ui {

namespace {

// The bytes of the digits, two digits each; none when a character is not a digit.
template<std::size_t N> std::optional<std::array<float, N>> Channels(std::string_view digits)
{
    std::array<float, N> channels {};
    for (std::size_t i = 0; i < N; ++i) {
        const int high = ColorHelper::HexDigit(digits[2 * i]);
        const int low = ColorHelper::HexDigit(digits[2 * i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return channels;
}

} // namespace

int ColorHelper::HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

engine::Color ColorHelper::GetColorFromString(std::string_view text)
{
    const bool hash = !text.empty() && text.front() == '#';
    const auto digits = hash ? text.substr(1) : text;
    if (hash && digits.size() == 8) {
        if (const auto argb = Channels<4>(digits))
            return {(*argb)[1], (*argb)[2], (*argb)[3], (*argb)[0]};
    } else if (digits.size() == 6) {
        if (const auto rgb = Channels<3>(digits))
            return {(*rgb)[0], (*rgb)[1], (*rgb)[2], 1};
    }
    // The text is the server's: bounded before it goes into the line.
    LogManager::Instance()
        .GetLogger("ColorHelper")
        ->Warn("Could not parse the colour [" + std::string(text.substr(0, 32)) + "]");
    return {0, 0, 0, 0};
}

} // namespace ruvo::ui
