#pragma once

// A mutable pair of values. Equality and hash always reflect the current items; a null item (an
// empty optional or pointer) hashes as 1 in the first place and 2 in the second.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace ruvo {

namespace detail {
template<class T> std::int32_t HashOf(const T& value, std::int32_t nullHash)
{
    if constexpr (requires { value == nullptr; } && !std::is_arithmetic_v<T>) {
        if (value == nullptr)
            return nullHash;
        return static_cast<std::int32_t>(std::hash<T> {}(value));
    } else if constexpr (requires { value.has_value(); }) {
        return value ? HashOf(*value, nullHash) : nullHash;
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? 1 : 0;
    } else if constexpr (std::is_integral_v<T> && sizeof(T) <= 4) {
        return static_cast<std::int32_t>(value); // a 32-bit integer hashes to itself
    } else if constexpr (std::is_integral_v<T>) {
        const auto bits = static_cast<std::uint64_t>(value);
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits) ^ static_cast<std::uint32_t>(bits >> 32));
    } else if constexpr (requires { value.GetHashCode(); }) {
        return value.GetHashCode();
    } else {
        return static_cast<std::int32_t>(std::hash<T> {}(value));
    }
}
} // namespace detail

template<class T1, class T2> class Tuple {
public:
    Tuple() = default;
    Tuple(T1 item1, T2 item2)
        : Item1(std::move(item1))
        , Item2(std::move(item2))
    { }

    static Tuple Create(T1 item1, T2 item2) { return Tuple(std::move(item1), std::move(item2)); }

    T1 Item1 {};
    T2 Item2 {};

    bool operator==(const Tuple& other) const { return Item1 == other.Item1 && Item2 == other.Item2; }
    std::int32_t GetHashCode() const { return detail::HashOf(Item1, 1) ^ detail::HashOf(Item2, 2); }
};

template<class T1, class T2> Tuple(T1, T2) -> Tuple<T1, T2>;

} // namespace ruvo

template<class T1, class T2> struct std::hash<ruvo::Tuple<T1, T2>> {
    std::size_t operator()(const ruvo::Tuple<T1, T2>& tuple) const
    {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(tuple.GetHashCode()));
    }
};
