#pragma once

// Structural equality, used to tell whether two game states are identical. Recursive; the first
// argument's type decides the rule:
//   - null (empty optional or pointer): equal only to null; otherwise the pointees are compared;
//   - numbers, characters, booleans and strings: equal only to a value of the same type (an int32 1
//     and an int64 1 differ); NaN equals NaN;
//   - dictionaries (types with key_type and mapped_type): same number of keys, and a's value under
//     each key equals b's under the same key (a missing key counts as null);
//   - other ranges: the same length and equal elements side by side, in order;
//   - records: exactly the same type, and every member listed by the record's StructuralMembers()
//     (a const member returning std::tie of its public members) equal; for a polymorphic record the
//     dynamic types must match too;
//   - anything else with ==: that.
// There is no guard against cycles: the compared graphs must be trees.

#include <cmath>
#include <concepts>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>

namespace ruvo::StructuralComparison {

template<class A, class B> bool AreEqual(const A& a, const B& b);

namespace detail {
template<class T> struct IsOptional : std::false_type { };
template<class T> struct IsOptional<std::optional<T>> : std::true_type { };

template<class T>
concept Nullable = IsOptional<T>::value || requires(const T& v)
{
    {
        v == nullptr
        } -> std::convertible_to<bool>;
    *v;
};

template<class T>
concept Dictionary = std::ranges::range<T> && requires
{
    typename T::key_type;
    typename T::mapped_type;
};

template<class T>
concept Record = requires(const T& v)
{
    v.StructuralMembers();
};

template<class T>
concept Text = std::is_convertible_v<const T&, std::string_view> && !Nullable<T>;

template<class T> bool IsNull(const T& v)
{
    if constexpr (IsOptional<T>::value)
        return !v.has_value();
    else
        return v == nullptr;
}

template<class V> bool IsNullValue(const V& v)
{
    if constexpr (Nullable<V>)
        return IsNull(v);
    else
        return false;
}
} // namespace detail

template<class A, class B> bool AreEqual(const A& a, const B& b)
{
    using namespace detail;
    if constexpr (Nullable<A> || Nullable<B>) {
        bool aNull = false;
        bool bNull = false;
        if constexpr (Nullable<A>)
            aNull = IsNull(a);
        if constexpr (Nullable<B>)
            bNull = IsNull(b);
        if (aNull || bNull)
            return aNull && bNull;
        if constexpr (Nullable<A> && Nullable<B>)
            return AreEqual(*a, *b);
        else if constexpr (Nullable<A>)
            return AreEqual(*a, b);
        else
            return AreEqual(a, *b);
    } else if constexpr (std::is_arithmetic_v<A>) {
        if constexpr (!std::is_same_v<A, B>) {
            return false;
        } else if constexpr (std::is_floating_point_v<A>) {
            return a == b || (std::isnan(a) && std::isnan(b));
        } else {
            return a == b;
        }
    } else if constexpr (Text<A>) {
        if constexpr (Text<B>)
            return std::string_view(a) == std::string_view(b);
        else
            return false;
    } else if constexpr (Dictionary<A>) {
        if constexpr (!Dictionary<B>) {
            return false;
        } else {
            if (std::ranges::size(a) != std::ranges::size(b))
                return false;
            for (const auto& [key, value] : a) {
                const auto found = b.find(key);
                if (found == b.end()) {
                    if (!IsNullValue(value))
                        return false;
                } else if (!AreEqual(value, found->second)) {
                    return false;
                }
            }
            return true;
        }
    } else if constexpr (std::ranges::range<A>) {
        if constexpr (!std::ranges::range<B>) {
            return false;
        } else {
            auto ia = std::ranges::begin(a);
            auto ib = std::ranges::begin(b);
            for (; ia != std::ranges::end(a) && ib != std::ranges::end(b); ++ia, ++ib) {
                if (!AreEqual(*ia, *ib))
                    return false;
            }
            return ia == std::ranges::end(a) && ib == std::ranges::end(b);
        }
    } else if constexpr (Record<A>) {
        if constexpr (!std::is_same_v<A, B>) {
            return false;
        } else {
            if constexpr (std::is_polymorphic_v<A>) {
                if (typeid(a) != typeid(b))
                    return false;
            }
            return std::apply(
                [&](const auto&... left) {
                    return std::apply(
                        [&](const auto&... right) { return (AreEqual(left, right) && ...); }, b.StructuralMembers());
                },
                a.StructuralMembers());
        }
    } else if constexpr (std::equality_comparable_with<A, B>) {
        return a == b;
    } else {
        return false;
    }
}

} // namespace ruvo::StructuralComparison
