#pragma once

#include "core/economy/EquippedVanityItems.h"
#include "core/games/ClientGameStateDto.h"
#include "core/games/DoOverStatusModel.h"
#include "core/games/PlayedGameTurnDto.h"
#include "core/social/UserPicture.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// A player of a game-mode game as the opponent sees it. Only the reader creates it. The device
// player's record derives from it; the writer of this record refuses such an object, so the
// opponent's place can only hold a plain one (that is why the type is polymorphic).
struct GamePlayerBaseDto {
    GamePlayerBaseDto() = default;
    GamePlayerBaseDto(const GamePlayerBaseDto&) = default;
    GamePlayerBaseDto(GamePlayerBaseDto&&) = default;
    GamePlayerBaseDto& operator=(const GamePlayerBaseDto&) = default;
    GamePlayerBaseDto& operator=(GamePlayerBaseDto&&) = default;
    virtual ~GamePlayerBaseDto() = default;

    std::int32_t UserId = 0;
    std::optional<std::string> DisplayName;
    std::int32_t Score = 0;
    std::shared_ptr<ClientGameStateDto> State;
    std::int32_t StateVersion = 0;
    std::shared_ptr<common::GameTurnDto> LastRoll;
    std::int32_t StarLevel = 0;
    std::shared_ptr<ruvo::UserPicture> UserPicture;
    std::shared_ptr<ruvo::EquippedVanityItems> EquippedVanityItems;
    std::shared_ptr<DoOverStatusModel> DoOverStatus;
    // Every turn played, in order; a turn's position is the turn in which its cell was scored.
    std::optional<std::vector<common::GameTurnDto>> TurnsPlayed;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = GamePlayerBaseDto;
        return Fields(Field(1, &R::UserId), Field(2, &R::DisplayName), Field(3, &R::Score), Field(4, &R::State),
            Field(5, &R::StateVersion), Field(6, &R::LastRoll), Field(7, &R::StarLevel), Field(8, &R::UserPicture),
            Field(9, &R::EquippedVanityItems), Field(10, &R::DoOverStatus), Field(11, &R::TurnsPlayed));
    }
};
RUVO_WIRE_DECLARE(756, GamePlayerBaseDto);

} // namespace ruvo
