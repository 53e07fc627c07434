#pragma once

#include "core/common/messages/Request.h"
#include "core/common/messages/users/PhantomUserType.h"
#include "core/games/StartContext.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// The union of every game-creation request with the requesting user. The client never sends it, but
// each creation request converts to it. Always valid.
struct DazuGameCreateRequest : Request {
    bool IsRandom = false;
    std::int32_t UserId = 0;
    bool AllowDuplicate = true;
    std::optional<std::string> OpponentName;
    // Also the receiver of a gifting game.
    std::optional<std::int32_t> OpponentUserId;
    std::optional<bool> FembotLust;
    std::optional<bool> IsTutorialGame;
    // A StartContext number, unchecked.
    std::optional<std::int32_t> StartContext;
    std::optional<std::string> TournamentId;
    std::optional<std::string> ExpectedEntryCommodityKey;
    std::optional<std::int32_t> ExpectedEntryCost;
    std::optional<std::int32_t> SitAndGoTierId;
    bool DoNotLoadMessages = false;
    std::optional<std::string> RankedContext;
    ruvo::PhantomUserType PhantomUserType {};
    std::optional<std::string> PhantomUserId;
    std::optional<std::string> GiftCommodityKey;
    std::optional<std::string> TreeClimbKey;
    // Memory only: never on the wire.
    std::optional<std::string> PhantomUserName;
    bool IsBackground = false;
    bool IncentivizedVideoOverrideCost = false;

    // Absent when the field is absent, else the number as a start context.
    std::optional<ruvo::StartContext> GetStartContext() const;
    // IsRandom, or a start context of Random.
    bool IsRandomGameRequest() const;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = DazuGameCreateRequest;
        return Fields(Field(1, &R::IsRandom), Field(2, &R::UserId), Field(3, &R::AllowDuplicate),
            Field(4, &R::OpponentName), Field(5, &R::OpponentUserId), Field(6, &R::FembotLust),
            Field(7, &R::IsTutorialGame), Field(8, &R::StartContext), Field(9, &R::TournamentId),
            Field(10, &R::ExpectedEntryCommodityKey), Field(11, &R::ExpectedEntryCost), Field(12, &R::SitAndGoTierId),
            Field(13, &R::DoNotLoadMessages), Field(14, &R::RankedContext), Field(15, &R::PhantomUserType),
            Field(16, &R::PhantomUserId), Field(17, &R::GiftCommodityKey), Field(18, &R::TreeClimbKey));
    }
};
RUVO_WIRE_DECLARE(715, DazuGameCreateRequest);

// The base of the requests that ask for a new head-to-head game: where in the client the request
// started (a StartContext number, unchecked) and a flag the client never sets. Alone it is the body of
// the onboarding bot game. Each member travels as itself, never as the base.
struct DazuCreateGameRequestBase : Request {
    std::optional<std::int32_t> StartContext;
    bool DoNotLoadMessages = false;

    // The flat record for the requesting user: AllowDuplicate true, the start context (with its
    // presence) and the flag; a member then adds its own fields.
    virtual DazuGameCreateRequest ToDazuGameCreateRequest(std::int32_t userId) const;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &DazuCreateGameRequestBase::StartContext),
            Field(2, &DazuCreateGameRequestBase::DoNotLoadMessages));
    }
};
RUVO_WIRE_DECLARE(707, DazuCreateGameRequestBase);

// A game against a named or numbered opponent ("games/pvp"; the match of the day with both).
struct DazuCreatePvPGameRequest : DazuCreateGameRequestBase {
    std::optional<std::string> OpponentName;
    std::optional<std::int32_t> OpponentUserId;
    std::optional<std::string> RankedContext;

    // Valid with a name that is not blank after trimming, or else with an opponent id.
    ValidationResult IsValid() const override;
    DazuGameCreateRequest ToDazuGameCreateRequest(std::int32_t userId) const override;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = DazuCreatePvPGameRequest;
        return Fields(DazuCreateGameRequestBase::WireFields(), Field(201, &R::OpponentName),
            Field(202, &R::OpponentUserId), Field(203, &R::RankedContext));
    }
};
RUVO_WIRE_DECLARE(709, DazuCreatePvPGameRequest);

// A game against a phantom opponent who is not yet a player.
struct DazuCreatePhantomGameRequest : DazuCreateGameRequestBase {
    ruvo::PhantomUserType PhantomUserType {};
    std::optional<std::string> PhantomUserId;
    std::optional<std::string> RankedContext;
    std::optional<std::string> PhantomUserName;

    // An id is required, and only Facebook phantoms are supported; both errors can be reported.
    ValidationResult IsValid() const override;
    DazuGameCreateRequest ToDazuGameCreateRequest(std::int32_t userId) const override;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = DazuCreatePhantomGameRequest;
        return Fields(DazuCreateGameRequestBase::WireFields(), Field(201, &R::PhantomUserType),
            Field(202, &R::PhantomUserId), Field(203, &R::RankedContext), Field(204, &R::PhantomUserName));
    }
};
RUVO_WIRE_DECLARE(708, DazuCreatePhantomGameRequest);

// A game against a random opponent, a bot (FembotLust) or the tutorial; flags set only when asked for.
struct DazuCreateRandomGameRequest : DazuCreateGameRequestBase {
    std::optional<bool> FembotLust;
    std::optional<bool> IsTutorialGame;
    std::optional<std::string> RankedContext;

    DazuGameCreateRequest ToDazuGameCreateRequest(std::int32_t userId) const override;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = DazuCreateRandomGameRequest;
        return Fields(DazuCreateGameRequestBase::WireFields(), Field(201, &R::FembotLust),
            Field(202, &R::IsTutorialGame), Field(203, &R::RankedContext));
    }
};
RUVO_WIRE_DECLARE(711, DazuCreateRandomGameRequest);

// A ranked-play game with the entry cost the client showed the player.
struct DazuCreateRankedGameRequest : DazuCreateGameRequestBase {
    static constexpr const char* RankedPlayRankContext = "RankedPlayRankContext";

    std::optional<std::string> ExpectedEntryCommodityKey;
    std::optional<std::int32_t> ExpectedEntryCost;
    // Has no place in the flat record.
    std::optional<std::string> SeasonKey;
    std::optional<bool> FembotLust;

    DazuGameCreateRequest ToDazuGameCreateRequest(std::int32_t userId) const override;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = DazuCreateRankedGameRequest;
        return Fields(DazuCreateGameRequestBase::WireFields(), Field(201, &R::ExpectedEntryCommodityKey),
            Field(202, &R::ExpectedEntryCost), Field(203, &R::SeasonKey), Field(204, &R::FembotLust));
    }
};
RUVO_WIRE_DECLARE(712, DazuCreateRankedGameRequest);

// A gifting game: the receiver and the commodity given.
struct DazuCreateGiftingGameRequest : DazuCreateGameRequestBase {
    std::optional<std::int32_t> OpponentUserId;
    std::optional<std::string> CommodityKey;

    ValidationResult IsValid() const override;
    DazuGameCreateRequest ToDazuGameCreateRequest(std::int32_t userId) const override;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(DazuCreateGameRequestBase::WireFields(),
            Field(201, &DazuCreateGiftingGameRequest::OpponentUserId),
            Field(202, &DazuCreateGiftingGameRequest::CommodityKey));
    }
};
RUVO_WIRE_DECLARE(778, DazuCreateGiftingGameRequest);

} // namespace ruvo
