/*
 * Describes each kind of game-creation body as plain data plus a static field list that maps wire
 * numbers to members. A derived body puts the base's list in front of its own, so the shared start
 * context and flag keep the same numbers in every body. The numbers from 201 are reused with other
 * meanings, so they can be read only together with the type's key. Optional members keep an absent
 * value apart from an empty text, 0 or false.
 */
#pragma once

// The game-creation bodies: the base (the onboarding bot game) and its members for a friend, a
// phantom opponent, a random opponent and ranked play. Each member travels as itself: base fields 1
// and 2, then its own from 201.

#include "core/common/messages/Request.h"
#include "core/common/messages/users/PhantomUserType.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

struct DazuCreateGameRequestBase : Request {
    // The StartContext value of the place where the game was started, as a plain number.
    std::optional<std::int32_t> StartContext;
    bool DoNotLoadMessages = false;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &DazuCreateGameRequestBase::StartContext),
            Field(2, &DazuCreateGameRequestBase::DoNotLoadMessages));
    }
};
RUVO_WIRE_KEY(707, DazuCreateGameRequestBase);

struct DazuCreatePvPGameRequest : DazuCreateGameRequestBase {
    std::optional<std::string> OpponentName;
    std::optional<std::int32_t> OpponentUserId;
    std::optional<std::string> RankedContext;

    // Hides the base's function of the same name rather than overriding it, so the base list must
    // be included here by hand. Without that call the start context and the flag would drop out of
    // this body.
    static constexpr auto WireFields()
    {
        using namespace wire;
        using D = DazuCreatePvPGameRequest;
        return Fields(DazuCreateGameRequestBase::WireFields(), Field(201, &D::OpponentName),
            Field(202, &D::OpponentUserId), Field(203, &D::RankedContext));
    }
};
RUVO_WIRE_KEY(709, DazuCreatePvPGameRequest);

struct DazuCreatePhantomGameRequest : DazuCreateGameRequestBase {
    // The type needs its ruvo:: prefix because the member has the same name and hides it inside
    // the struct. The empty braces give a defined starting value, the enum's zero.
    ruvo::PhantomUserType PhantomUserType {};
    std::optional<std::string> PhantomUserId;
    std::optional<std::string> RankedContext;
    std::optional<std::string> PhantomUserName;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using D = DazuCreatePhantomGameRequest;
        return Fields(DazuCreateGameRequestBase::WireFields(), Field(201, &D::PhantomUserType),
            Field(202, &D::PhantomUserId), Field(203, &D::RankedContext), Field(204, &D::PhantomUserName));
    }
};
RUVO_WIRE_KEY(708, DazuCreatePhantomGameRequest);

struct DazuCreateRandomGameRequest : DazuCreateGameRequestBase {
    std::optional<bool> FembotLust;
    std::optional<bool> IsTutorialGame;
    std::optional<std::string> RankedContext;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using D = DazuCreateRandomGameRequest;
        // Here 201 and 202 are flags, while in the PvP body they are the opponent's name and id.
        // Changing a number in one body does not change the others.
        return Fields(DazuCreateGameRequestBase::WireFields(), Field(201, &D::FembotLust),
            Field(202, &D::IsTutorialGame), Field(203, &D::RankedContext));
    }
};
RUVO_WIRE_KEY(711, DazuCreateRandomGameRequest);

struct DazuCreateRankedGameRequest : DazuCreateGameRequestBase {
    // A constant of the type, not a field: it is missing from WireFields, so this body does not
    // carry it.
    static constexpr const char* RankedPlayRankContext = "RankedPlayRankContext";

    std::optional<std::string> ExpectedEntryCommodityKey;
    std::optional<std::int32_t> ExpectedEntryCost;
    std::optional<std::string> SeasonKey;
    std::optional<bool> FembotLust;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using D = DazuCreateRankedGameRequest;
        // 203 is the season key here, though it is RankedContext in the PvP, phantom and random
        // bodies.
        return Fields(DazuCreateGameRequestBase::WireFields(), Field(201, &D::ExpectedEntryCommodityKey),
            Field(202, &D::ExpectedEntryCost), Field(203, &D::SeasonKey), Field(204, &D::FembotLust));
    }
};
RUVO_WIRE_KEY(712, DazuCreateRankedGameRequest);

} // namespace ruvo
