#pragma once

// Colours given as text by servers and configuration, alpha first: "#AARRGGBB", "#RRGGBB" or "RRGGBB" (opaque), and
// the HTML forms the head-to-head looks read ("#RGB", "#RGBA", colour names). Thread-safe.

#include "platform/engine/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace ruvo::ui {

struct ColorHelper {
    ColorHelper() = delete;

    // Puts the alpha of an ARGB text last, for parsing: "#RRGGBB" gets "ff", "RRGGBB" becomes "#RRGGBBff", a text of
    // 9 or more characters "#AARRGGBB" becomes "#RRGGBBAA", other short texts stay.
    static std::string SwapArgbToRgba(std::string_view text);
    // The colour of SwapArgbToRgba of the text, read as an HTML colour ("#" and 3, 4, 6 or 8 hexadecimal digits, or
    // a colour name); an unreadable one (or none) logs a warning and gives transparent black.
    static engine::Color GetColorFromString(std::optional<std::string_view> text);
    // The value of a hexadecimal digit in either case; -1 for any other character.
    static int HexDigit(char c);
};

} // namespace ruvo::ui
