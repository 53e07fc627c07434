#pragma once

// The e-mail rule of the login and settings screens: a local part of dot-separated atoms (letters,
// digits, the underscore and ! # $ % & ' * + - / = ? ^ { | } ~ `), one "@", and a domain of labels
// (letters, digits, "-") each followed by a dot and a last label of 2 to 4 ASCII letters, or four groups
// of 1 to 3 digits. Nothing is trimmed. Any non-ASCII character counts as a letter (the rule accepts
// every Unicode word character; this errs towards accepting, the server has the last word).

#include <string_view>

namespace ruvo::EmailValidator {

bool IsEmailValid(std::string_view email);

} // namespace ruvo::EmailValidator
