#pragma once

// RequestPreparation: what every request carries besides its own data — the default query string
// (the device facts), a fresh nonce, the default headers (the session token), the guest id of an
// offline guest and the request signature — and how the query string, the URL and the header set of
// one request are composed from them.
//
// State: the default query string and the default headers, each replaced as a whole (a new immutable
// object swapped in atomically), so the worker that prepares a request reads either the old or the new
// one, never one being filled.
//
// Threads: the defaults are replaced on the main thread; Prepare and the functions it uses run on the
// background worker (any thread is fine: they only read the current defaults).
//
// Escaping: every name and value that goes into the query string is percent-encoded here or by the
// device facts, and the route is escaped as a path, so no part can change the URL's structure.
// Logging: the Debug dump of a prepared request masks the session token, the guest id and the
// signature, and shows only the body's size.

#include "core/common/messages/users/DeviceUserDto.h"
#include "platform/net/HttpTransport.h"
#include "services/network/NetworkRequest.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ruvo {

class RequestPreparation {
public:
    RequestPreparation() = delete;

    static constexpr std::string_view SessionTokenHeaderKey = "X-Orvanta-SessionToken";
    static constexpr std::string_view ClientIdHeaderKey = "X-Orvanta-GuestId";
    static constexpr std::string_view GuestUserIdHeaderKey = "X-Orvanta-GuestUserId";
    static constexpr std::string_view SignatureHeaderKey = "X-Orvanta-Signature";
    static constexpr std::string_view EncryptedHeaderKey = NetworkRequest<>::EncryptedHeaderKey;
    static constexpr std::string_view MaskedValue = "********";

    // --- defaults
    static std::shared_ptr<const std::string> DefaultQueryString();
    static void SetDefaultQueryString(std::string queryString);
    // From the device facts' Instance (nothing changes while there is none).
    static void UpdateDefaultQueryString();

    static std::shared_ptr<const StringMap> DefaultHeaders();
    // Builds the default headers anew: the session token of the user when there is a user with a
    // non-empty one, nothing otherwise (none: logged out).
    static void BuildDefaultQueryParameters(const DeviceUserDto* user);
    static std::optional<std::string> SessionTokenHeader();
    // Back to the first-use state: no default query string, no default headers.
    static void RestoreInitialState();

    // --- one request
    // The default query string, "&c_nonce=" and the nonce, then the request's own parameters (a "c_"
    // parameter that the default text holds replaces its value there).
    static std::string GetQueryString(const NetworkRequest<>& request);
    static std::string GetQueryString(
        const NetworkRequest<>& request, std::string_view defaultQueryString, std::string_view nonce);

    // Base64 HMAC-SHA256 over method, route, query string, scrambled flag and body, keyed with the
    // shared secret and the default headers' session token (else the default token). Throws
    // MissingDeploymentSetting when a signing setting is not configured.
    static std::string GenerateSignatureHeader(const NetworkRequest<>& request, std::string_view queryString,
        std::span<const std::uint8_t> body, std::int32_t length);
    // The same keyed with the given session token (a reply is signed with the token its request carried).
    static std::string GenerateSignatureHeader(const NetworkRequest<>& request, std::string_view queryString,
        std::span<const std::uint8_t> body, std::int32_t length, std::string_view sessionToken);
    // Two lower-case hexadecimal digits per byte, no separator.
    static std::string ByteArrayToString(std::span<const std::uint8_t> bytes);

    struct Context {
        std::string BaseUrl;
        // The serializer's MIME type, for Accept and Content-Type.
        std::string MimeType;
        // The temporary client id while the player is a temporary offline user.
        std::optional<std::string> TemporaryGuestClientId;
    };

    struct PreparedRequest {
        std::string QueryString;
        std::string UrlString;
        // In the order they were first set; a later entry of the same name replaced an earlier one in
        // place. The signature is the last.
        net::HttpHeaderList Headers;
    };

    // Everything a request needs before its first attempt; every retry reuses it. None when the request
    // cannot be signed (a signing setting is missing): such a request must fail, not go out unsigned.
    static std::optional<PreparedRequest> Prepare(const NetworkRequest<>& request, const Context& context);

    // The Debug dump of a prepared request: method, URL, body size and headers, with secrets masked.
    static std::string DescribeForLog(HttpMethod method, const PreparedRequest& prepared, std::size_t bodyLength);
    static bool IsSecretHeader(std::string_view name);
    // The URL as log lines show it: the values of query parameters whose names hold "token" (the
    // device's push token among the default ones) are masked.
    static std::string UrlForLog(std::string_view url);
    // The same, with the request's logged route in place of a route that carries a secret.
    static std::string UrlForLog(const NetworkRequest<>& request, std::string_view url);
};

} // namespace ruvo
