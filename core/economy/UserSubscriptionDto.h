#pragma once

#include "core/common/messages/Response.h"
#include "core/economy/SubscriptionReceiptInfoDto.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// One subscription of a player: which product, whether it runs, its start, last renewal (when
// known) and the end of the current period, whether it renews by itself, its store receipt and its
// trial state. Plain scalars and dates are always written; the optional ones only when set.
struct UserSubscriptionDto {
    std::int32_t UserId = 0;
    std::optional<std::string> SubscriptionId;
    bool Active = false;
    DateTime StartTime;
    std::optional<DateTime> LastRenewed;
    DateTime ExpiresOn;
    bool AutoRenewal = false;
    std::shared_ptr<SubscriptionReceiptInfoDto> ReceiptInfo;
    bool IsTrial = false;
    bool UsedTrial = false;
    std::int32_t RenewalLevel = 0;
    std::optional<bool> IsIntroductoryPeriod;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using U = UserSubscriptionDto;
        return Fields(Field(1, &U::UserId), Field(2, &U::SubscriptionId), Field(3, &U::Active), Field(4, &U::StartTime),
            Field(5, &U::LastRenewed), Field(6, &U::ExpiresOn), Field(7, &U::AutoRenewal), Field(8, &U::ReceiptInfo),
            Field(9, &U::IsTrial), Field(10, &U::UsedTrial), Field(11, &U::RenewalLevel),
            Field(12, &U::IsIntroductoryPeriod));
    }
};
RUVO_WIRE_DECLARE(376, UserSubscriptionDto);
// A list as the data: one field 101 per element, in list order.
RUVO_WIRE_DECLARE(377, Response<std::vector<std::shared_ptr<UserSubscriptionDto>>>);

} // namespace ruvo
