#pragma once

// Small helpers on arrays and values that screens and tools use everywhere.

#include "core/common/RandomGenerator.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace ruvo {

namespace ArrayExtensions {

// A shuffled copy (the input is unchanged): a generator seeded with the seed swaps every position i, from the
// first to the one before last, with a position drawn from i to the end. One seed and input always give one
// order.
template<class T> std::vector<T> ShuffleArray(const std::vector<T>& array, std::int32_t seed)
{
    std::vector<T> copy(array);
    RandomGenerator random(seed);
    const auto length = static_cast<std::int32_t>(copy.size());
    for (std::int32_t i = 0; i + 1 < length; ++i)
        std::swap(copy[static_cast<std::size_t>(i)], copy[static_cast<std::size_t>(random.Next(i, length))]);
    return copy;
}

} // namespace ArrayExtensions

namespace RandomUtilities {

// An entry drawn uniformly by the given generator; none for an empty array.
template<class T> std::optional<T> ReturnRandomParameter(RandomGenerator& random, const std::vector<T>& array)
{
    if (array.empty())
        return std::nullopt;
    return array[static_cast<std::size_t>(random.Next(static_cast<std::int32_t>(array.size())))];
}

} // namespace RandomUtilities

namespace ActionExtension {

// Calls the callback with the arguments when it is set; does nothing otherwise.
template<class Callback, class... Args> void NullSafeInvoke(const Callback& callback, Args&&... args)
{
    if (callback)
        callback(std::forward<Args>(args)...);
}

} // namespace ActionExtension

namespace StructExtensions {

// True when the value equals its type's default value.
template<class T> bool IsDefault(const T& value)
{
    return value == T {};
}

} // namespace StructExtensions

} // namespace ruvo
