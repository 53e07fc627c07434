/*
 * Defines the content id record, an element of the configuration's list.
 */
#include "core/progression/DailyLoginBonusConfigurationContentId.h"

namespace ruvo {

RUVO_WIRE_DEFINE(492, DailyLoginBonusConfigurationContentId);

} // namespace ruvo
