#pragma once

// Signs requests for the header "X-Orvanta-Signature": HMAC-SHA256, in padded Base64 (44
// characters), over a message built from the method, route, query string, scrambling flag and body,
// keyed with the shared secret followed by the session token (upper-cased before use).
//
// Message layout, four parts joined by line feeds with none after the last:
//   METHOD \n /route \n query-without-leading-? \n ["obfuscated"]BODY-AS-0A-00-FF
//
// The secret and the default session token are deployment settings (DeploymentSettings); using one
// that is not configured throws MissingDeploymentSetting, which the caller turns into a failed
// request. Keys, tokens and messages (the body may hold a password) are never logged or kept: the
// utility keeps no state between calls, and each thread builds its message in its own buffer.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ruvo::RequestSigningUtility {

// The message over the `length` bytes of `contentBytes` that start at `offset`. A range beyond the
// bytes is std::out_of_range; no bytes or a length below 1 adds no body.
std::string BuildMessageString(std::string_view methodType, std::string_view uri,
    std::optional<std::string_view> queryParams, bool obfuscated, std::span<const std::uint8_t> contentBytes,
    std::int32_t offset, std::int32_t length);

// The token signed with while no user is logged in.
std::string GetDefaultSessionToken();

// `sharedSecret`, or the configured secret when it is absent or empty, followed by the token (an
// absent token adds nothing).
std::string DeriveSigningKey(
    std::optional<std::string_view> sessionToken, std::optional<std::string_view> sharedSecret = std::nullopt);

std::string ComputeSignature(std::string_view signingKey, std::string_view message);

} // namespace ruvo::RequestSigningUtility
