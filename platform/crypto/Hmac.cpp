#include "platform/crypto/Hmac.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <stdexcept>

namespace ruvo::crypto {

HmacSha256Digest HmacSha256(std::span<const std::uint8_t> key, std::span<const std::uint8_t> data)
{
    // OpenSSL wants a non-null key pointer even for an empty key.
    static constexpr std::uint8_t emptyKey = 0;
    HmacSha256Digest digest {};
    unsigned int length = 0;
    const unsigned char* result = HMAC(EVP_sha256(), key.empty() ? &emptyKey : key.data(), static_cast<int>(key.size()),
        data.data(), data.size(), digest.data(), &length);
    if (result == nullptr || length != digest.size())
        throw std::runtime_error("HMAC-SHA256 failed");
    return digest;
}

HmacSha256Digest HmacSha256(std::string_view key, std::string_view data)
{
    return HmacSha256(std::span(reinterpret_cast<const std::uint8_t*>(key.data()), key.size()),
        std::span(reinterpret_cast<const std::uint8_t*>(data.data()), data.size()));
}

} // namespace ruvo::crypto
