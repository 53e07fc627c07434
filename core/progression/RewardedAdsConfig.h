#pragma once

// The server's bonus offers for watching a rewarded video in a named place of the game, keyed by
// context ("PvPEndOfGame"). The reply to GET "rewarded-ads/config".

#include "core/common/messages/Response.h"
#include "core/economy/LineItemAdjustmentDto.h"
#include "core/wire/KeyValuePair.h"
#include "core/wire/Record.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {

// One offer. An offer with CanWatchAd false is known but not watchable now.
struct RewardedAdsConfigDto {
    std::optional<std::string> Context;
    bool CanWatchAd = false;
    std::shared_ptr<LineItemAdjustmentDto> Reward;
    // The watch button's colour as hexadecimal colour text.
    std::optional<std::string> CtaButtonColor;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = RewardedAdsConfigDto;
        return Fields(
            Field(1, &R::Context), Field(2, &R::CanWatchAd), Field(3, &R::Reward), Field(4, &R::CtaButtonColor));
    }
};
RUVO_WIRE_DECLARE(1031, RewardedAdsConfigDto);
RUVO_WIRE_DECLARE(1338, KeyValuePair<std::string, std::shared_ptr<RewardedAdsConfigDto>>);

struct RewardedAdsConfigResponse {
    std::optional<std::map<std::string, std::shared_ptr<RewardedAdsConfigDto>>> Configs;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &RewardedAdsConfigResponse::Configs)); }
};
RUVO_WIRE_DECLARE(1032, RewardedAdsConfigResponse);
RUVO_WIRE_DECLARE(1033, Response<RewardedAdsConfigResponse>);

} // namespace ruvo
