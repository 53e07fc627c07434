#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace ruvo::crypto {

using Sha256Digest = std::array<std::uint8_t, 32>;

// SHA-256 of `data` (OpenSSL). Stateless and safe from any thread; throws std::runtime_error only
// when OpenSSL itself fails.
Sha256Digest Sha256(std::span<const std::uint8_t> data);
Sha256Digest Sha256(std::string_view data);

// SHA-256 over data handed in pieces (a file written or read in chunks). One thread at a time.
class Sha256Hasher {
public:
    Sha256Hasher();
    ~Sha256Hasher();
    Sha256Hasher(const Sha256Hasher&) = delete;
    Sha256Hasher& operator=(const Sha256Hasher&) = delete;

    void Update(std::span<const std::uint8_t> data);
    // The digest of everything handed so far; the hasher starts again empty after it.
    Sha256Digest Finish();

private:
    void* _context; // EVP_MD_CTX
};

} // namespace ruvo::crypto
