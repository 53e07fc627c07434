#pragma once

#include "core/common/messages/Request.h"
#include "core/competitive/LeaguesAndTournaments.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {

// The start body of an event game: what the player expects to pay to enter. The modes' own parts
// (Victory Rush, Ruvo World and Survivor, fields 5, 6 and 8) are added by their owners.
struct GameEventStartRequest : Request {
    std::optional<std::string> ExpectedEntryCommodityKey;
    std::optional<std::int32_t> ExpectedEntryCost;
    bool FreeEntryUsed = false;
    std::optional<std::string> ConsumableUsed;
    std::shared_ptr<TournamentXRequestData> TournamentXRequest;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = GameEventStartRequest;
        return Fields(Field(1, &R::ExpectedEntryCommodityKey), Field(2, &R::ExpectedEntryCost),
            Field(3, &R::FreeEntryUsed), Field(4, &R::ConsumableUsed), Field(7, &R::TournamentXRequest));
    }
};
RUVO_WIRE_DECLARE(1122, GameEventStartRequest);

} // namespace ruvo
