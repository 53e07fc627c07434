#pragma once

#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// The flags of a subscription product, a bit set. It travels as the plain integer, any bits
// included; alone as a message it is field 1.
enum class SubscriptionFlags : std::int32_t { None = 0, IgnoreReceiptValidation = 1 };

constexpr auto RuvoWireEnum(SubscriptionFlags)
{
    using enum SubscriptionFlags;
    return wire::MakeEnumTable<SubscriptionFlags>(
        wire::EnumMode::PassThrough, {{None, "None"}, {IgnoreReceiptValidation, "IgnoreReceiptValidation"}});
}
RUVO_WIRE_DECLARE(565, SubscriptionFlags);

} // namespace ruvo
