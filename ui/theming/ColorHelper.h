#pragma once

// Colours given as text by the server: "#AARRGGBB" (alpha first), or "RRGGBB" with or without "#" (fully opaque),
// hexadecimal digits in any case. Thread-safe.

#include "platform/engine/Value.h"

#include <string_view>

namespace ruvo::ui {

struct ColorHelper {
    ColorHelper() = delete;

    // A text that is none of those forms gives fully transparent black, with a warning.
    static engine::Color GetColorFromString(std::string_view text);
    // The value of a hexadecimal digit in either case; -1 for any other character.
    static int HexDigit(char c);
};

} // namespace ruvo::ui
