/*
 * Sorts a value by its exact stored type through a chain of TryGet calls and converts the first
 * match. No state is kept between calls, and a type that no test names falls through to the
 * default at the end of each function.
 */
#include "ui/bindings/BindingValues.h"

#include "platform/ui/Geometry.h"
#include "platform/ui/RichText.h"

#include <cstdio>

namespace ruvo::ui {

bool IsOn(const engine::Value& value)
{
    if (value.IsNull())
        return false;
    if (const auto* flag = value.TryGet<bool>())
        return *flag;
    if (const auto* number = value.TryGet<std::int32_t>())
        return *number != 0;
    if (const auto* text = value.TryGet<std::string>())
        return !text->empty();
    if (const auto* elements = value.AsSequence())
        return !elements->empty();
    // No numeric conversion happens above, so a double 0.0 is on although an int32 0 is off.
    return true;
}

bool TryGetColor(const engine::Value& value, engine::Color& color)
{
    if (const auto* c = value.TryGet<engine::Color>()) {
        color = *c;
        return true;
    }
    if (const auto* c = value.TryGet<engine::Color32>()) {
        color = uikit::ToColor(*c);
        return true;
    }
    // The caller's colour is left as it was.
    return false;
}

std::string HexRgb(const engine::Color& color)
{
    const engine::Color32 bytes = uikit::ToColor32(color);
    // Two digits for each of three bytes plus the terminating zero: pure red gives "FF0000".
    char text[7];
    std::snprintf(text, sizeof text, "%02X%02X%02X", bytes.R, bytes.G, bytes.B);
    return text;
}

engine::Value EscapeUntrusted(const engine::Value& value)
{
    if (const auto* untrusted = value.TryGet<UntrustedText>())
        return engine::Value(uikit::RichText::Escape(untrusted->Text));
    if (const auto* elements = value.AsSequence()) {
        // A sequence is rebuilt only when one of its direct elements is untrusted.
        bool any = false;
        for (const auto& element : *elements)
            any = any || element.Is<UntrustedText>();
        if (!any)
            return value;
        engine::Sequence escaped;
        escaped.reserve(elements->size());
        for (const auto& element : *elements)
            escaped.push_back(EscapeUntrusted(element));
        return engine::Value(std::move(escaped));
    }
    return value;
}

// Offsets fall on the first byte of a character or on the end. For "aéb" (bytes 61 C3 A9 62) and
// count 2, the bytes at 0 and 1 raise seen to 2, byte 2 is skipped, and 3 is returned.
std::size_t Utf8Offset(std::string_view text, std::size_t count)
{
    std::size_t i = 0;
    for (std::size_t seen = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            continue; // a continuation byte belongs to the character before
        if (seen == count)
            return i;
        ++seen;
    }
    return text.size();
}

} // namespace ruvo::ui
