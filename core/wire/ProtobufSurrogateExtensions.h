#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace ruvo {

// Lets a list of lists travel as a map from position to inner list, since the wire has no list of
// lists. A record exposes the map through a Property (core/wire/Record.h) whose getter calls
// ToListDictionary and whose setter calls ToNestedList.
struct ProtobufSurrogateExtensions {
    // No map for an absent or empty list; otherwise position i maps to the i-th inner list.
    template<class T>
    static std::optional<std::map<std::int32_t, std::optional<std::vector<T>>>> ToListDictionary(
        const std::optional<std::vector<std::optional<std::vector<T>>>>& list)
    {
        if (!list || list->empty()) {
            return std::nullopt;
        }
        std::map<std::int32_t, std::optional<std::vector<T>>> map;
        for (std::size_t i = 0; i < list->size(); ++i) {
            map.emplace(static_cast<std::int32_t>(i), (*list)[i]);
        }
        return map;
    }

    // No list for an absent or empty map; otherwise a list of as many places as the map has
    // entries, each entry's list at its key. Throws std::out_of_range for a key outside
    // 0..count-1, which fails the read that called it.
    template<class T>
    static std::optional<std::vector<std::optional<std::vector<T>>>> ToNestedList(
        const std::optional<std::map<std::int32_t, std::optional<std::vector<T>>>>& map)
    {
        if (!map || map->empty()) {
            return std::nullopt;
        }
        std::vector<std::optional<std::vector<T>>> list(map->size());
        for (const auto& [key, inner] : *map) {
            if (key < 0 || static_cast<std::size_t>(key) >= list.size()) {
                throw std::out_of_range("Index was out of range. Must be non-negative and less than the size of "
                                        "the collection. (Parameter 'index')");
            }
            list[static_cast<std::size_t>(key)] = inner;
        }
        return list;
    }
};

} // namespace ruvo
