#pragma once

#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// The game mode played in every game of a timed tournament.
struct TournamentXGameModeDto {
    // Carried; the client does not use it.
    std::optional<std::string> GameModeId;
    // The key of the game-mode type.
    std::optional<std::string> GameModeType;
    // Also the tournament's display name.
    std::optional<std::string> Name;
    std::optional<std::string> Description;
    std::optional<std::string> IconUrl;
    std::optional<std::string> GameModeTypeFtueVideoUrl;
    std::optional<std::string> HeaderArtUrl;
    // In a solo tournament, the score a game must exceed to count as won.
    std::int32_t GameModeSoloWinConditionScore = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = TournamentXGameModeDto;
        return Fields(Field(1, &R::GameModeId), Field(2, &R::GameModeType), Field(3, &R::Name),
            Field(4, &R::Description), Field(5, &R::IconUrl), Field(6, &R::GameModeTypeFtueVideoUrl),
            Field(7, &R::HeaderArtUrl), Field(8, &R::GameModeSoloWinConditionScore));
    }
};
RUVO_WIRE_DECLARE(897, TournamentXGameModeDto);

} // namespace ruvo
