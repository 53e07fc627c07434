#pragma once

// Announcements of the feature set: FeaturesUpdatingEvent once the set has been replaced (its handlers may
// force features back on), FeaturesUpdatedEvent once it is final. Neither carries a field.

#include <string>

namespace ruvo {

struct FeaturesUpdatingEvent { };
struct FeaturesUpdatedEvent { };

// A feature-dependent part of a screen has been set up for its feature.
struct PrefabVersionInitializedEvent {
    std::string Feature;
};

} // namespace ruvo
