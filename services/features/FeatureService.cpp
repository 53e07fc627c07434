#include "services/features/FeatureService.h"

#include "core/common/messages/device/FeatureManifestResponse.h"
#include "services/core/CacheKey.h"
#include "services/core/DiskBasedCache.h"
#include "services/core/DomainEvents.h"
#include "services/core/OrvantaServices.h"
#include "services/features/FeatureEvents.h"
#include "services/network/DeviceInfo.h"

namespace ruvo {

FeatureService::FeatureService()
{
    auto stored = DiskBasedCache::Get<std::shared_ptr<FeatureManifestResponse>>(CacheKeys::FeatureManifestResponseKey);
    if (stored && stored->Manifest)
        _featureRollout = *stored->Manifest;
    DomainEvents::Raise(FeaturesUpdatingEvent {});
}

bool FeatureService::HasFeature(const std::string& feature) const
{
    if (_canClientSupportFeature && !_canClientSupportFeature(feature))
        return false;
    if (!_featureRollout.contains(feature))
        return false;
    auto minimum = _features.find(feature);
    if (minimum == _features.end())
        return true;
    auto device = DeviceInfo::Instance();
    return device && minimum->second <= device->ClientVersion;
}

void FeatureService::SetFeatureVersions(const std::map<std::string, ClientVersion>& versions)
{
    for (const auto& [feature, version] : versions)
        _features.insert_or_assign(feature, version);
    DomainEvents::Raise(FeaturesUpdatedEvent {});
}

void FeatureService::SetFeature(const std::string& feature)
{
    if (!IsValidFeature(feature))
        return;
    _featureRollout.insert(feature);
    DomainEvents::Raise(VersionUpdatedEvent {});
    DomainEvents::Raise(FeaturesUpdatedEvent {});
}

} // namespace ruvo
