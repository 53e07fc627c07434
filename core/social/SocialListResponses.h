#pragma once

// The friend list, the rematch list, the Facebook friends, the rivals and the suggested players as
// the social routes receive them, and the body that asks for the Facebook friends.

#include "core/common/messages/Request.h"
#include "core/common/messages/Response.h"
#include "core/common/messages/users/UserInfo.h"
#include "core/games/GameRematchSummary.h"
#include "core/social/FacebookClientRequest.h"
#include "core/social/FriendDto.h"
#include "core/social/InvitableFriendDto.h"
#include "core/social/PalloListItem.h"
#include "core/social/RivalryDto.h"
#include "core/social/SuggestedUser.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

struct PalloListItemsResponse {
    std::optional<std::vector<std::shared_ptr<PalloListItem>>> Items;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &PalloListItemsResponse::Items)); }
};
RUVO_WIRE_DECLARE(324, PalloListItemsResponse);
RUVO_WIRE_DECLARE(325, Response<PalloListItemsResponse>);

// The friends with the rivalries keyed by the rival's user id. The unread message summaries
// (field 3) are not carried yet.
struct DazuPalloListItemsResponse {
    std::optional<std::vector<std::shared_ptr<PalloListItem>>> Items;
    std::optional<std::map<std::int32_t, std::shared_ptr<RivalryDto>>> Rivalries;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &DazuPalloListItemsResponse::Items), Field(2, &DazuPalloListItemsResponse::Rivalries));
    }
};
RUVO_WIRE_DECLARE(610, DazuPalloListItemsResponse);
RUVO_WIRE_DECLARE(611, Response<DazuPalloListItemsResponse>);
RUVO_WIRE_DECLARE(1318, KeyValuePair<std::int32_t, std::shared_ptr<RivalryDto>>);

// One friend of the rematch list and the games against that friend.
struct PalloRematchSummary {
    std::shared_ptr<PalloListItem> Pallo;
    std::optional<std::vector<std::shared_ptr<GameRematchSummary>>> Games;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &PalloRematchSummary::Pallo), Field(2, &PalloRematchSummary::Games));
    }
};
RUVO_WIRE_DECLARE(609, PalloRematchSummary);

struct PalloRematchsSummaryListResponse {
    std::optional<std::vector<std::shared_ptr<PalloRematchSummary>>> Pallos;

    static constexpr auto WireFields()
    {
        return wire::Fields(wire::Field(1, &PalloRematchsSummaryListResponse::Pallos));
    }
};
RUVO_WIRE_DECLARE(607, PalloRematchsSummaryListResponse);
RUVO_WIRE_DECLARE(608, Response<PalloRematchsSummaryListResponse>);

// The body of POST "me/facebook-friends": the player's current Facebook access token. The client
// never asks for invitable friends.
struct FriendListRequest : Request {
    std::optional<std::string> FacebookAccessToken;
    bool IncludeInvitableFriends = false;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(
            Field(1, &FriendListRequest::FacebookAccessToken), Field(2, &FriendListRequest::IncludeInvitableFriends));
    }
};
RUVO_WIRE_DECLARE(328, FriendListRequest);

// The player's Facebook friends: those with a game account and those who can be invited.
struct FriendListResponse {
    std::optional<std::vector<std::shared_ptr<FriendDto>>> Friends;
    std::optional<std::vector<std::shared_ptr<InvitableFriendDto>>> InvitableFriends;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &FriendListResponse::Friends), Field(2, &FriendListResponse::InvitableFriends));
    }
};
RUVO_WIRE_DECLARE(329, FriendListResponse);
RUVO_WIRE_DECLARE(330, Response<FriendListResponse>);

struct GetRivalsResponse {
    std::optional<std::vector<std::shared_ptr<UserInfo>>> Rivals;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &GetRivalsResponse::Rivals)); }
};
RUVO_WIRE_DECLARE(884, GetRivalsResponse);
RUVO_WIRE_DECLARE(885, Response<GetRivalsResponse>);

struct SuggestedTutorialBotsResponse {
    std::optional<std::vector<std::shared_ptr<UserInfo>>> TutorialBots;

    static constexpr auto WireFields()
    {
        return wire::Fields(wire::Field(1, &SuggestedTutorialBotsResponse::TutorialBots));
    }
};
RUVO_WIRE_DECLARE(887, SuggestedTutorialBotsResponse);
RUVO_WIRE_DECLARE(888, Response<SuggestedTutorialBotsResponse>);

// A new reply holds an empty list; NextRefresh is when the suggestions may be refreshed again.
struct SuggestedUsersResponse {
    std::vector<std::shared_ptr<SuggestedUser>> SuggestedUsers;
    std::optional<DateTime> NextRefresh;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(
            Field(1, &SuggestedUsersResponse::SuggestedUsers), Field(2, &SuggestedUsersResponse::NextRefresh));
    }
};
RUVO_WIRE_DECLARE(891, SuggestedUsersResponse);
RUVO_WIRE_DECLARE(892, Response<SuggestedUsersResponse>);

// The Facebook app requests that an aid call created.
struct FacebookClientRequestsResponse {
    std::optional<std::vector<std::shared_ptr<FacebookClientRequest>>> Requests;

    static constexpr auto WireFields()
    {
        return wire::Fields(wire::Field(1, &FacebookClientRequestsResponse::Requests));
    }
};
RUVO_WIRE_DECLARE(666, FacebookClientRequestsResponse);
RUVO_WIRE_DECLARE(667, Response<FacebookClientRequestsResponse>);

} // namespace ruvo
