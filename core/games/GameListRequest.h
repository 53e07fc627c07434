#pragma once

#include "core/common/messages/Request.h"
#include "core/common/messages/Response.h"
#include "core/games/GameInfoDto.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The body of the games-list call: the logged-in user and the summaries the client already holds
// (local games excluded), so that the server sends only what changed. Always valid.
struct GameListRequest : Request {
    std::int32_t UserId = 0;
    std::optional<std::vector<GameVersionDto>> ExistingGames = std::vector<GameVersionDto> {};
    // The client never asks for the unread chat counts.
    bool IncludeMessageCounts = false;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &GameListRequest::UserId), Field(2, &GameListRequest::ExistingGames),
            Field(3, &GameListRequest::IncludeMessageCounts));
    }
};
RUVO_WIRE_DECLARE(210, GameListRequest);

// The games-list reply: summaries to add or replace by game id, and games to drop (only their id is
// used).
struct GameListResponse {
    std::optional<std::vector<GameInfoDto>> ShowGames = std::vector<GameInfoDto> {};
    std::optional<std::vector<GameInfoDto>> HideGames = std::vector<GameInfoDto> {};

    // "[GamesListResponse ShowGames=n HideGames=m]", 0 for a null list.
    std::string ToString() const;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &GameListResponse::ShowGames), Field(2, &GameListResponse::HideGames));
    }
};
RUVO_WIRE_DECLARE(729, GameListResponse);
RUVO_WIRE_DECLARE(730, Response<GameListResponse>);

} // namespace ruvo
