#pragma once

// The bodies and replies of the two pick-a-box ladder events, daily gifting and gift grab.
// Replies are carried empty until the live-event messages complete them.

#include "core/common/messages/Request.h"
#include "core/common/messages/Response.h"
#include "core/wire/Guid.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The daily gifting event's configuration (completed later).
struct DailyGiftingConfigResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(1013, DailyGiftingConfigResponse);
RUVO_WIRE_DECLARE(1014, Response<DailyGiftingConfigResponse>);

// The daily gifting game after a turn (completed later).
struct DailyGiftingTurnResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(1021, DailyGiftingTurnResponse);
RUVO_WIRE_DECLARE(1022, Response<DailyGiftingTurnResponse>);

// The gift grab tiers (completed later).
struct GiftGrabTierListResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(1110, GiftGrabTierListResponse);
RUVO_WIRE_DECLARE(1111, Response<GiftGrabTierListResponse>);

// One gift grab game (completed later).
struct GiftGrabGameInstanceResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(1098, GiftGrabGameInstanceResponse);
RUVO_WIRE_DECLARE(1099, Response<GiftGrabGameInstanceResponse>);

// A gift grab game just opened (completed later).
struct GiftGrabGameResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(1101, GiftGrabGameResponse);
RUVO_WIRE_DECLARE(1102, Response<GiftGrabGameResponse>);

// The gift grab game after a turn (completed later).
struct GiftGrabTurnResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(1115, GiftGrabTurnResponse);
RUVO_WIRE_DECLARE(1116, Response<GiftGrabTurnResponse>);

// The kind of move of a gift grab turn: the same numbers as a daily gifting turn.
enum class GiftGrabTurnType : std::int32_t {
    Unknown = 0,
    Claim = 1,
    ExitEarly = 2,
    PlayOn = 3,
    Bust = 4,
    Finish = 5,
    PlayOnFinish = 6,
    Lock = 7,
};

constexpr auto RuvoWireEnum(GiftGrabTurnType)
{
    using enum GiftGrabTurnType;
    return wire::MakeEnumTable<GiftGrabTurnType>(wire::EnumMode::Strict,
        {{Unknown, "Unknown"}, {Claim, "Claim"}, {ExitEarly, "ExitEarly"}, {PlayOn, "PlayOn"}, {Bust, "Bust"},
            {Finish, "Finish"}, {PlayOnFinish, "PlayOnFinish"}, {Lock, "Lock"}});
}
RUVO_WIRE_DECLARE(1117, GiftGrabTurnType);

// One gift grab turn: the stage it acts on, the move, the payment of a play-on and the message
// version the client predicts for the game after it.
struct GiftGrabTurnRequest : Request {
    std::int32_t Stage = 0;
    GiftGrabTurnType Type = GiftGrabTurnType::Unknown;
    std::optional<std::int32_t> Payment;
    std::optional<std::int32_t> PredictedVersion;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = GiftGrabTurnRequest;
        return Fields(Field(1, &R::Stage), Field(2, &R::Type), Field(3, &R::Payment), Field(4, &R::PredictedVersion));
    }
};
RUVO_WIRE_DECLARE(1114, GiftGrabTurnRequest);

// Opens a gift grab game of a tier with the configuration the client holds.
struct GiftGrabGameRequest : Request {
    std::optional<std::string> TierId;
    Guid ConfigurationId;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &GiftGrabGameRequest::TierId), Field(2, &GiftGrabGameRequest::ConfigurationId));
    }
};
RUVO_WIRE_DECLARE(1100, GiftGrabGameRequest);

} // namespace ruvo
