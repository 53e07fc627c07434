#pragma once

// ClientFeatureOverrider: features that a developer forced on on this device, kept in the disk cache so
// that they survive restarts. After the services report ready and after every replacement of the feature
// set, each forced feature is set on the feature service again (which accepts only features that have a
// minimum client version). Static; main thread.

#include "core/common/messages/device/PersistentFeatureOverrideCollection.h"
#include "services/core/CacheKey.h"

#include <memory>
#include <string>

namespace ruvo {

template<class T> class GenericHandler;
struct OrvantaServicesInitializedEvent;
struct FeaturesUpdatingEvent;

class ClientFeatureOverrider {
public:
    ClientFeatureOverrider() = delete;

    static const CacheKey PersistentOverridesCacheKey;

    // Reads the stored overrides (an empty set when none), registers OverrideFeatures for the services'
    // initialised event and for FeaturesUpdatingEvent, and applies the overrides once. Called by the
    // services' start-up after the feature service exists.
    static void Initialize();
    // Sets every forced feature on the feature service.
    static void OverrideFeatures();
    static void SetPersistentFeatureOverride(const std::string& feature);
    static void ClearPersistentFeatureOverride(const std::string& feature);

private:
    static void Store();

    static inline std::shared_ptr<PersistentFeatureOverrideCollection> _persistentOverrides;
    static inline std::shared_ptr<GenericHandler<OrvantaServicesInitializedEvent>> _onInitialized;
    static inline std::shared_ptr<GenericHandler<FeaturesUpdatingEvent>> _onUpdating;
};

} // namespace ruvo
