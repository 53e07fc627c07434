#pragma once

#include "core/common/ObfuscatedInt32.h"
#include "core/wire/Record.h"

#include <memory>
#include <optional>
#include <string>

namespace ruvo {

// One owned commodity of a user's inventory: the owned count (held scrambled in memory; reads and
// the wire see the plain count), when it last changed, when its recharge started and when it was
// created. Nothing is set on construction.
struct UserInventoryLineItemDto {
    ObfuscatedInt32 Count;
    DateTime Modified;
    std::optional<DateTime> RechargeDate;
    std::optional<DateTime> Created;

    // A member-wise copy; the count is copied in its scrambled form, as stored.
    std::shared_ptr<UserInventoryLineItemDto> Clone() const
    {
        return std::make_shared<UserInventoryLineItemDto>(*this);
    }

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &UserInventoryLineItemDto::Count), Field(2, &UserInventoryLineItemDto::Modified),
            Field(3, &UserInventoryLineItemDto::RechargeDate), Field(4, &UserInventoryLineItemDto::Created));
    }
};
RUVO_WIRE_DECLARE(118, UserInventoryLineItemDto);
// The entry of every map from a commodity key to an owned line; an entry without field 2 holds no line.
RUVO_WIRE_DECLARE(1278, KeyValuePair<std::string, std::shared_ptr<UserInventoryLineItemDto>>);

} // namespace ruvo
