#pragma once

#include "core/common/StringFormat.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ruvo::StringExtensions {

// Whether the whole text is an e-mail address of the accepted shape: a local part of dot-separated
// runs of word characters and hyphens, a single ASCII letter, or two or more word characters and
// hyphens; "@"; then a dotted IPv4 address (each number 0 to 255) or one or more labels (an ASCII
// letter, then at least one more word character or hyphen) each followed by a dot, and a last label
// of 2 to 4 ASCII letters. Word characters are ASCII letters, digits and '_'. No text (nullopt) is
// not an address.
//
// A single left-to-right pass: linear in the length of the text, whatever the text.
bool IsValidEmailAddress(std::optional<std::string_view> text);

// The slot marker of localized texts that carry values ("~ of ~").
inline constexpr char ValueMarker = '~';
// In-place filling writes integers below this digit by digit, without making a string.
inline constexpr std::int32_t MaxLeanIntValue = 100000;

// The text of one value in a slot: empty for none, a string as it stands, anything else in its ordinary
// (invariant) text form.
std::string GetValueString(const FormatArg& value);

// The template with each "~" replaced by the next value's text, in order. Values beyond the markers are
// ignored; each marker beyond the values logs an error and is dropped.
std::string LeanFormat(std::string_view templateText, std::span<const FormatArg> values);
template<class... Args> std::string LeanFormatValues(std::string_view templateText, const Args&... values)
{
    const FormatArg list[] = {FormatArg(values)..., FormatArg()};
    return LeanFormat(templateText, std::span<const FormatArg>(list, sizeof...(Args)));
}

// Fills the markers already in the caller's buffer in place, so a caller that refills its buffer every frame
// makes no strings for small integers. Each marker beyond the values logs an error and stays.
void LeanFormatInPlace(std::string& builder, std::span<const FormatArg> values);
// The same after replacing the buffer's content with the basis.
void LeanFormatInPlace(std::string& builder, std::string_view basis, std::span<const FormatArg> values);

// Inserts the value's decimal digits (a '-' in front of a negative one, no separators, no leading zeros) at the
// offset; answers the number of characters inserted.
int InsertCultureInvariantInt(std::string& builder, std::size_t offset, std::int32_t value);

// The number written with a numeric format in a language's culture ("n0": grouped, no decimals). Without a
// format, integers use "n0" and floating-point numbers "n" (the culture's two decimals). Outside English "n2"
// is written as "n3", as the localized texts have always shown it. A format the formatter refuses gives the
// number's ordinary text.
std::string GetLocalizedNumberSeparators(const FormatArg& number, std::string_view languageCode,
    const NumberCulture& culture, std::optional<std::string_view> optionalFormatting = std::nullopt);

} // namespace ruvo::StringExtensions
