#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace ruvo::wire {

// Strict enumerations refuse a number they do not declare, on writing and on reading.
// Pass-through enumerations carry any number (flag sets, and those whose contract says so).
enum class EnumMode : std::uint8_t { Strict, PassThrough };

template<class E> struct EnumValue {
    E Value;
    std::string_view Name;
};

// The trait of one enumeration: its mode and its declared values with their names, in
// declaration order. Built by MakeEnumTable in the enumeration's RuvoWireEnum function (see
// core/wire/Record.h).
template<class E, std::size_t N> struct EnumTable {
    EnumMode Mode;
    std::array<EnumValue<E>, N> Values;
    // Whether the declared numbers are exactly Min..Max without gaps (a range check then decides).
    bool Dense;
    std::int64_t Min;
    std::int64_t Max;

    constexpr bool IsDefined(E value) const
    {
        auto number = static_cast<std::int64_t>(value);
        if (Dense) {
            return number >= Min && number <= Max;
        }
        for (const auto& entry : Values) {
            if (entry.Value == value) {
                return true;
            }
        }
        return false;
    }
    constexpr std::string_view NameOf(E value) const
    {
        for (const auto& entry : Values) {
            if (entry.Value == value) {
                return entry.Name;
            }
        }
        return {};
    }
    constexpr std::optional<E> Parse(std::string_view name) const
    {
        for (const auto& entry : Values) {
            if (entry.Name == name) {
                return entry.Value;
            }
        }
        return std::nullopt;
    }
};

template<class E, std::size_t N> constexpr EnumTable<E, N> MakeEnumTable(EnumMode mode, const EnumValue<E> (&values)[N])
{
    EnumTable<E, N> table {mode, {}, false, 0, 0};
    for (std::size_t i = 0; i < N; ++i) {
        table.Values[i] = values[i];
    }
    if constexpr (N > 0) {
        std::int64_t min = static_cast<std::int64_t>(values[0].Value);
        std::int64_t max = min;
        for (std::size_t i = 0; i < N; ++i) {
            auto number = static_cast<std::int64_t>(values[i].Value);
            min = number < min ? number : min;
            max = number > max ? number : max;
        }
        bool distinct = true;
        for (std::size_t i = 0; i < N; ++i) {
            for (std::size_t j = i + 1; j < N; ++j) {
                distinct = distinct && values[i].Value != values[j].Value;
            }
        }
        table.Dense = distinct && max - min + 1 == static_cast<std::int64_t>(N);
        table.Min = min;
        table.Max = max;
    }
    return table;
}

void RuvoWireEnum() = delete; // names the trait function for argument-dependent lookup

template<class E>
concept WireEnumeration = std::is_enum_v<E> && requires
{
    RuvoWireEnum(E {});
};

template<WireEnumeration E> inline constexpr auto EnumTraitsOf = RuvoWireEnum(E {});

// The declared name of a value, or its number as text when it declares none (as the platform
// prints an undeclared value).
template<WireEnumeration E> std::string EnumToString(E value)
{
    std::string_view name = EnumTraitsOf<E>.NameOf(value);
    if (!name.empty()) {
        return std::string(name);
    }
    return std::to_string(static_cast<std::int64_t>(value));
}

template<WireEnumeration E> constexpr std::optional<E> EnumParse(std::string_view name)
{
    return EnumTraitsOf<E>.Parse(name);
}

template<WireEnumeration E> constexpr bool EnumIsDefined(E value)
{
    return EnumTraitsOf<E>.IsDefined(value);
}

} // namespace ruvo::wire
