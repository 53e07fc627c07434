#pragma once

#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// The flags of one grant of a subscription, a bit set. It travels as the plain integer, any bits
// included; alone as a message it is field 1.
enum class SubscriptionGrantFlags : std::int32_t {
    None = 0,
    OneTime = 1,
    AllowOnReactivate = 2,
    Removeable = 4,
    Upgradeable = 8,
    Regular = 16,
    Trial = 32,
};

constexpr auto RuvoWireEnum(SubscriptionGrantFlags)
{
    using enum SubscriptionGrantFlags;
    return wire::MakeEnumTable<SubscriptionGrantFlags>(wire::EnumMode::PassThrough,
        {{None, "None"}, {OneTime, "OneTime"}, {AllowOnReactivate, "AllowOnReactivate"}, {Removeable, "Removeable"},
            {Upgradeable, "Upgradeable"}, {Regular, "Regular"}, {Trial, "Trial"}});
}
RUVO_WIRE_DECLARE(566, SubscriptionGrantFlags);

} // namespace ruvo
