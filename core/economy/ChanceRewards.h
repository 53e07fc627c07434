#pragma once

// The chance rewards: scratchers of the three generations and the gacha machines. The replies are
// completed by their own messages and carried empty until then.

#include "core/common/messages/Request.h"
#include "core/common/messages/Response.h"
#include "core/economy/LineItemAdjustmentDto.h"
#include "core/wire/DateTime.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The body of a batch redeem: the scratchers to redeem.
struct RedeemScratchersRequest : Request {
    std::optional<std::vector<std::string>> Ids;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &RedeemScratchersRequest::Ids)); }
};
RUVO_WIRE_DECLARE(935, RedeemScratchersRequest);

// The first-generation scratchers' manifest.
struct ScratcherManifestResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(265, ScratcherManifestResponse);
RUVO_WIRE_DECLARE(266, Response<ScratcherManifestResponse>);

// What redeeming a first-generation scratcher gave.
struct RedeemScratcherResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(263, RedeemScratcherResponse);
RUVO_WIRE_DECLARE(264, Response<RedeemScratcherResponse>);

// The scratcher types.
struct ScratcherTypesResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(943, ScratcherTypesResponse);
RUVO_WIRE_DECLARE(944, Response<ScratcherTypesResponse>);

// One scratcher type.
struct ScratcherTypeDto {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(938, ScratcherTypeDto);
RUVO_WIRE_DECLARE(939, Response<ScratcherTypeDto>);

// A page of the player's scratchers, or those a batch redeem redeemed.
struct ScratchersResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(941, ScratchersResponse);
RUVO_WIRE_DECLARE(942, Response<ScratchersResponse>);

// How many legacy scratchers the player holds.
struct LegacyScratcherCountResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(933, LegacyScratcherCountResponse);
RUVO_WIRE_DECLARE(934, Response<LegacyScratcherCountResponse>);

// The player's gacha machines.
struct GachaListResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(997, GachaListResponse);
RUVO_WIRE_DECLARE(998, Response<GachaListResponse>);

// One gacha machine.
// The fields the shell's headers read so far (its countdown and its token); the others follow with the gacha screens.
struct GachaDto {
    std::optional<std::string> Id;
    std::optional<DateTime> CountdownToDate;
    std::int32_t CountdownWarningSeconds = 0;
    std::shared_ptr<LineItemAdjustmentDto> ExchangeCost;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &GachaDto::Id), Field(6, &GachaDto::CountdownToDate),
            Field(7, &GachaDto::CountdownWarningSeconds), Field(8, &GachaDto::ExchangeCost));
    }
};
RUVO_WIRE_DECLARE(995, GachaDto);
RUVO_WIRE_DECLARE(996, Response<GachaDto>);

// What an exchange at a gacha machine gave.
struct GachaClaimedResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(993, GachaClaimedResponse);
RUVO_WIRE_DECLARE(994, Response<GachaClaimedResponse>);

} // namespace ruvo
