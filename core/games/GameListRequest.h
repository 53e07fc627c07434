#pragma once

#include "core/common/messages/Request.h"
#include "core/games/GameVersionDto.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ruvo {

// The body of POST "games": the logged-in user and the games the client already holds. A new
// request holds an empty list; the client never asks for message counts.
struct GameListRequest : Request {
    std::int32_t UserId = 0;
    std::vector<std::shared_ptr<GameVersionDto>> ExistingGames;
    bool IncludeMessageCounts = false;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &GameListRequest::UserId), Field(2, &GameListRequest::ExistingGames),
            Field(3, &GameListRequest::IncludeMessageCounts));
    }
};
RUVO_WIRE_KEY(210, GameListRequest);

} // namespace ruvo
