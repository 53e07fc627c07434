/*
 * Reorders alpha-first colour text by its length alone and leaves the reading to the head-to-head
 * HTML parser, which also decides what is valid. Missing and unreadable text end in the same
 * warning and transparent black.
 */
#include "ui/theming/ColorHelper.h"

#include "core/common/LogManager.h"
#include "ui/theming/HeadToHeadConfig.h"

namespace ruvo::ui {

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

std::string ColorHelper::SwapArgbToRgba(std::string_view text)
{
    if (text.size() == 7)
        return std::string(text) + "ff";
    if (text.size() == 6)
        return "#" + std::string(text) + "ff";
    // Short forms such as "#F00" reach the parser unchanged.
    if (text.size() < 9)
        return std::string(text);
    // "#80FF0000" gives "FF0000" from position 3 and "80" from position 1, joined as "#FF000080".
    return "#" + std::string(text.substr(3)) + std::string(text.substr(1, 2));
}

engine::Color ColorHelper::GetColorFromString(std::optional<std::string_view> text)
{
    if (text)
        if (const std::optional<engine::Color> color
            = HeadToHeadConfigHelperFunctions::TryParseHtmlColor(SwapArgbToRgba(*text)))
            return *color;
    // The text is often the server's: bounded before it goes into the line.
    LogManager::Instance().GetLogger()->Warn(
        "Tried to parse " + std::string(text.value_or("").substr(0, 64)) + " into a color, but the input was invalid");
    return {0, 0, 0, 0};
}

} // namespace ruvo::ui
