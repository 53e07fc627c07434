#pragma once

#include "core/economy/SubscriptionFlags.h"
#include "core/economy/SubscriptionGrantDto.h"
#include "core/wire/Record.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// One subscription product: its names, flags, whether it is on sale, the length of one period and
// its grace period, the commodities each period grants and free metadata. The client carries it.
struct SubscriptionDto {
    std::optional<std::string> Id;
    std::optional<std::string> Name;
    std::optional<std::string> Description;
    SubscriptionFlags Flags = SubscriptionFlags::None;
    bool Active = false;
    TimeSpan Duration;
    TimeSpan GracePeriod;
    std::optional<std::vector<std::shared_ptr<SubscriptionGrantDto>>> Grants;
    std::optional<std::map<std::string, std::optional<std::string>>> Metadata;
    std::optional<std::string> ImageUrl;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using S = SubscriptionDto;
        return Fields(Field(1, &S::Id), Field(2, &S::Name), Field(3, &S::Description), Field(4, &S::Flags),
            Field(5, &S::Active), Field(6, &S::Duration), Field(7, &S::GracePeriod), Field(8, &S::Grants),
            Field(9, &S::Metadata), Field(10, &S::ImageUrl));
    }
};
RUVO_WIRE_DECLARE(369, SubscriptionDto);

} // namespace ruvo
