#pragma once

#include "core/games/GameLayoutDto.h"
#include "core/games/GameModeTypeDto.h"
#include "core/games/GameObjectiveDto.h"
#include "core/games/GamePlayerBaseDto.h"
#include "core/games/GamePlayerDto.h"
#include "core/games/GameType.h"
#include "core/games/PvEGameStatus.h"
#include "core/wire/DateTime.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {

// One game of the event modes as the server sends it: the board, the device player's full state, the
// opponent's visible state (none in a solo game), the dates, the solo target, the game type, the
// objective and the mode. Only the reader creates it; each reply brings a new one. Status and GameType
// are checked on the wire.
struct GameDtoV2 {
    std::optional<std::string> GameId;
    PvEGameStatus Status = PvEGameStatus::NotStarted;
    std::shared_ptr<GameLayoutDto> GameLayout;
    std::shared_ptr<GamePlayerDto> Player;
    std::shared_ptr<GamePlayerBaseDto> Opponent;
    std::optional<DateTime> LastMoveDate;
    std::optional<DateTime> GameOverDate;
    std::optional<std::int32_t> SoloWinConditionScore;
    DateTime CreatedDate;
    bool IsNewGame = false;
    ruvo::GameType GameType = ruvo::GameType::None;
    std::shared_ptr<GameObjectiveDto> Objective;
    std::shared_ptr<GameModeTypeDto> GameModeType;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = GameDtoV2;
        return Fields(Field(1, &R::GameId), Field(2, &R::Status), Field(3, &R::GameLayout), Field(4, &R::Player),
            Field(5, &R::Opponent), Field(6, &R::LastMoveDate), Field(7, &R::GameOverDate),
            Field(8, &R::SoloWinConditionScore), Field(9, &R::CreatedDate), Field(10, &R::IsNewGame),
            Field(11, &R::GameType), Field(12, &R::Objective), Field(13, &R::GameModeType));
    }
};
RUVO_WIRE_DECLARE(752, GameDtoV2);
RUVO_WIRE_DECLARE(1330, KeyValuePair<std::string, std::shared_ptr<GameDtoV2>>);

} // namespace ruvo
