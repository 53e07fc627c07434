#include "core/common/RequestSigningUtility.h"

#include "core/common/DeploymentSettings.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Hmac.h"

#include <openssl/crypto.h>

#include <stdexcept>

namespace ruvo::RequestSigningUtility {

namespace {

char AsciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Upper-case hexadecimal pairs separated by "-", none after the last.
void AppendHexWithDashes(std::string& text, std::span<const std::uint8_t> bytes)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0)
            text += '-';
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0x0F];
    }
}

} // namespace

std::string BuildMessageString(std::string_view methodType, std::string_view uri,
    std::optional<std::string_view> queryParams, bool obfuscated, std::span<const std::uint8_t> contentBytes,
    std::int32_t offset, std::int32_t length)
{
    std::span<const std::uint8_t> body;
    if (!contentBytes.empty() && length >= 1) {
        if (offset < 0 || static_cast<std::size_t>(offset) + static_cast<std::size_t>(length) > contentBytes.size())
            throw std::out_of_range("BuildMessageString: body range outside the bytes");
        body = contentBytes.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
    }

    // One buffer per thread: no allocation per request once it has grown, and no sharing.
    thread_local std::string buffer;
    buffer.clear();
    buffer.reserve(methodType.size() + uri.size() + 16 + (queryParams ? queryParams->size() : 0) + body.size() * 3);
    for (char c : methodType)
        buffer += AsciiUpper(c);
    buffer += '\n';
    if (!uri.starts_with('/'))
        buffer += '/';
    buffer += uri;
    buffer += '\n';
    if (queryParams) {
        std::string_view query = *queryParams;
        while (query.starts_with('?'))
            query.remove_prefix(1);
        buffer += query;
    }
    buffer += '\n';
    if (obfuscated)
        buffer += "obfuscated";
    AppendHexWithDashes(buffer, body);
    return buffer;
}

std::string GetDefaultSessionToken()
{
    return DeploymentSettings::RequireDefaultSessionToken();
}

std::string DeriveSigningKey(std::optional<std::string_view> sessionToken, std::optional<std::string_view> sharedSecret)
{
    std::string key = sharedSecret && !sharedSecret->empty() ? std::string(*sharedSecret)
                                                             : DeploymentSettings::RequireSigningSecret();
    if (sessionToken)
        key += *sessionToken;
    return key;
}

std::string ComputeSignature(std::string_view signingKey, std::string_view message)
{
    std::string key(signingKey);
    for (char& c : key)
        c = AsciiUpper(c);
    const auto digest = crypto::HmacSha256(key, message);
    OPENSSL_cleanse(key.data(), key.size());
    return crypto::Base64Encode(digest);
}

} // namespace ruvo::RequestSigningUtility
