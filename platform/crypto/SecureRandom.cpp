#include "platform/crypto/SecureRandom.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <pthread.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <stdexcept>

namespace ruvo::crypto {

namespace {

void FillFromGenerator(std::span<std::uint8_t> buffer)
{
    while (!buffer.empty()) {
        const std::size_t chunk = buffer.size() < static_cast<std::size_t>(INT_MAX) ? buffer.size() : INT_MAX;
        if (RAND_bytes(buffer.data(), static_cast<int>(chunk)) != 1)
            throw std::runtime_error("the secure random generator failed");
        buffer = buffer.subspan(chunk);
    }
}

// Counts forks, so that a child never hands out the bytes its parent drew before the fork.
std::atomic<unsigned> gForks {0};

unsigned ForkCount()
{
    static const bool registered = [] {
        pthread_atfork(nullptr, nullptr, [] { gForks.fetch_add(1); });
        return true;
    }();
    (void)registered;
    return gForks.load();
}

// Small draws (a GUID, a nonce, a key) come from a block drawn from the generator per thread: each call
// of the generator costs more than the bytes (it checks for a fork with a system call). Bytes handed out
// are wiped from the block; each byte is handed out once.
struct Reserve {
    static constexpr std::size_t Size = 512;
    std::array<std::uint8_t, Size> Bytes {};
    std::size_t Used = Size;
    unsigned Forks = 0;

    Reserve() = default;
    Reserve(const Reserve&) = delete;
    Reserve& operator=(const Reserve&) = delete;
    ~Reserve() { OPENSSL_cleanse(Bytes.data(), Bytes.size()); }
};

constexpr std::size_t MaxReservedDraw = 64;

} // namespace

void FillSecureRandom(std::span<std::uint8_t> buffer)
{
    if (buffer.size() > MaxReservedDraw) {
        FillFromGenerator(buffer);
        return;
    }
    thread_local Reserve reserve;
    const unsigned forks = ForkCount();
    if (reserve.Forks != forks || Reserve::Size - reserve.Used < buffer.size()) {
        FillFromGenerator(reserve.Bytes);
        reserve.Used = 0;
        reserve.Forks = forks;
    }
    std::uint8_t* from = reserve.Bytes.data() + reserve.Used;
    std::copy_n(from, buffer.size(), buffer.data());
    OPENSSL_cleanse(from, buffer.size());
    reserve.Used += buffer.size();
}

} // namespace ruvo::crypto
