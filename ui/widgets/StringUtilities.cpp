/*
 * Checks or filters user text one code point at a time. Both public functions decode with
 * NextCodePoint() and ask InSet() about the result. They differ in what a failure means:
 * IsValidString() gives up at the first bad character, while SanitiseString() drops it and goes
 * on.
 */
#include "ui/widgets/StringUtilities.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo::ui::StringUtilities {

namespace {

// The next code point of UTF-8 text, advancing at; none for a malformed sequence.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // The lead byte's high bits give the sequence length: 0xC3 is 110 00011 in binary, so é (0xC3
    // 0xA9) takes two bytes. Zero marks a byte that cannot start a sequence.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || at + static_cast<std::size_t>(length) > text.size())
        return std::nullopt;
    // The mask keeps the lead byte's payload, 0x1F for two bytes; é then becomes (0x03 << 6) |
    // 0x29 = 0xE9.
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(at + static_cast<std::size_t>(i));
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        point = (point << 6) | (next & 0x3F);
    }
    at += static_cast<std::size_t>(length);
    return point;
}

bool Contains(std::u32string_view set, char32_t point)
{
    return set.find(point) != std::u32string_view::npos;
}

bool IsLetterDigitOrSpace(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') || c == U' '
        || (c >= U'\t' && c <= U'\r');
}

constexpr std::u32string_view AccentedCharacters = U"àèìòùÀÈÌÒÙáéíóúýÁÉÍÓÚÝâêîôûÂÊÎÔÛãñõÃÑÕäëïöüÿÄËÏÖÜŸçÇßØøÅåÆæœ";
constexpr std::u32string_view SimplePunctuationCharacters = U",.!?";
constexpr std::u32string_view ExtendedPunctuation = U"-_\\/()[]\"'@#$%^&*:";

bool InSet(CharacterSet set, char32_t c)
{
    if (IsLetterDigitOrSpace(c))
        return true;
    if (set == CharacterSet::Simple)
        return false;
    if (Contains(AccentedCharacters, c) || Contains(SimplePunctuationCharacters, c))
        return true;
    return set == CharacterSet::AllValid && Contains(ExtendedPunctuation, c);
}

bool IsKnown(CharacterSet set)
{
    // An enum class can hold a cast integer outside its named values, so the range is checked.
    return static_cast<int>(set) >= 0 && static_cast<int>(set) <= 3;
}

} // namespace

bool IsValidString(CharacterSet desiredSet, std::string_view text)
{
    if (text.empty() || !IsKnown(desiredSet))
        return false;
    for (std::size_t at = 0; at < text.size();) {
        const std::optional<char32_t> point = NextCodePoint(text, at);
        if (!point || !InSet(desiredSet, *point))
            return false;
    }
    return true;
}

std::string SanitiseString(CharacterSet desiredSet, std::string_view text)
{
    std::string kept;
    if (!IsKnown(desiredSet))
        return kept;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        const std::optional<char32_t> point = NextCodePoint(text, at);
        if (!point) {
            // Skipping one byte rather than a whole sequence lets decoding pick up again at the
            // next good character: 'a', 0xFF, 'b' gives "ab".
            at = start + 1;
            continue;
        }
        if (InSet(desiredSet, *point))
            kept.append(text.substr(start, at - start));
    }
    return kept;
}

} // namespace ruvo::ui::StringUtilities
