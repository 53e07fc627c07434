#pragma once

// Bulk helpers over dictionaries and other collections. The removal helpers collect the keys first so
// that the predicate always runs over an unchanged dictionary.

#include "services/core/ListExtensions.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace ruvo::DictionaryExtensions {

// Adds every element of source to target, in order. A dictionary target refuses a key that it already
// holds, as adding one pair at a time would.
template<class Target, class Source> void AddRange(Target& target, const Source& source)
{
    auto* into = nullsafe_detail::CollectionOf(target);
    if (!into) {
        throw std::logic_error("AddRange has encountered an empty Collection.");
    }
    const auto* from = nullsafe_detail::CollectionOf(source);
    if (!from) {
        throw std::logic_error("AddRange has encountered an empty Enumerable.");
    }
    for (const auto& element : *from) {
        if constexpr (requires { into->push_back(element); }) {
            into->push_back(element);
        } else {
            if (!into->insert(element).second) {
                throw std::invalid_argument("An item with the same key has already been added.");
            }
        }
    }
}

template<class Dictionary, class Predicate> void RemoveAllByKey(Dictionary& dictionary, Predicate&& predicate)
{
    std::vector<typename Dictionary::key_type> doomed;
    for (const auto& [key, value] : dictionary) {
        if (predicate(key)) {
            doomed.push_back(key);
        }
    }
    for (const auto& key : doomed) {
        dictionary.erase(key);
    }
}

template<class Dictionary, class Predicate> void RemoveAllByValue(Dictionary& dictionary, Predicate&& predicate)
{
    std::vector<typename Dictionary::key_type> doomed;
    for (const auto& [key, value] : dictionary) {
        if (predicate(value)) {
            doomed.push_back(key);
        }
    }
    for (const auto& key : doomed) {
        dictionary.erase(key);
    }
}

} // namespace ruvo::DictionaryExtensions
