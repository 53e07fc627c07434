#pragma once

// CacheKey: the versioned name of a cache entry. Its text ends with a format version, so a new format of
// an entry is stored under a new key and the old entry is simply never read again. A plain value.
//
// Equality holds only between keys that are exactly CacheKey (a key of a derived class equals no other
// key) with the same text; the caches look entries up by the text.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace ruvo {

class CacheKey {
public:
    // "{appNamespace}.{key}.{version}"
    CacheKey(std::string_view appNamespace, std::string_view key, int version);
    // "{key}.{version}"
    CacheKey(std::string_view key, int version);
    virtual ~CacheKey() = default;
    CacheKey(const CacheKey&) = default;
    CacheKey& operator=(const CacheKey&) = default;

    const std::string& Key() const { return _key; }
    const std::string& ToString() const { return _key; }

    bool Equals(const CacheKey& other) const;
    bool operator==(const CacheKey& other) const { return Equals(other); }
    std::size_t GetHashCode() const { return std::hash<std::string>()(_key); }

    static constexpr std::string_view AppNamespace = "Orvanta.Services";
    // The logged-in user's record.
    static const CacheKey UserKey;
    // The installation's data id.
    static const CacheKey AppDataId;

private:
    std::string _key;
};

// The keys of the services library's own entries.
struct CacheKeys {
    static const CacheKey UserKey;
    static const CacheKey InventoryKey;
    static const CacheKey AchievementKey;
    static const CacheKey Store;
    static const CacheKey Messages;
    static const CacheKey FacebookAccessToken;
    static const CacheKey CommodityManifestKey;
    static const CacheKey CommodityManifestVersionKey;
    static const CacheKey FeatureManifestResponseKey;
};

} // namespace ruvo

template<> struct std::hash<ruvo::CacheKey> {
    std::size_t operator()(const ruvo::CacheKey& key) const noexcept { return key.GetHashCode(); }
};
