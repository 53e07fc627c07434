#pragma once

// FeatureService: answers, for the whole client, whether a named feature is on. A feature is on when the
// game does not veto it, the server rolled it out to this player (or it was forced on) and, when it has a
// minimum client version, the device's client version reaches it. The rollout of the last run is read
// from the disk cache when the service is made, so answers before the first refresh use it.
//
// One process-wide instance (Singleton: the service locator's slot, made on first use). Main thread.

#include "core/common/ClientVersion.h"
#include "core/common/CommonServiceFactory.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace ruvo {

class FeatureService : public Singleton<FeatureService> {
public:
    using FeaturePredicate = std::function<bool(const std::string& feature)>;

    // Reads the cached rollout and raises FeaturesUpdatingEvent.
    FeatureService();

    // Nothing to do: the service is ready once made. Called by the services' start-up.
    void Initialize() { }

    bool HasFeature(const std::string& feature) const;
    // A successful feature reply arrived in this process.
    bool HasRefreshed() const { return _hasRefreshed; }
    // Queues GET "config/features"; the reply replaces the rollout (a failed one changes nothing).
    void RefreshFeatures();
    // Runs the action once a successful reply has arrived in this process: at once when one has.
    void WhenRefreshed(std::function<void()> action);
    // Whether the feature has a minimum client version.
    bool IsValidFeature(const std::string& feature) const { return _features.contains(feature); }
    // Sets or replaces the minimum versions given (others stay), then raises FeaturesUpdatedEvent.
    void SetFeatureVersions(const std::map<std::string, ClientVersion>& versions);
    // Forces a feature that has a minimum version on; a feature without one cannot be forced.
    void SetFeature(const std::string& feature);
    // Replaces the game's veto; none accepts every name.
    void CanClientSupportFeature(FeaturePredicate predicate) { _canClientSupportFeature = std::move(predicate); }

    // Developer tools: every rolled-out name on, then every versioned name with its answer.
    std::map<std::string, bool> FeatureStatus() const;
    bool IsValidVersion(const std::string& version) const;
    std::vector<std::string> Versions() const;
    // Makes the device report another of the known minimum versions, and announces it.
    void SetVersion(const std::string& version);

private:
    void OnFeatures(const std::set<std::string>* manifest);
    void StoreRollout() const;

    std::map<std::string, ClientVersion> _features;
    std::set<std::string> _featureRollout;
    bool _hasRefreshed = false;
    std::vector<std::function<void()>> _whenRefreshed;
    FeaturePredicate _canClientSupportFeature;
};

// Code that must not decide on the rollout of the last run.
class FeatureServiceUtils {
public:
    FeatureServiceUtils() = delete;
    // The answer now; when the service has not refreshed yet, the callback (when given) also gets the
    // answer after the first refresh.
    static bool HasFeatureAfterRefresh(const std::string& feature, std::function<void(bool)> callback);
};

} // namespace ruvo
