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

} // namespace ruvo::crypto
