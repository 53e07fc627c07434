#pragma once

#include <optional>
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

} // namespace ruvo::StringExtensions
