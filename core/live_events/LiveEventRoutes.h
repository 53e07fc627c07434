#pragma once

// The bodies and replies of the weekly challenge, tree climb, prize calendar and maze routes.
// Replies are carried empty until the live-event messages complete them (the prize calendar's is complete).

#include "core/common/messages/Request.h"
#include "core/common/messages/Response.h"
#include "core/economy/LineItemAdjustmentDto.h"
#include "core/wire/DateTime.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The player's weekly challenges (completed later).
struct RecurringChallengesResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(401, RecurringChallengesResponse);
RUVO_WIRE_DECLARE(402, Response<RecurringChallengesResponse>);

// One weekly challenge (completed later).
struct RecurringChallengeResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(398, RecurringChallengeResponse);
RUVO_WIRE_DECLARE(399, Response<RecurringChallengeResponse>);

// The friends' standing in one weekly challenge (completed later).
struct RecurringChallengePallosResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(391, RecurringChallengePallosResponse);
RUVO_WIRE_DECLARE(392, Response<RecurringChallengePallosResponse>);

// A tree climb with the player's progress (completed later).
struct TreeClimbResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(928, TreeClimbResponse);
RUVO_WIRE_DECLARE(929, Response<TreeClimbResponse>);

// The acknowledged score of a tree climb (completed later).
struct TreeClimbAcknowledgeResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(923, TreeClimbAcknowledgeResponse);
RUVO_WIRE_DECLARE(924, Response<TreeClimbAcknowledgeResponse>);

// A claimed tree-climb reward (the game's own record of that name) (completed later).
struct TreeClimbRewardResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(930, TreeClimbRewardResponse);
RUVO_WIRE_DECLARE(931, Response<TreeClimbRewardResponse>);

// Where the player stands on the current day of a prize calendar. The values travel in the reply.
enum class PrizeCalendarDayStatus : std::int32_t {
    Unknown = 0,
    NoPrize = 1,
    PrizeToClaim = 2,
    PrizeAlreadyClaimed = 3,
};

constexpr auto RuvoWireEnum(PrizeCalendarDayStatus)
{
    using enum PrizeCalendarDayStatus;
    return wire::MakeEnumTable<PrizeCalendarDayStatus>(wire::EnumMode::Strict,
        {{Unknown, "Unknown"}, {NoPrize, "NoPrize"}, {PrizeToClaim, "PrizeToClaim"},
            {PrizeAlreadyClaimed, "PrizeAlreadyClaimed"}});
}
RUVO_WIRE_DECLARE(1093, PrizeCalendarDayStatus);

// One numbered day of a prize calendar: its prize, and the picture (with the link behind it) of the day's popup.
// The picture's field keeps the server's spelling.
struct PrizeCalendarDayDto {
    std::int32_t DayNumber = 0;
    std::shared_ptr<LineItemAdjustmentDto> Reward;
    std::optional<std::string> InterstitialDeeplink;
    std::optional<std::string> InterstialImageUrl;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using D = PrizeCalendarDayDto;
        return Fields(Field(1, &D::DayNumber), Field(2, &D::Reward), Field(3, &D::InterstitialDeeplink),
            Field(4, &D::InterstialImageUrl));
    }
};
RUVO_WIRE_DECLARE(1092, PrizeCalendarDayDto);

// The daily prize calendar after a claim: the player's day (1 for the first entry of the list) and its status, the
// calendar's days and id, and whether the current day holds the calendar's last prize.
struct PrizeCalendarResponse {
    std::optional<std::int32_t> PlayerDayNumber;
    PrizeCalendarDayStatus PlayerDayStatus = PrizeCalendarDayStatus::Unknown;
    std::optional<std::vector<std::shared_ptr<PrizeCalendarDayDto>>> CalendarDays;
    std::optional<std::string> CalendarId;
    bool IsLastClaim = false;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = PrizeCalendarResponse;
        return Fields(Field(1, &R::PlayerDayNumber), Field(2, &R::PlayerDayStatus), Field(3, &R::CalendarDays),
            Field(4, &R::CalendarId), Field(5, &R::IsLastClaim));
    }
};
RUVO_WIRE_DECLARE(1095, PrizeCalendarResponse);
RUVO_WIRE_DECLARE(1096, Response<PrizeCalendarResponse>);

// The maze events on offer (completed later).
struct MazeEventDetailsResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(972, MazeEventDetailsResponse);
RUVO_WIRE_DECLARE(973, Response<MazeEventDetailsResponse>);

// One maze event with the player's map (completed later).
struct MazeEventResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(975, MazeEventResponse);
RUVO_WIRE_DECLARE(976, Response<MazeEventResponse>);

// The maze coins acknowledged (completed later).
struct MazeAcknowledgeResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(966, MazeAcknowledgeResponse);
RUVO_WIRE_DECLARE(967, Response<MazeAcknowledgeResponse>);

// Explores one maze cell: its column and row.
struct ExploreMazeRequest : Request {
    std::int32_t CellPosX = 0;
    std::int32_t CellPosY = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &ExploreMazeRequest::CellPosX), Field(2, &ExploreMazeRequest::CellPosY));
    }
};
RUVO_WIRE_DECLARE(965, ExploreMazeRequest);

// Takes one maze reward by its id.
struct PurchaseMazeRewardRequest : Request {
    std::optional<std::string> RewardId;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &PurchaseMazeRewardRequest::RewardId)); }
};
RUVO_WIRE_DECLARE(977, PurchaseMazeRewardRequest);

// A debug claim of a prize calendar as of a date (UTC).
struct PrizeCalendarDebugClaimRequest : Request {
    std::optional<std::string> CalendarId;
    std::optional<DateTime> ClaimDateTimeUtc;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &PrizeCalendarDebugClaimRequest::CalendarId),
            Field(2, &PrizeCalendarDebugClaimRequest::ClaimDateTimeUtc));
    }
};
RUVO_WIRE_DECLARE(1094, PrizeCalendarDebugClaimRequest);

} // namespace ruvo
