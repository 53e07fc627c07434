#pragma once

// The seedable pseudo-random generator behind the shared random source (game randomness only:
// shuffles, picks, coin flips, the scrambler's fractions; never anything secret or unique, which
// comes from ruvo::crypto::FillSecureRandom).
//
// NextDouble is always a whole multiple of 1/(2^31 - 1) in [0, 1), the largest being
// (2^31 - 2)/(2^31 - 1), so adding it to an integer of magnitude below 2^22 never reaches the next
// integer. One seed always gives the same sequence.
//
// Thread-safe: the main thread and the worker draw from the one process-wide instance, so every
// draw holds the generator's own mutex.

#include <cstdint>
#include <mutex>

namespace ruvo {

class RandomGenerator {
public:
    explicit RandomGenerator(std::int32_t seed);

    // [0, maxValue); 0 when maxValue is 0. A negative bound is std::invalid_argument.
    std::int32_t Next(std::int32_t maxValue);
    // [minValue, maxValue); minValue when they are equal. minValue > maxValue is std::invalid_argument.
    std::int32_t Next(std::int32_t minValue, std::int32_t maxValue);
    double NextDouble();

    static constexpr std::int32_t Modulus = 2147483647; // 2^31 - 1

private:
    std::int32_t NextSample(); // [0, Modulus - 1], uniform
    std::uint64_t NextBits();

    std::mutex _lock;
    std::uint64_t _state;
};

} // namespace ruvo
