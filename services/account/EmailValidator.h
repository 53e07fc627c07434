#pragma once

// The e-mail rule of the login and settings screens: a local part of dot-separated atoms (word characters
// and ! # $ % & ' * + - / = ? ^ { | } ~ `), one "@", and a domain of labels (word characters and "-") each
// followed by a dot and a last label of 2 to 4 ASCII letters, or four groups of 1 to 3 ASCII digits. A word
// character is one in the Unicode sense, judged by code point (ICU): a letter, a combining mark, a decimal
// digit or connector punctuation such as the underscore; spaces, dashes and symbols of any script are not.
// The text is UTF-8; text that is not fails. Nothing is trimmed.

#include <string_view>

namespace ruvo::EmailValidator {

bool IsEmailValid(std::string_view email);

} // namespace ruvo::EmailValidator
