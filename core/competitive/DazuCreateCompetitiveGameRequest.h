#pragma once

// The creation bodies of a classic tournament game, of a fast-play (sit-and-go) game and of a
// wagered game.

#include "core/games/DazuGameCreateRequest.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

struct DazuCreateTournamentGameRequest : DazuCreateGameRequestBase {
    std::optional<std::string> TournamentId;
    std::optional<std::string> ExpectedEntryCommodityKey;
    std::optional<std::int32_t> ExpectedEntryCost;
    bool IncentivizedVideoOverrideCost = false;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using D = DazuCreateTournamentGameRequest;
        return Fields(DazuCreateGameRequestBase::WireFields(), Field(201, &D::TournamentId),
            Field(202, &D::ExpectedEntryCommodityKey), Field(203, &D::ExpectedEntryCost),
            Field(204, &D::IncentivizedVideoOverrideCost));
    }
};
RUVO_WIRE_DECLARE(714, DazuCreateTournamentGameRequest);

struct DazuCreateSitAndGoGameRequest : DazuCreateGameRequestBase {
    std::int32_t SitAndGoTierId = 0;
    std::optional<std::string> ExpectedEntryCommodityKey;
    std::optional<std::int32_t> ExpectedEntryCost;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using D = DazuCreateSitAndGoGameRequest;
        return Fields(DazuCreateGameRequestBase::WireFields(), Field(201, &D::SitAndGoTierId),
            Field(202, &D::ExpectedEntryCommodityKey), Field(203, &D::ExpectedEntryCost));
    }
};
RUVO_WIRE_DECLARE(713, DazuCreateSitAndGoGameRequest);

// A wagered game in a wagering tier: the stake the client expects to pay (none for a free game) and
// the challenged opponent, when one is chosen. The client never counter-challenges.
struct DazuCreatePvPWageringGameRequest : DazuCreateGameRequestBase {
    std::optional<std::string> WageringTierKey;
    std::optional<std::string> ExpectedEntryCommodityKey;
    std::optional<std::int32_t> ExpectedEntryCost;
    std::optional<std::string> OpponentName;
    std::optional<std::int32_t> OpponentUserId;
    std::optional<std::string> CounterChallengeForGameId;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using D = DazuCreatePvPWageringGameRequest;
        return Fields(DazuCreateGameRequestBase::WireFields(), Field(201, &D::WageringTierKey),
            Field(202, &D::ExpectedEntryCommodityKey), Field(203, &D::ExpectedEntryCost), Field(204, &D::OpponentName),
            Field(205, &D::OpponentUserId), Field(206, &D::CounterChallengeForGameId));
    }
};
RUVO_WIRE_DECLARE(710, DazuCreatePvPWageringGameRequest);

} // namespace ruvo
