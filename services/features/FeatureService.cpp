/*
 * Combines the game's veto, the rolled-out names and the minimum client versions into one answer
 * per feature. A refresh goes from the network reply through OnFeatures, which replaces and stores
 * the rollout and raises the events, and then to the actions waiting in _whenRefreshed.
 * FeaturesUpdatingEvent comes before the rollout is stored, so that names forced by its handlers
 * through SetFeature are part of it. FeaturesUpdatedEvent follows when answers may have changed.
 */
#include "services/features/FeatureService.h"

#include "core/common/messages/device/FeatureManifestResponse.h"
#include "services/core/CacheKey.h"
#include "services/core/DiskBasedCache.h"
#include "services/core/DomainEvents.h"
#include "services/core/OrvantaServices.h"
#include "services/features/FeatureEvents.h"
#include "services/network/DeviceInfo.h"
#include "services/network/NetworkRequestFactory.h"
#include "services/network/NetworkService.h"

#include <utility>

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
    // The veto is asked first, so it also switches off a feature that was forced on.
    if (_canClientSupportFeature && !_canClientSupportFeature(feature))
        return false;
    if (!_featureRollout.contains(feature))
        return false;
    auto minimum = _features.find(feature);
    if (minimum == _features.end())
        return true;
    auto device = DeviceInfo::Instance();
    // Without a device a versioned feature is off, while an unversioned one has already been
    // answered. Reaching the minimum is enough: 6.7.0 passes a minimum of 6.7.0, 6.6.9 does not.
    return device && minimum->second <= device->ClientVersion;
}

void FeatureService::RefreshFeatures()
{
    NetworkRequestFactory factory;
    NetworkService::QueueNetworkRequest(factory.RefreshFeatures([](const Response<FeatureManifestResponse>& reply) {
        // A failed reply leaves the waiting actions queued for a later successful one.
        if (!reply.Succeeded())
            return;
        // The service may have been replaced (a new start-up) while the request was out.
        auto* self = CommonServiceFactory::GetServiceIfExists<FeatureService>();
        if (!self)
            return;
        // Stored as received; when the set changes, OnFeatures overwrites or removes this entry.
        DiskBasedCache::Set(CacheKeys::FeatureManifestResponseKey, reply.Data, true);
        self->OnFeatures(reply.Data && reply.Data->Manifest ? &*reply.Data->Manifest : nullptr);
        // Set after the events but before the actions: what an event handler queues is still run
        // below, and an action that calls WhenRefreshed is run at once.
        self->_hasRefreshed = true;
        // Taken out first: an action may ask for another.
        auto waiting = std::exchange(self->_whenRefreshed, {});
        for (auto& action : waiting)
            if (action)
                action();
    }));
}

void FeatureService::WhenRefreshed(std::function<void()> action)
{
    if (!action)
        return;
    if (_hasRefreshed)
        action();
    else
        _whenRefreshed.push_back(std::move(action));
}

bool FeatureServiceUtils::HasFeatureAfterRefresh(const std::string& feature, std::function<void(bool)> callback)
{
    auto& service = FeatureService::Instance();
    const bool now = service.HasFeature(feature);
    // Once refreshed, the callback is not called and the return value is the whole answer. The
    // queued action looks the service up again, as the instance may have been replaced by then.
    if (!service.HasRefreshed() && callback)
        service.WhenRefreshed(
            [feature, callback = std::move(callback)] { callback(FeatureService::Instance().HasFeature(feature)); });
    return now;
}

// A null manifest and an empty one mean the same: everything off, except what the handlers force
// back on.
void FeatureService::OnFeatures(const std::set<std::string>* manifest)
{
    if (manifest && !manifest->empty()) {
        // The comparison includes forced names. If the server sends Chat and Survivor while
        // PiggyBank is forced, the set holds three names, so the same reply next time counts as a
        // change and raises the events again.
        if (*manifest == _featureRollout)
            return;
        _featureRollout = *manifest;
        // Its handlers may force features back on; what they add is stored with the rest.
        DomainEvents::Raise(FeaturesUpdatingEvent {});
        StoreRollout();
        DomainEvents::Raise(FeaturesUpdatedEvent {});
        return;
    }
    if (_featureRollout.empty())
        return;
    _featureRollout.clear();
    // The entry is removed first and written again only if a handler forced something on.
    DiskBasedCache::Remove(CacheKeys::FeatureManifestResponseKey);
    DomainEvents::Raise(FeaturesUpdatingEvent {});
    if (!_featureRollout.empty())
        StoreRollout();
    DomainEvents::Raise(FeaturesUpdatedEvent {});
}

void FeatureService::StoreRollout() const
{
    auto stored = std::make_shared<FeatureManifestResponse>();
    stored->Manifest = _featureRollout;
    DiskBasedCache::Set(CacheKeys::FeatureManifestResponseKey, stored, true);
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
    // Nothing is stored here: during a refresh OnFeatures stores the set afterwards, otherwise the
    // name stays in memory. A name already present still raises both events.
    _featureRollout.insert(feature);
    DomainEvents::Raise(VersionUpdatedEvent {});
    DomainEvents::Raise(FeaturesUpdatedEvent {});
}

std::map<std::string, bool> FeatureService::FeatureStatus() const
{
    std::map<std::string, bool> status;
    for (const auto& feature : _featureRollout)
        status[feature] = true;
    // Overwrites the first loop's answer, so a rolled-out feature whose minimum is above the
    // client shows false.
    for (const auto& [feature, version] : _features)
        status[feature] = HasFeature(feature);
    return status;
}

bool FeatureService::IsValidVersion(const std::string& version) const
{
    for (const auto& [feature, minimum] : _features)
        if (minimum.VersionString() == version)
            return true;
    return false;
}

std::vector<std::string> FeatureService::Versions() const
{
    std::vector<std::string> versions;
    // Features that share a minimum version give the same string more than once.
    versions.reserve(_features.size());
    for (const auto& [feature, minimum] : _features)
        versions.push_back(minimum.VersionString());
    return versions;
}

void FeatureService::SetVersion(const std::string& version)
{
    auto device = DeviceInfo::Instance();
    // An unknown version, or the one already reported, changes nothing and raises nothing.
    if (!device || !IsValidVersion(version) || device->Version() == version)
        return;
    device->SetVersion(version);
    DomainEvents::Raise(VersionUpdatedEvent {});
}

} // namespace ruvo
