#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace ruvo::crypto {

// Fills the buffer from the operating system's cryptographically secure generator (OpenSSL's).
// Used for GUIDs, client ids, nonces and anything secret; never for game randomness.
// Throws std::runtime_error if the generator cannot be seeded, which no caller can recover from.
void FillSecureRandom(std::span<std::uint8_t> buffer);

} // namespace ruvo::crypto
