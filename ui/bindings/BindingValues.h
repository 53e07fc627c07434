#pragma once

// Value rules the concrete bindings share: the on/off conversion of the image, colour and gradient bindings, colours
// from either colour type, the "RRGGBB" form that rich-text colour tags take, and text that must not be read as
// markup.

#include "platform/engine/Value.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace ruvo::ui {

// Text from players or servers. View models publish it boxed (Value::Boxed(UntrustedText {...})); the text bindings
// escape it before it reaches a rich-text element, so "<b>" typed by a player shows as typed. A plain text value is
// the game's own and may hold markup.
struct UntrustedText {
    std::string Text;
    friend bool operator==(const UntrustedText&, const UntrustedText&) = default;
};

// On or off: none is off, a bool is itself, a 32-bit integer is on when not zero, a text when not empty, a sequence
// when it has an element, anything else is on.
bool IsOn(const engine::Value& value);

// A Color, or a Color32 divided by 255; false when the value is neither.
bool TryGetColor(const engine::Value& value, engine::Color& color);

// Six upper-case hexadecimal digits RRGGBB (alpha left out).
std::string HexRgb(const engine::Color& color);

// The value with every UntrustedText (at the top or as an element of a sequence) replaced by its escaped text.
engine::Value EscapeUntrusted(const engine::Value& value);

// The byte offset after the first count characters (code points) of a UTF-8 text, or its size when it is shorter.
std::size_t Utf8Offset(std::string_view text, std::size_t count);

} // namespace ruvo::ui
