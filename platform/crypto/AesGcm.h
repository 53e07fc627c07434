#pragma once

// Authenticated encryption of small secrets at rest: AES-256-GCM (OpenSSL) with a fresh random nonce per
// seal. A sealed blob is the 12-byte nonce, the ciphertext and the 16-byte tag, in that order. Stateless
// and safe from any thread.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace ruvo::crypto {

inline constexpr std::size_t AesGcmNonceSize = 12;
inline constexpr std::size_t AesGcmTagSize = 16;
using Aes256Key = std::array<std::uint8_t, 32>;

// A new key from the secure random source.
Aes256Key NewAes256Key();

// Seals plaintext under key; associatedData is authenticated but not stored in the blob. Throws
// std::runtime_error only when OpenSSL itself fails.
std::vector<std::uint8_t> AesGcmSeal(
    const Aes256Key& key, std::span<const std::uint8_t> plaintext, std::span<const std::uint8_t> associatedData = {});

// The plaintext of a blob sealed under the same key and associated data; none for a blob that is too
// short, was changed, or was sealed under another key or other data.
std::optional<std::vector<std::uint8_t>> AesGcmOpen(
    const Aes256Key& key, std::span<const std::uint8_t> sealed, std::span<const std::uint8_t> associatedData = {});

} // namespace ruvo::crypto
