#pragma once

#include "core/common/messages/Response.h"
#include "core/economy/InventoryTransactionResponse.h"
#include "core/progression/DailyLoginBonusConfiguration.h"
#include "core/progression/DailyLoginBonusPlayerStateReward.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The outcome of a daily login bonus claim. Strict: 0 to 4.
enum class ClaimResponse : std::int32_t {
    NoChange = 0,
    Claimed = 1,
    PayToContinueChallenge = 2,
    ResetAndClaimed = 3,
    ResetToFirstEntryAndClaimed = 4,
};
constexpr auto RuvoWireEnum(ClaimResponse)
{
    using enum ClaimResponse;
    return wire::MakeEnumTable<ClaimResponse>(wire::EnumMode::Strict,
        {{NoChange, "NoChange"}, {Claimed, "Claimed"}, {PayToContinueChallenge, "PayToContinueChallenge"},
            {ResetAndClaimed, "ResetAndClaimed"}, {ResetToFirstEntryAndClaimed, "ResetToFirstEntryAndClaimed"}});
}
RUVO_WIRE_DECLARE(1305, ClaimResponse);

// The player's daily login bonus state and the outcome of a claim. No route carries it yet.
struct DailyLoginBonusPlayerStateResponse {
    std::shared_ptr<DailyLoginBonusPlayerStateConfiguration> Config;
    std::optional<std::string> ContentId;
    std::optional<std::string> Visuals;
    // The days of the sequence, in order.
    std::optional<std::vector<std::shared_ptr<DailyLoginBonusPlayerStateReward>>> Rewards;
    ruvo::ClaimResponse ClaimResponse = ruvo::ClaimResponse::NoChange;
    // The index of the claimed day in Rewards.
    std::int32_t ClaimedIndex = 0;
    std::shared_ptr<ruvo::InventoryTransactionResponse> InventoryTransactionResponse;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using S = DailyLoginBonusPlayerStateResponse;
        return Fields(Field(1, &S::Config), Field(2, &S::ContentId), Field(3, &S::Visuals), Field(4, &S::Rewards),
            Field(5, &S::ClaimResponse), Field(6, &S::ClaimedIndex), Field(7, &S::InventoryTransactionResponse));
    }
};
RUVO_WIRE_DECLARE(497, DailyLoginBonusPlayerStateResponse);
RUVO_WIRE_DECLARE(498, Response<DailyLoginBonusPlayerStateResponse>);

} // namespace ruvo
