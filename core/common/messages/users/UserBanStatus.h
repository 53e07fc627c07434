#pragma once

#include "core/wire/Record.h"

#include <memory>
#include <optional>
#include <string>

namespace ruvo {

// A ban from one feature; a ban without an end has no ExpiryDate.
struct UserBanStatus {
    bool IsBanned = false;
    std::optional<DateTime> ExpiryDate;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &UserBanStatus::IsBanned), Field(2, &UserBanStatus::ExpiryDate));
    }
};
RUVO_WIRE_DECLARE(340, UserBanStatus);

// An entry of a ban map keyed by feature name.
RUVO_WIRE_DECLARE(1289, KeyValuePair<std::string, std::shared_ptr<UserBanStatus>>);

} // namespace ruvo
