#include "platform/crypto/SecureRandom.h"

#include <openssl/rand.h>

#include <climits>
#include <stdexcept>

namespace ruvo::crypto {

void FillSecureRandom(std::span<std::uint8_t> buffer)
{
    while (!buffer.empty()) {
        const std::size_t chunk = buffer.size() < static_cast<std::size_t>(INT_MAX) ? buffer.size() : INT_MAX;
        if (RAND_bytes(buffer.data(), static_cast<int>(chunk)) != 1)
            throw std::runtime_error("the secure random generator failed");
        buffer = buffer.subspan(chunk);
    }
}

} // namespace ruvo::crypto
