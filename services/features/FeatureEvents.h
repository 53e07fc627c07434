#pragma once

// Announcements of the feature set: FeaturesUpdatingEvent once the set has been replaced (its handlers may
// force features back on), FeaturesUpdatedEvent once it is final. Neither carries a field.

namespace ruvo {

struct FeaturesUpdatingEvent { };
struct FeaturesUpdatedEvent { };

} // namespace ruvo
