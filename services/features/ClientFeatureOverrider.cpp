/*
 * Holds the forced feature names in one shared collection and replays them into the feature
 * service. Initialize loads the collection, subscribes to the two events and applies it; the
 * setters then edit the same collection and write it to the disk cache. Editing does not touch the
 * feature service: a new name takes effect at the next OverrideFeatures, and a cleared one stays
 * on until the rollout is replaced.
 */
#include "services/features/ClientFeatureOverrider.h"

#include "services/core/DiskBasedCache.h"
#include "services/core/DomainEvents.h"
#include "services/core/OrvantaServices.h"
#include "services/features/FeatureEvents.h"
#include "services/features/FeatureService.h"

namespace ruvo {

const CacheKey ClientFeatureOverrider::PersistentOverridesCacheKey("Orvanta.PersistentFeatureOverrides", 1);

void ClientFeatureOverrider::Initialize()
{
    _persistentOverrides
        = DiskBasedCache::Get<std::shared_ptr<PersistentFeatureOverrideCollection>>(PersistentOverridesCacheKey);
    if (!_persistentOverrides)
        _persistentOverrides = std::make_shared<PersistentFeatureOverrideCollection>();
    // The bus keeps the action wrappers; a new start-up after a shut-down (which empties the bus) registers anew.
    _onInitialized = DomainEvents::RegisterDomainEventHandler<OrvantaServicesInitializedEvent>(
        [](const OrvantaServicesInitializedEvent&) { OverrideFeatures(); });
    _onUpdating = DomainEvents::RegisterDomainEventHandler<FeaturesUpdatingEvent>(
        [](const FeaturesUpdatingEvent&) { OverrideFeatures(); });
    // Names that have no minimum version yet are refused here; the two handlers above try them
    // again later.
    OverrideFeatures();
}

void ClientFeatureOverrider::OverrideFeatures()
{
    if (!_persistentOverrides || !_persistentOverrides->PersistentFeaturesOverrides)
        return;
    // Each accepted name raises FeaturesUpdatedEvent, not FeaturesUpdatingEvent, so this loop does
    // not trigger itself through the handler.
    auto& features = FeatureService::Instance();
    for (const auto& feature : *_persistentOverrides->PersistentFeaturesOverrides)
        features.SetFeature(feature);
}

void ClientFeatureOverrider::SetPersistentFeatureOverride(const std::string& feature)
{
    if (!_persistentOverrides)
        _persistentOverrides = std::make_shared<PersistentFeatureOverrideCollection>();
    if (!_persistentOverrides->PersistentFeaturesOverrides)
        _persistentOverrides->PersistentFeaturesOverrides.emplace();
    _persistentOverrides->PersistentFeaturesOverrides->insert(feature);
    Store();
}

void ClientFeatureOverrider::ClearPersistentFeatureOverride(const std::string& feature)
{
    if (!_persistentOverrides || !_persistentOverrides->PersistentFeaturesOverrides)
        return;
    // Removing the last name leaves an empty set, which is stored as such; the cache entry stays.
    _persistentOverrides->PersistentFeaturesOverrides->erase(feature);
    Store();
}

void ClientFeatureOverrider::Store()
{
    DiskBasedCache::Set(PersistentOverridesCacheKey, _persistentOverrides, true);
}

} // namespace ruvo
