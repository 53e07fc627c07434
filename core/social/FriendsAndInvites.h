#pragma once

// The bodies and replies of the favourites, invite, friend-suggestion and user-search routes.
// Replies are carried empty until the social messages complete them.

#include "core/common/messages/Request.h"
#include "core/common/messages/Response.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The ids of the player's favourite friends (completed later).
struct FavoritesIdListResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(698, FavoritesIdListResponse);
RUVO_WIRE_DECLARE(699, Response<FavoritesIdListResponse>);

// A page of the player's favourite friends (completed later).
struct FavoritesResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(700, FavoritesResponse);
RUVO_WIRE_DECLARE(701, Response<FavoritesResponse>);

// The player's invite progress and its rewards (completed later).
struct SocialInviteProgressResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(1036, SocialInviteProgressResponse);
RUVO_WIRE_DECLARE(1037, Response<SocialInviteProgressResponse>);

// An invite link (the game's record of that name) (completed later).
struct SocialInviteResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(1039, SocialInviteResponse);
RUVO_WIRE_DECLARE(1040, Response<SocialInviteResponse>);

// The limited-time invite reward (the game's record of that name) (completed later).
struct SocialInvitesLimitedTimeRewardResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(1041, SocialInvitesLimitedTimeRewardResponse);
RUVO_WIRE_DECLARE(1042, Response<SocialInvitesLimitedTimeRewardResponse>);

// Suggested friends (completed later).
struct SuggestedPallosResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(1086, SuggestedPallosResponse);
RUVO_WIRE_DECLARE(1087, Response<SuggestedPallosResponse>);

// A page of the global user search (completed later).
struct SearchUsersResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(1084, SearchUsersResponse);
RUVO_WIRE_DECLARE(1085, Response<SearchUsersResponse>);

// The players suggested for a gifting game (completed later).
struct SuggestedGiftingGameUsersResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(991, SuggestedGiftingGameUsersResponse);
RUVO_WIRE_DECLARE(992, Response<SuggestedGiftingGameUsersResponse>);

// The app through which the player shares an invite link (the game's own enumeration).
enum class SocialInviteApp : std::int32_t { Unknown = 0, Facebook = 1, WhatsApp = 2, Sms = 3 };

constexpr auto RuvoWireEnum(SocialInviteApp)
{
    using enum SocialInviteApp;
    return wire::MakeEnumTable<SocialInviteApp>(
        wire::EnumMode::Strict, {{Unknown, "Unknown"}, {Facebook, "Facebook"}, {WhatsApp, "WhatsApp"}, {Sms, "Sms"}});
}
RUVO_WIRE_DECLARE(1034, SocialInviteApp);

// The request for an invite link: the app it is shared through and where in the client the invite
// started. The game's record of that name (the app as an enumeration, not as text).
struct SocialInviteLinkRequest : Request {
    SocialInviteApp SocialApp = SocialInviteApp::Unknown;
    std::optional<std::string> InteractionContext;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(
            Field(1, &SocialInviteLinkRequest::SocialApp), Field(2, &SocialInviteLinkRequest::InteractionContext));
    }
};
RUVO_WIRE_DECLARE(1035, SocialInviteLinkRequest);

} // namespace ruvo
