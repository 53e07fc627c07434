#pragma once

// Character sets for user text: Simple is ASCII letters, digits and white space; NoPunctuation and
// SimplePunctuation (the same set) add the accented letters and ",.!?"; AllValid adds the extended punctuation
// (- _ \ / ( ) [ ] " ' @ # $ % ^ & * :). Text is UTF-8.

#include <string>
#include <string_view>

namespace ruvo::ui::StringUtilities {

enum class CharacterSet { Simple = 0, NoPunctuation = 1, SimplePunctuation = 2, AllValid = 3 };

// True when the text has at least one character and every one belongs to the set (false for a set outside the
// four, and for text that is not valid UTF-8).
bool IsValidString(CharacterSet desiredSet, std::string_view text);

// The text without every character outside the set (bytes that are not valid UTF-8 are dropped too); empty for a
// set outside the four.
std::string SanitiseString(CharacterSet desiredSet, std::string_view text);

} // namespace ruvo::ui::StringUtilities
