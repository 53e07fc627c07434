#include "services/core/CacheKey.h"

#include <typeinfo>

namespace ruvo {

CacheKey::CacheKey(std::string_view appNamespace, std::string_view key, int version)
    : _key(std::string(appNamespace) + "." + std::string(key) + "." + std::to_string(version))
{ }

CacheKey::CacheKey(std::string_view key, int version)
    : _key(std::string(key) + "." + std::to_string(version))
{ }

bool CacheKey::Equals(const CacheKey& other) const
{
    return typeid(*this) == typeid(CacheKey) && typeid(other) == typeid(CacheKey) && _key == other._key;
}

const CacheKey CacheKey::UserKey(CacheKey::AppNamespace, "User", 0);
const CacheKey CacheKey::AppDataId(CacheKey::AppNamespace, "AppDataId", 0);

const CacheKey CacheKeys::UserKey("User", 1);
const CacheKey CacheKeys::InventoryKey("Inventory", 1);
const CacheKey CacheKeys::AchievementKey("Achievement", 1);
const CacheKey CacheKeys::Store("Store", 1);
const CacheKey CacheKeys::Messages("Messages", 1);
const CacheKey CacheKeys::FacebookAccessToken("FacebookAccessToken", 1);
const CacheKey CacheKeys::CommodityManifestKey("CommodityManifest", 2);
const CacheKey CacheKeys::CommodityManifestVersionKey("CommodityManifestVersion", 2);
const CacheKey CacheKeys::FeatureManifestResponseKey("FeatureManifestResponse", 1);

} // namespace ruvo
