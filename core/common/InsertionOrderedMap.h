#pragma once

// InsertionOrderedMap: a map that iterates its entries in the order their keys were first added, as
// the platform's dictionary does while nothing is removed. Headers and query parameters travel in the
// order the caller added them, and the request signature covers that order, so a sorted map would
// change what the server sees.
//
// Storing a value under a key already present replaces the value in place (the key keeps its
// position); erasing closes the gap. Look-ups are linear: the maps this serves hold a handful of
// entries. Equality compares entries in order.

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace ruvo {

template<class K, class V> class InsertionOrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using Entries = std::vector<value_type>;
    using iterator = typename Entries::iterator;
    using const_iterator = typename Entries::const_iterator;
    using size_type = std::size_t;

    InsertionOrderedMap() = default;
    // A key given twice keeps its first position and its last value.
    InsertionOrderedMap(std::initializer_list<value_type> entries)
    {
        for (const auto& [key, value] : entries)
            insert_or_assign(key, value);
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    size_type size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

    iterator find(const K& key)
    {
        return std::find_if(_entries.begin(), _entries.end(), [&key](const value_type& e) { return e.first == key; });
    }
    const_iterator find(const K& key) const
    {
        return std::find_if(_entries.begin(), _entries.end(), [&key](const value_type& e) { return e.first == key; });
    }
    bool contains(const K& key) const { return find(key) != end(); }
    size_type count(const K& key) const { return contains(key) ? 1 : 0; }

    const V& at(const K& key) const
    {
        auto it = find(key);
        if (it == end())
            throw std::out_of_range("InsertionOrderedMap::at: no such key");
        return it->second;
    }

    V& operator[](const K& key)
    {
        auto it = find(key);
        if (it != end())
            return it->second;
        _entries.emplace_back(key, V {});
        return _entries.back().second;
    }

    // Adds the entry at the end unless the key is present; the bool says whether it was added.
    template<class Value> std::pair<iterator, bool> try_emplace(K key, Value&& value)
    {
        auto it = find(key);
        if (it != end())
            return {it, false};
        _entries.emplace_back(std::move(key), std::forward<Value>(value));
        return {std::prev(_entries.end()), true};
    }

    template<class Value> std::pair<iterator, bool> insert_or_assign(K key, Value&& value)
    {
        auto it = find(key);
        if (it != end()) {
            it->second = std::forward<Value>(value);
            return {it, false};
        }
        _entries.emplace_back(std::move(key), std::forward<Value>(value));
        return {std::prev(_entries.end()), true};
    }

    size_type erase(const K& key)
    {
        auto it = find(key);
        if (it == end())
            return 0;
        _entries.erase(it);
        return 1;
    }

    friend bool operator==(const InsertionOrderedMap& a, const InsertionOrderedMap& b) = default;

private:
    Entries _entries;
};

} // namespace ruvo
