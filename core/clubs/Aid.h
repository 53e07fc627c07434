#pragma once

// Aid between Facebook friends: the bodies that send, request and accept aid, and the inbox,
// suggestion, sent-aid and acceptance replies.

#include "core/common/messages/Error.h"
#include "core/common/messages/Request.h"
#include "core/common/messages/Response.h"
#include "core/economy/CommodityCredit.h"
#include "core/economy/EquippedVanityItems.h"
#include "core/social/FacebookClientRequest.h"
#include "core/social/InvitableFriendDto.h"
#include "core/social/PresenceDto.h"
#include "core/social/SuggestedUser.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The body of POST "aid/send" and "aid/request": the Facebook app request just created and the
// Facebook users it went to.
struct AidRequestCreatedRequest : Request {
    std::optional<std::string> RequestId;
    std::optional<std::vector<std::string>> FacebookUserIds;
    std::int32_t ContentVariantId = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &AidRequestCreatedRequest::RequestId),
            Field(2, &AidRequestCreatedRequest::FacebookUserIds),
            Field(3, &AidRequestCreatedRequest::ContentVariantId));
    }
};
RUVO_WIRE_DECLARE(662, AidRequestCreatedRequest);

// The body of POST "aid/accept".
struct AcceptAidRequest : Request {
    std::optional<std::vector<std::string>> RequestIds;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &AcceptAidRequest::RequestIds)); }
};
RUVO_WIRE_DECLARE(651, AcceptAidRequest);

// The outcome of accepting one aid request. A new result holds an empty reward list.
struct AcceptAidResult {
    ErrorPtr Error;
    std::shared_ptr<FacebookClientRequest> Request;
    std::vector<std::shared_ptr<CommodityCredit>> Rewards;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &AcceptAidResult::Error), Field(2, &AcceptAidResult::Request),
            Field(3, &AcceptAidResult::Rewards));
    }
};
RUVO_WIRE_DECLARE(652, AcceptAidResult);
RUVO_WIRE_DECLARE(1321, KeyValuePair<std::string, std::shared_ptr<AcceptAidResult>>);

// One result per accepted request id; a new reply holds an empty table.
struct AcceptAidResults {
    std::map<std::string, std::shared_ptr<AcceptAidResult>> Results;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &AcceptAidResults::Results)); }
};
RUVO_WIRE_DECLARE(653, AcceptAidResults);
RUVO_WIRE_DECLARE(654, Response<AcceptAidResults>);

// One item of the aid inbox: the Facebook request, its kind, the friend and the commodity the aid
// carries. The entries below travel with these fields inline, then their own from 101.
struct BaseAidInboxEntry {
    std::optional<std::string> FacebookRequestId;
    // Always written: a kind other than RequestAid or SendAid fails the write.
    FacebookRequestType Type = FacebookRequestType::RequestAid;
    std::optional<std::string> FriendName;
    std::optional<std::string> FriendImage;
    std::shared_ptr<ruvo::CommodityCredit> CommodityCredit;
    std::shared_ptr<ruvo::EquippedVanityItems> EquippedVanityItems;
    std::shared_ptr<PresenceDto> Presence;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using E = BaseAidInboxEntry;
        return Fields(Field(1, &E::FacebookRequestId), Field(2, &E::Type), Field(3, &E::FriendName),
            Field(4, &E::FriendImage), Field(5, &E::CommodityCredit), Field(6, &E::EquippedVanityItems),
            Field(7, &E::Presence));
    }
};
RUVO_WIRE_DECLARE(655, BaseAidInboxEntry);

// An inbox item whose friend is known by a Facebook user id.
struct AidInboxEntry : BaseAidInboxEntry {
    std::optional<std::string> FriendFacebookUserId;

    static constexpr auto WireFields()
    {
        return wire::Fields(BaseAidInboxEntry::WireFields(), wire::Field(101, &AidInboxEntry::FriendFacebookUserId));
    }
};
RUVO_WIRE_DECLARE(656, AidInboxEntry);

// An inbox item whose friend is addressed by a Facebook invite token.
struct InvitableAidInboxEntry : BaseAidInboxEntry {
    std::optional<std::string> FriendFacebookInviteToken;

    static constexpr auto WireFields()
    {
        return wire::Fields(
            BaseAidInboxEntry::WireFields(), wire::Field(101, &InvitableAidInboxEntry::FriendFacebookInviteToken));
    }
};
RUVO_WIRE_DECLARE(657, InvitableAidInboxEntry);

struct AidInboxResponse {
    std::optional<std::vector<std::shared_ptr<AidInboxEntry>>> AidReceived;
    std::optional<std::vector<std::shared_ptr<AidInboxEntry>>> AidRequested;
    std::optional<std::vector<std::shared_ptr<InvitableAidInboxEntry>>> InvitableAidRequested;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &AidInboxResponse::AidReceived), Field(2, &AidInboxResponse::AidRequested),
            Field(3, &AidInboxResponse::InvitableAidRequested));
    }
};
RUVO_WIRE_DECLARE(658, AidInboxResponse);
RUVO_WIRE_DECLARE(659, Response<AidInboxResponse>);

struct AidSentResponse {
    std::optional<std::vector<std::shared_ptr<AidInboxEntry>>> Sent;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &AidSentResponse::Sent)); }
};
RUVO_WIRE_DECLARE(660, AidSentResponse);
RUVO_WIRE_DECLARE(661, Response<AidSentResponse>);

// The friends to ask for aid and the invitable ones.
struct AidSuggestionsResponse {
    std::optional<std::vector<std::shared_ptr<SuggestedUser>>> Suggestions;
    std::optional<std::vector<std::shared_ptr<InvitableFriendDto>>> InvitableSuggestions;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(
            Field(1, &AidSuggestionsResponse::Suggestions), Field(2, &AidSuggestionsResponse::InvitableSuggestions));
    }
};
RUVO_WIRE_DECLARE(663, AidSuggestionsResponse);
RUVO_WIRE_DECLARE(664, Response<AidSuggestionsResponse>);

} // namespace ruvo
