/*
 * Holds the wire definition behind each declaration in the header, under the same numbers, and
 * names a prompt type from the table in its wire traits.
 */
#include "services/notifications/PushOptInRecords.h"

namespace ruvo {

std::string ToString(PushOptInPromptType type)
{
    return std::string(wire::EnumTraitsOf<PushOptInPromptType>.NameOf(type));
}

RUVO_WIRE_DEFINE(564, PushOptInPromptType);
RUVO_WIRE_DEFINE(420, PushOptInMazeRecord);
RUVO_WIRE_DEFINE(1295, KeyValuePair<std::string, PushOptInMazeRecord>);
RUVO_WIRE_DEFINE(1296, KeyValuePair<PushOptInPromptType, std::int32_t>);
RUVO_WIRE_DEFINE(1297, KeyValuePair<PushOptInPromptType, DateTime>);
RUVO_WIRE_DEFINE(419, PushOptInCacheModel);

} // namespace ruvo
