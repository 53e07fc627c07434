#pragma once

// The rules a player's credentials meet before anything is sent: a password of 6 to 16 characters without white
// space, and a user name of 4 to 20 characters once the white space around it is trimmed. Characters are Unicode
// code points of UTF-8 text; text that is not UTF-8 fails both rules. Pure functions, shared by the login and the
// settings screens.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ruvo::ui::CredentialRules {

inline constexpr std::size_t MinPasswordLength = 6;
inline constexpr std::size_t MaxPasswordLength = 16;
inline constexpr std::size_t MinUsernameLength = 4;
inline constexpr std::size_t MaxUsernameLength = 20;

// The number of code points, or none when the text is not UTF-8.
std::optional<std::size_t> CharacterCount(std::string_view text);

bool IsPasswordValid(std::string_view password);

// The text without the white space around it (Unicode white space).
std::string TrimWhiteSpace(std::string_view text);

// Whether a trimmed user name has an allowed length.
bool IsUsernameLengthValid(std::string_view trimmedUsername);

} // namespace ruvo::ui::CredentialRules
