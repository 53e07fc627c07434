#pragma once

// The creation bodies of a classic tournament game and of a fast-play (sit-and-go) game.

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

} // namespace ruvo
