#pragma once

// RefCountedLRUCache: values by key within a size budget, least recently used first out. Every item is created
// with one reference and keeps its place until it is released; eviction skips referenced items, so the cache may
// stay above its budget while everything in it is referenced. Sizes are in the caller's own unit.
//
// Main thread only; nothing is locked.

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <optional>

namespace ruvo {

template<class T, class U> class RefCountedLRUCache {
public:
    struct LRUCacheItem {
        T Key;
        U Data;
        std::int32_t Size = 0;
        std::int32_t RefCount() const { return _refCount; }
        void Release() { --_refCount; }

    private:
        friend class RefCountedLRUCache;
        std::int32_t _refCount = 1;
    };

    explicit RefCountedLRUCache(std::int32_t maxSize)
        : _maxSize(maxSize)
    { }

    // Setting a key again keeps its reference count and moves it to the most recently used end.
    void Set(const T& key, U value, std::int32_t size)
    {
        if (const auto found = _nodesByKey.find(key); found != _nodesByKey.end()) {
            auto node = found->second;
            _usedSize -= node->Size;
            node->Data = std::move(value);
            node->Size = size;
            _items.splice(_items.end(), _items, node);
        } else {
            LRUCacheItem item;
            item.Key = key;
            item.Data = std::move(value);
            item.Size = size;
            _items.push_back(std::move(item));
            _nodesByKey[key] = std::prev(_items.end());
        }
        _usedSize += size;
        if (_usedSize > _maxSize)
            Evict();
    }

    // A read moves the item to the most recently used end and takes no reference.
    std::optional<U> Get(const T& key)
    {
        const auto found = _nodesByKey.find(key);
        if (found == _nodesByKey.end())
            return std::nullopt;
        _items.splice(_items.end(), _items, found->second);
        return found->second->Data;
    }

    // Drops one reference; nothing leaves the cache until the next eviction.
    void Release(const T& key)
    {
        if (const auto found = _nodesByKey.find(key); found != _nodesByKey.end())
            found->second->Release();
    }

    std::size_t Count() const { return _nodesByKey.size(); }
    std::int32_t UsedSize() const { return _usedSize; }

    void Clear()
    {
        if (OnEvict)
            for (const auto& item : _items)
                OnEvict(item.Data);
        _nodesByKey.clear();
        _items.clear();
        _usedSize = 0;
    }

    // Raised for each value that leaves through eviction or Clear.
    std::function<void(const U&)> OnEvict;

private:
    void Evict()
    {
        for (auto node = _items.begin(); node != _items.end() && _usedSize > _maxSize;) {
            if (node->RefCount() >= 1) {
                ++node;
                continue;
            }
            U data = std::move(node->Data);
            _usedSize -= node->Size;
            _nodesByKey.erase(node->Key);
            node = _items.erase(node);
            if (OnEvict)
                OnEvict(data);
        }
    }

    std::map<T, typename std::list<LRUCacheItem>::iterator> _nodesByKey;
    std::list<LRUCacheItem> _items;
    std::int32_t _maxSize;
    std::int32_t _usedSize = 0;
};

} // namespace ruvo
