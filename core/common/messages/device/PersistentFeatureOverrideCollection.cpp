/*
 * Defines the collection of forced-on features as wire record 569.
 */
#include "core/common/messages/device/PersistentFeatureOverrideCollection.h"

namespace ruvo {

RUVO_WIRE_DEFINE(569, PersistentFeatureOverrideCollection);

} // namespace ruvo
