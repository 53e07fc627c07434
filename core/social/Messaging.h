#pragma once

// Chat, the block list, profile look-ups and rivalries: the bodies and replies of the social
// messaging routes. Records marked so are completed by the social messages and carried empty until
// then.

#include "core/common/messages/Request.h"
#include "core/common/messages/Response.h"
#include "core/social/RivalryDto.h"
#include "core/wire/DateTime.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The messages of one game's chat (completed later).
struct MessageDtosResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(734, MessageDtosResponse);
RUVO_WIRE_DECLARE(735, Response<MessageDtosResponse>);

// One direct-chat message (completed later).
struct Message {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(243, Message);
RUVO_WIRE_DECLARE(244, Response<Message>);
RUVO_WIRE_DECLARE(245, Response<std::vector<std::shared_ptr<Message>>>);

// Which messages of a game's chat to fetch. Never a body: its properties travel as query parameters,
// each named like the property and present only when set. VisitProperties offers them in declaration
// order.
struct MessageConversationRequest {
    std::optional<std::string> GameId;
    std::optional<std::int32_t> SenderUserId;
    std::optional<std::int32_t> RecipientUserId;
    std::optional<DateTime> BeforeDate;
    std::optional<std::int64_t> AfterId;
    std::optional<bool> ClearUnreadCount;

    template<class Visitor> void VisitProperties(Visitor&& visit) const
    {
        visit("GameId", GameId);
        visit("SenderUserId", SenderUserId);
        visit("RecipientUserId", RecipientUserId);
        visit("BeforeDate", BeforeDate);
        visit("AfterId", AfterId);
        visit("ClearUnreadCount", ClearUnreadCount);
    }
};

// The conversations of the Messages tab (completed later).
struct ConversationListResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(838, ConversationListResponse);
RUVO_WIRE_DECLARE(839, Response<ConversationListResponse>);

// A message for a game's chat, built by the caller (completed later).
struct RuvoMessageCreateRequest : Request {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(783, RuvoMessageCreateRequest);

// A direct-chat message, built by the caller (completed later).
struct MessageCreateRequest : Request {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(246, MessageCreateRequest);

// The change of a game's chat (clearing it), built by the caller (completed later).
struct MessagesUpdateRequest : Request {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(784, MessagesUpdateRequest);

// The body of a block: the player by id, or by name (one of the two is set).
struct BlockListRequest : Request {
    std::optional<std::int32_t> PalloId;
    std::optional<std::string> PalloName;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &BlockListRequest::PalloId), Field(2, &BlockListRequest::PalloName));
    }
};
RUVO_WIRE_DECLARE(322, BlockListRequest);

// One blocked player (completed later).
struct BlockListItem {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(317, BlockListItem);
RUVO_WIRE_DECLARE(318, Response<BlockListItem>);

// The block list (completed later).
struct BlockListItemsResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(320, BlockListItemsResponse);
RUVO_WIRE_DECLARE(321, Response<BlockListItemsResponse>);

// The body of the profile look-up: the players wanted, duplicates kept.
struct DazuUserInfosRequest : Request {
    std::optional<std::vector<std::int32_t>> UserIds;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &DazuUserInfosRequest::UserIds)); }
};
RUVO_WIRE_DECLARE(1056, DazuUserInfosRequest);

// The profiles found (completed later).
struct DazuUserInfosResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(1057, DazuUserInfosResponse);
RUVO_WIRE_DECLARE(1058, Response<DazuUserInfosResponse>);

// The player's rivalries (completed later).
struct RivalsResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(960, RivalsResponse);
RUVO_WIRE_DECLARE(961, Response<RivalsResponse>);

// One rival with the rivalry (completed later).
struct RivalUserDto {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(962, RivalUserDto);
RUVO_WIRE_DECLARE(963, Response<RivalUserDto>);

// One side's statistics within a rivalry; Badges maps a badge key to the highest level reached.
struct RivalryStatsDto {
    std::int32_t Wins = 0;
    std::int64_t Quintaras = 0;
    std::int32_t AverageScore = 0;
    std::int32_t HighestScore = 0;
    std::optional<std::map<std::string, std::int32_t>> Badges;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = RivalryStatsDto;
        return Fields(Field(1, &R::Wins), Field(2, &R::Quintaras), Field(3, &R::AverageScore),
            Field(4, &R::HighestScore), Field(5, &R::Badges));
    }
};
RUVO_WIRE_DECLARE(954, RivalryStatsDto);

// The statistics of the rivalry with one rival: the player's side and the rival's.
struct RivalryStatsResponse {
    std::shared_ptr<RivalryDto> Rivalry;
    std::shared_ptr<RivalryStatsDto> PlayerStats;
    std::shared_ptr<RivalryStatsDto> OpponentStats;
    std::optional<DateTime> FirstGameDate;
    std::int64_t PointsPlayed = 0;
    std::int64_t GamesPlayed = 0;
    std::optional<std::int32_t> Percentile;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = RivalryStatsResponse;
        return Fields(Field(1, &R::Rivalry), Field(2, &R::PlayerStats), Field(3, &R::OpponentStats),
            Field(4, &R::FirstGameDate), Field(5, &R::PointsPlayed), Field(6, &R::GamesPlayed),
            Field(7, &R::Percentile));
    }
};
RUVO_WIRE_DECLARE(955, RivalryStatsResponse);
RUVO_WIRE_DECLARE(956, Response<RivalryStatsResponse>);

// The rivalry badges (completed later).
struct RivalryBadgeManifest {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(946, RivalryBadgeManifest);
RUVO_WIRE_DECLARE(947, Response<RivalryBadgeManifest>);
RUVO_WIRE_DECLARE(952, Response<RivalryDto>);

} // namespace ruvo
