/*
 * Expiry test and countdown for scheduled local notifications, both measured against the
 * approximate server clock, together with the wire definitions for the records.
 */
#include "services/notifications/LocalNotificationRecords.h"

#include "services/network/ServerDateTime.h"

#include <cmath>
#include <limits>

namespace ruvo {

bool LocalNotificationDto::IsExpired() const
{
    return ServerClock::ApproximateServerTime().UtcNow() > ExpirationDate;
}

std::int32_t LocalNotificationDto::SecondsUntilShown() const
{
    const auto now = ServerClock::ApproximateServerTime().UtcNow();
    if (now > ExpirationDate)
        return 0;
    // A remaining 90.7 s gives 90. The upper bound is tested before the cast because converting a
    // double outside the int32 range is undefined.
    const auto seconds = std::floor((ExpirationDate - now).TotalSeconds());
    return seconds >= std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                               : static_cast<std::int32_t>(seconds);
}

RUVO_WIRE_DEFINE(601, LocalNotificationDto);
RUVO_WIRE_DEFINE(1317, KeyValuePair<std::string, LocalNotificationDto>);
RUVO_WIRE_DEFINE(602, LocalNotificationCache);

} // namespace ruvo
