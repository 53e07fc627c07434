#pragma once

#include "core/common/messages/users/PlayerType.h"
#include "core/competitive/RankedPlayRankModel.h"
#include "core/economy/EquippedVanityItems.h"
#include "core/games/ClientGameState.h"
#include "core/games/DoOverStatusModel.h"
#include "core/games/LastRollDto.h"
#include "core/games/Roll.h"
#include "core/social/PresenceDto.h"
#include "core/social/UserPicture.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// One player inside a head-to-head game record: identity and pictures, score, classic score sheet and
// its version, the dice queue the server issued, the last scored roll, level, type, cosmetics, ranked
// rank, do-over status and presence. Nested records are shared by the conversions that copy them.
struct PlayerDto {
    std::int32_t UserId = 0;
    std::optional<std::string> Name;
    std::optional<std::string> DisplayName;
    std::int32_t Score = 0;
    bool HasHiddenGame = false;
    std::int32_t GameBonusRollCount = 0;
    std::shared_ptr<ClientGameState> State;
    // Returned with the player's next turn.
    std::optional<std::uint64_t> StateVersion;
    std::optional<std::string> PictureUrlSmall;
    std::optional<std::string> PictureUrlMedium;
    std::optional<std::string> PictureUrlLarge;
    // The dice source draws the player's rolls from this queue in order.
    std::optional<std::vector<std::int32_t>> RolledDazu;
    std::shared_ptr<LastRollDto> LastRoll;
    std::int32_t Level = 0;
    ruvo::PlayerType PlayerType = ruvo::PlayerType::Human;
    std::shared_ptr<ruvo::EquippedVanityItems> EquippedVanityItems;
    std::shared_ptr<RankedPlayRankModel> RankedPlayRank;
    std::shared_ptr<DoOverStatusModel> DoOverStatus;
    std::shared_ptr<PresenceDto> Presence;
    std::shared_ptr<ruvo::UserPicture> UserPicture;
    // The rolls of the player's last turn, one list of dice per roll. Memory only: never on the wire.
    std::optional<std::vector<std::vector<Roll>>> Rolls;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = PlayerDto;
        return Fields(Field(1, &R::UserId), Field(2, &R::Name), Field(3, &R::DisplayName), Field(4, &R::Score),
            Field(5, &R::HasHiddenGame), Field(6, &R::GameBonusRollCount), Field(7, &R::State),
            Field(8, &R::StateVersion), Field(9, &R::PictureUrlSmall), Field(10, &R::PictureUrlMedium),
            Field(11, &R::PictureUrlLarge), Field(12, &R::RolledDazu), Field(14, &R::LastRoll), Field(15, &R::Level),
            Field(16, &R::PlayerType), Field(17, &R::EquippedVanityItems), Field(18, &R::RankedPlayRank),
            Field(19, &R::DoOverStatus), Field(20, &R::Presence), Field(21, &R::UserPicture));
    }
};
RUVO_WIRE_DECLARE(736, PlayerDto);

} // namespace ruvo
