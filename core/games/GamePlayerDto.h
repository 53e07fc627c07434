#pragma once

#include "core/economy/InventoryAdjustmentDto.h"
#include "core/games/GameObjectiveStatusDto.h"
#include "core/games/GamePlayerBaseDto.h"
#include "core/games/HarvestStatusDto.h"
#include "core/games/SolitaireDrawStatusDto.h"
#include "core/games/StarsStatusDto.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ruvo {

// The device player of a game-mode game: the opponent's view plus the dice queue, the bonus rolls,
// the end-of-game rewards and the board statuses.
struct GamePlayerDto : GamePlayerBaseDto {
    // Rolls take their dice from this queue.
    std::optional<std::vector<std::int32_t>> RolledDazu;
    std::int32_t FreeBonusRollCount = 0;
    // Carried, not read by the client.
    std::int32_t BonusRollsUsed = 0;
    std::int32_t BonusRollsSpent = 0;
    std::shared_ptr<InventoryAdjustmentDto> EndGameRewards;
    // The client reports the dice-queue positions each roll shows and replaces.
    bool TrackIndicesEnabled = false;
    std::shared_ptr<SolitaireDrawStatusDto> SolitaireDrawStatus;
    std::shared_ptr<StarsStatusDto> StarsStatus;
    std::shared_ptr<HarvestStatusDto> HarvestStatus;
    std::shared_ptr<GameObjectiveStatusDto> GameObjectiveStatus;
    // Carried, not read by the client.
    std::shared_ptr<InventoryAdjustmentDto> EndGameInventoryAdjustments;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = GamePlayerDto;
        return Fields(GamePlayerBaseDto::WireFields(), Field(101, &R::RolledDazu), Field(102, &R::FreeBonusRollCount),
            Field(103, &R::BonusRollsUsed), Field(104, &R::BonusRollsSpent), Field(105, &R::EndGameRewards),
            Field(106, &R::TrackIndicesEnabled), Field(107, &R::SolitaireDrawStatus), Field(108, &R::StarsStatus),
            Field(109, &R::HarvestStatus), Field(110, &R::GameObjectiveStatus),
            Field(111, &R::EndGameInventoryAdjustments));
    }
};
RUVO_WIRE_DECLARE(757, GamePlayerDto);

} // namespace ruvo
