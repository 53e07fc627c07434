#include "core/common/RandomGenerator.h"

#include <stdexcept>

namespace ruvo {

RandomGenerator::RandomGenerator(std::int32_t seed)
    : _state(
        static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)) * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull)
{ }

// A 64-bit mixing generator: statistically sound for game use, one multiply-xorshift chain per draw.
std::uint64_t RandomGenerator::NextBits()
{
    std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::int32_t RandomGenerator::NextSample()
{
    // 31 uniform bits give [0, 2^31 - 1]; dropping the top value leaves [0, 2^31 - 2] uniform.
    while (true) {
        const auto sample = static_cast<std::int32_t>(NextBits() >> 33);
        if (sample != Modulus)
            return sample;
    }
}

double RandomGenerator::NextDouble()
{
    std::lock_guard lock(_lock);
    return NextSample() * (1.0 / Modulus);
}

std::int32_t RandomGenerator::Next(std::int32_t maxValue)
{
    if (maxValue < 0)
        throw std::invalid_argument("maxValue must be non-negative");
    return static_cast<std::int32_t>(NextDouble() * maxValue);
}

std::int32_t RandomGenerator::Next(std::int32_t minValue, std::int32_t maxValue)
{
    if (minValue > maxValue)
        throw std::invalid_argument("minValue must not exceed maxValue");
    const std::int64_t range = static_cast<std::int64_t>(maxValue) - minValue;
    return static_cast<std::int32_t>(minValue + static_cast<std::int64_t>(NextDouble() * static_cast<double>(range)));
}

} // namespace ruvo
