/*
 * Computes SHA-256 through OpenSSL's EVP interface, over one buffer or in pieces. The hasher owns
 * a digest context that is ready for input from construction on and again after each successful
 * Finish.
 */
#include "platform/crypto/Sha256.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace ruvo::crypto {

Sha256Digest Sha256(std::span<const std::uint8_t> data)
{
    Sha256Digest digest {};
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1
        || length != digest.size())
        throw std::runtime_error("SHA-256 failed");
    return digest;
}

Sha256Digest Sha256(std::string_view data)
{
    return Sha256(std::span(reinterpret_cast<const std::uint8_t*>(data.data()), data.size()));
}

Sha256Hasher::Sha256Hasher()
    : _context(EVP_MD_CTX_new())
{
    if (!_context || EVP_DigestInit_ex(static_cast<EVP_MD_CTX*>(_context), EVP_sha256(), nullptr) != 1) {
        // The destructor does not run when a constructor throws, so the context is freed here;
        // freeing null is harmless.
        EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(_context));
        throw std::runtime_error("SHA-256 failed");
    }
}

Sha256Hasher::~Sha256Hasher()
{
    EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(_context));
}

void Sha256Hasher::Update(std::span<const std::uint8_t> data)
{
    // An empty piece adds nothing to the digest, and its pointer may be null.
    if (!data.empty() && EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(_context), data.data(), data.size()) != 1)
        throw std::runtime_error("SHA-256 failed");
}

Sha256Digest Sha256Hasher::Finish()
{
    auto* context = static_cast<EVP_MD_CTX*>(_context);
    Sha256Digest digest {};
    unsigned int length = 0;
    // Finalising ends the context's message, so it is initialised again at once; a second Finish
    // in a row gives the digest of empty input.
    if (EVP_DigestFinal_ex(context, digest.data(), &length) != 1 || length != digest.size()
        || EVP_DigestInit_ex(context, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 failed");
    return digest;
}

} // namespace ruvo::crypto
