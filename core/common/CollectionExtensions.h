#pragma once

// Small container helpers shared by every part of the client: dictionary look-ups and updates,
// sequence tests, first-element removal, distinct-by-key, text joins, and the random shuffle, pick
// and weighted coin flip drawn from the shared random source (IRandom in the service locator).
// Stateless; the random helpers rely on the generator's own lock.

#include "core/common/CommonServiceFactory.h"
#include "core/common/IRandom.h"
#include "core/common/StringFormat.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace ruvo {

namespace DictionaryExtensions {
// Adds the key or replaces its value.
template<class Map, class K, class V> void Set(Map& dictionary, K&& key, V&& value)
{
    dictionary.insert_or_assign(std::forward<K>(key), std::forward<V>(value));
}

template<class Map, class K>
typename Map::mapped_type GetValueOrDefault(const Map& dictionary, const K& key, typename Map::mapped_type defaultValue)
{
    const auto found = dictionary.find(key);
    return found == dictionary.end() ? std::move(defaultValue) : found->second;
}
} // namespace DictionaryExtensions

namespace ObjectExtensions {
template<class Map, class K>
requires requires
{
    typename Map::mapped_type;
}
typename Map::mapped_type Get(const Map& dictionary, const K& key, typename Map::mapped_type alternative)
{
    return DictionaryExtensions::GetValueOrDefault(dictionary, key, std::move(alternative));
}

// The element at `index`, or `alternative` past the end; a negative index is std::out_of_range.
template<class T> T Get(const std::vector<T>& array, std::int32_t index, T alternative)
{
    if (index < 0)
        throw std::out_of_range("index");
    return static_cast<std::size_t>(index) < array.size() ? array[static_cast<std::size_t>(index)]
                                                          : std::move(alternative);
}

// Present key: stores updateFunc(old) and returns it. Missing key: stores initialValue as it is,
// without calling updateFunc, and returns it.
template<class Map, class K, class F>
typename Map::mapped_type AddOrUpdate(
    Map& dictionary, const K& key, F&& updateFunc, typename Map::mapped_type initialValue)
{
    auto found = dictionary.find(key);
    if (found == dictionary.end())
        return dictionary.emplace(key, std::move(initialValue)).first->second;
    found->second = updateFunc(found->second);
    return found->second;
}

// A repeated key is std::invalid_argument.
template<class Map, class Pairs> Map ToDictionary(const Pairs& pairs)
{
    Map dictionary;
    for (const auto& [key, value] : pairs) {
        if (!dictionary.emplace(key, value).second)
            throw std::invalid_argument("An item with the same key has already been added.");
    }
    return dictionary;
}

// A list holding the element, or an empty list when it is null.
template<class T> std::vector<std::shared_ptr<T>> ConvertElementToList(std::shared_ptr<T> element)
{
    std::vector<std::shared_ptr<T>> list;
    if (element)
        list.push_back(std::move(element));
    return list;
}
template<class T> std::vector<T> ConvertElementToList(const std::optional<T>& element)
{
    return element ? std::vector<T> {*element} : std::vector<T> {};
}

// The value's text form as the formatter writes it; empty text for null.
template<class T> std::string AsString(const T& value)
{
    return TryFormatValue(FormatArg(value), {}).Text;
}

template<std::ranges::input_range R> std::string Join(const R& sequence, std::string_view separator)
{
    std::string text;
    bool first = true;
    for (const auto& element : sequence) {
        if (!first)
            text += separator;
        first = false;
        text += AsString(element);
    }
    return text;
}
// Null for a null sequence.
template<class R> std::optional<std::string> Join(const std::optional<R>& sequence, std::string_view separator)
{
    if (!sequence)
        return std::nullopt;
    return Join(*sequence, separator);
}

// True when the generator's next double is below the percentage / 100: never at 0, always at 100.
inline bool NextBool(RandomGenerator& generator, std::int32_t trueWeightingPercentage)
{
    return generator.NextDouble() < trueWeightingPercentage / 100.0;
}

// The type's default for an empty list, else a uniformly drawn element.
template<class T> T PickRandom(const std::vector<T>& list)
{
    if (list.empty())
        return T {};
    auto& random = CommonServiceFactory::GetService<IRandom>().Random();
    return list[static_cast<std::size_t>(random.Next(0, static_cast<std::int32_t>(list.size())))];
}

// A shuffled copy (Fisher-Yates over the shared generator); the source is not changed.
template<class T> std::vector<T> Shuffle(const std::vector<T>& sequence)
{
    std::vector<T> list(sequence);
    if (list.size() < 2)
        return list;
    auto& random = CommonServiceFactory::GetService<IRandom>().Random();
    for (std::size_t i = list.size() - 1; i >= 1; --i) {
        const auto j = static_cast<std::size_t>(random.Next(static_cast<std::int32_t>(i + 1)));
        std::swap(list[i], list[j]);
    }
    return list;
}
template<class T> std::optional<std::vector<T>> Shuffle(const std::optional<std::vector<T>>& sequence)
{
    if (!sequence)
        return std::nullopt;
    return Shuffle(*sequence);
}

// Copies every member of Source's class from `source` into `dest` (dest may be of a derived
// class; its own members are left alone).
template<class Source, class Dest>
requires std::derived_from<Dest, Source>
void MemberwiseCloneTo(const Source& source, Dest& dest)
{
    static_cast<Source&>(dest) = source;
}
} // namespace ObjectExtensions

namespace EnumerableExtensions {
template<class C> bool IsNullOrEmpty(const C& collection)
{
    return std::ranges::empty(collection);
}
template<class C> bool IsNullOrEmpty(const std::optional<C>& collection)
{
    return !collection || std::ranges::empty(*collection);
}
template<class C> bool IsNullOrEmpty(const std::shared_ptr<C>& collection)
{
    return !collection || std::ranges::empty(*collection);
}
template<class C> bool IsNullOrEmpty(const C* collection)
{
    return !collection || std::ranges::empty(*collection);
}

template<std::ranges::range R> bool None(const R& sequence)
{
    return std::ranges::begin(sequence) == std::ranges::end(sequence);
}

// Removes and returns the first element; an empty list is std::out_of_range.
template<class List> typename List::value_type RemoveFirst(List& list)
{
    if (list.empty())
        throw std::out_of_range("list is empty");
    auto first = std::move(list.front());
    list.erase(list.begin());
    return first;
}

// The elements in source order, leaving out every element whose key an earlier one had.
template<class T, class KeySelector>
std::vector<T> DistinctBy(const std::vector<T>& sequence, KeySelector&& keySelector)
{
    using Key = std::decay_t<std::invoke_result_t<KeySelector&, const T&>>;
    std::unordered_set<Key> seen;
    std::vector<T> result;
    for (const auto& element : sequence) {
        if (seen.insert(keySelector(element)).second)
            result.push_back(element);
    }
    return result;
}
} // namespace EnumerableExtensions

namespace TypeExtensions {
// Whether Type implements Interface (directly or through a base).
template<class Type, class Interface>
inline constexpr bool IsImplementationOf = std::is_base_of_v<Interface, Type> && !std::is_same_v<Interface, Type>;
} // namespace TypeExtensions

} // namespace ruvo
