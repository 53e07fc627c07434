#include "platform/crypto/Hmac.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/params.h>

#include <memory>
#include <stdexcept>

namespace ruvo::crypto {

namespace {

// The algorithm is looked up once, and each thread keeps one context set to SHA-256 that every call
// re-keys: the one-shot HMAC() looks both up by name and builds a context on every call, which costs
// more than hashing a request's message.
EVP_MAC* Algorithm()
{
    static EVP_MAC* const mac = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
    return mac;
}

struct ContextDeleter {
    void operator()(EVP_MAC_CTX* context) const { EVP_MAC_CTX_free(context); }
};

EVP_MAC_CTX* ThreadContext()
{
    thread_local std::unique_ptr<EVP_MAC_CTX, ContextDeleter> context = [] {
        std::unique_ptr<EVP_MAC_CTX, ContextDeleter> made;
        if (EVP_MAC* mac = Algorithm()) {
            made.reset(EVP_MAC_CTX_new(mac));
            char digest[] = "SHA256";
            const OSSL_PARAM params[]
                = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0), OSSL_PARAM_construct_end()};
            if (made && EVP_MAC_CTX_set_params(made.get(), params) != 1)
                made.reset();
        }
        return made;
    }();
    return context.get();
}

} // namespace

HmacSha256Digest HmacSha256(std::span<const std::uint8_t> key, std::span<const std::uint8_t> data)
{
    // A key pointer is always passed, also for an empty key: without one, OpenSSL keeps the context's
    // previous key.
    static constexpr std::uint8_t emptyKey = 0;
    EVP_MAC_CTX* context = ThreadContext();
    HmacSha256Digest digest {};
    std::size_t length = 0;
    if (context == nullptr || EVP_MAC_init(context, key.empty() ? &emptyKey : key.data(), key.size(), nullptr) != 1
        || EVP_MAC_update(context, data.data(), data.size()) != 1
        || EVP_MAC_final(context, digest.data(), &length, digest.size()) != 1 || length != digest.size())
        throw std::runtime_error("HMAC-SHA256 failed");
    return digest;
}

HmacSha256Digest HmacSha256(std::string_view key, std::string_view data)
{
    return HmacSha256(std::span(reinterpret_cast<const std::uint8_t*>(key.data()), key.size()),
        std::span(reinterpret_cast<const std::uint8_t*>(data.data()), data.size()));
}

} // namespace ruvo::crypto
