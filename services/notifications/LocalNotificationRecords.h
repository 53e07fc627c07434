#pragma once

// What the local notification manager keeps in "LocalNotificationCache-v1.dat": each scheduled
// notification by id. Due dates are UTC on the approximate server clock.

#include "core/wire/Record.h"

#include <cstdint>
#include <map>
#include <string>

namespace ruvo {

struct LocalNotificationDto {
    std::string Message;
    DateTime ExpirationDate;
    bool ShowWhenAppOnForeground = false;
    // The link opened when the player taps it; may be empty.
    std::string DeeplinkUrl;

    // The server clock has passed the due date.
    bool IsExpired() const;
    // 0 once expired, else the whole seconds until the due date (the fraction dropped).
    std::int32_t SecondsUntilShown() const;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using D = LocalNotificationDto;
        return Fields(Field(1, &D::Message), Field(2, &D::ExpirationDate), Field(3, &D::ShowWhenAppOnForeground),
            Field(4, &D::DeeplinkUrl));
    }
};
RUVO_WIRE_DECLARE(601, LocalNotificationDto);
RUVO_WIRE_DECLARE(1317, KeyValuePair<std::string, LocalNotificationDto>);

struct LocalNotificationCache {
    std::map<std::string, LocalNotificationDto> LocalNotifications;

    static constexpr auto WireFields()
    {
        return wire::Fields(wire::Field(1, &LocalNotificationCache::LocalNotifications));
    }
};
RUVO_WIRE_DECLARE(602, LocalNotificationCache);

} // namespace ruvo
