#include "platform/crypto/Hmac.h"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/params.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace ruvo::crypto {

namespace {

// The algorithm is looked up once, and each thread keeps one context set to SHA-256: the one-shot
// HMAC() looks both up by name and builds a context on every call, which costs more than hashing a
// request's message.
EVP_MAC* Algorithm()
{
    static EVP_MAC* const mac = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
    return mac;
}

struct ContextDeleter {
    void operator()(EVP_MAC_CTX* context) const { EVP_MAC_CTX_free(context); }
};

// A thread's context and the key it was last keyed with. Keying hashes the key's two pads, about as
// much work as the message itself; callers sign one message after another under the same key (a
// request and its reply), so a call under the last key only restarts the context from its kept pads.
// The key copy is wiped when it changes and when the thread ends, as OpenSSL wipes the pads.
struct ThreadMac {
    std::unique_ptr<EVP_MAC_CTX, ContextDeleter> Context;
    std::vector<std::uint8_t> Key;
    bool Keyed = false;

    ThreadMac()
    {
        if (EVP_MAC* mac = Algorithm()) {
            Context.reset(EVP_MAC_CTX_new(mac));
            char digest[] = "SHA256";
            const OSSL_PARAM params[]
                = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0), OSSL_PARAM_construct_end()};
            if (Context && EVP_MAC_CTX_set_params(Context.get(), params) != 1)
                Context.reset();
        }
    }
    ~ThreadMac() { Forget(); }
    ThreadMac(const ThreadMac&) = delete;
    ThreadMac& operator=(const ThreadMac&) = delete;

    void Forget()
    {
        if (!Key.empty())
            OPENSSL_cleanse(Key.data(), Key.size());
        Key.clear();
        Keyed = false;
    }

    bool IsLastKey(std::span<const std::uint8_t> key) const
    {
        return Keyed && key.size() == Key.size()
            && (key.empty() || CRYPTO_memcmp(key.data(), Key.data(), key.size()) == 0);
    }

    // Starts a message under `key`.
    bool Init(std::span<const std::uint8_t> key)
    {
        // With no key OpenSSL restarts from the context's kept pads; a key pointer is always passed
        // otherwise, also for an empty key.
        if (IsLastKey(key))
            return EVP_MAC_init(Context.get(), nullptr, 0, nullptr) == 1;
        static constexpr std::uint8_t emptyKey = 0;
        Forget();
        if (EVP_MAC_init(Context.get(), key.empty() ? &emptyKey : key.data(), key.size(), nullptr) != 1)
            return false;
        Key.assign(key.begin(), key.end());
        Keyed = true;
        return true;
    }
};

ThreadMac& ThreadContext()
{
    thread_local ThreadMac mac;
    return mac;
}

} // namespace

HmacSha256Digest HmacSha256(std::span<const std::uint8_t> key, std::span<const std::uint8_t> data)
{
    ThreadMac& mac = ThreadContext();
    HmacSha256Digest digest {};
    std::size_t length = 0;
    if (!mac.Context || !mac.Init(key) || EVP_MAC_update(mac.Context.get(), data.data(), data.size()) != 1
        || EVP_MAC_final(mac.Context.get(), digest.data(), &length, digest.size()) != 1 || length != digest.size()) {
        mac.Forget();
        throw std::runtime_error("HMAC-SHA256 failed");
    }
    return digest;
}

HmacSha256Digest HmacSha256(std::string_view key, std::string_view data)
{
    return HmacSha256(std::span(reinterpret_cast<const std::uint8_t*>(key.data()), key.size()),
        std::span(reinterpret_cast<const std::uint8_t*>(data.data()), data.size()));
}

} // namespace ruvo::crypto
