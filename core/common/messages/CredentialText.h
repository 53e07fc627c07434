#pragma once

// Pieces of the diagnostic text forms of records. Credentials (passwords, access tokens, session
// keys, platform signatures and salts, authorization codes) are never shown: a present one reads
// as the mask, an absent one as empty text, so a log still tells whether it was sent.

#include <optional>
#include <string>
#include <string_view>

namespace ruvo::CredentialText {

inline constexpr std::string_view Mask = "***";

inline std::string Masked(const std::optional<std::string>& credential)
{
    return credential ? std::string(Mask) : std::string();
}

inline std::string Plain(const std::optional<std::string>& text)
{
    return text.value_or("");
}

template<class T> std::string OptionalNumber(const std::optional<T>& value)
{
    return value ? std::to_string(*value) : std::string();
}

inline std::string OptionalBool(const std::optional<bool>& value)
{
    return value ? (*value ? "True" : "False") : "";
}

inline std::string Bool(bool value)
{
    return value ? "True" : "False";
}

} // namespace ruvo::CredentialText
