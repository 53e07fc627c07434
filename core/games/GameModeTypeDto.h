#pragma once

#include "core/wire/Record.h"

#include <optional>
#include <string>

namespace ruvo {

// The description of a game mode: its id, name, icon, first-time video and header art.
struct GameModeTypeDto {
    std::optional<std::string> GameModeTypeId;
    std::optional<std::string> Name;
    std::optional<std::string> IconUrl;
    // Empty or unset when the mode has no introduction video.
    std::optional<std::string> FtueVideoUrl;
    std::optional<std::string> HeaderArtUrl;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = GameModeTypeDto;
        return Fields(Field(1, &R::GameModeTypeId), Field(2, &R::Name), Field(3, &R::IconUrl),
            Field(4, &R::FtueVideoUrl), Field(5, &R::HeaderArtUrl));
    }
};
RUVO_WIRE_DECLARE(702, GameModeTypeDto);

} // namespace ruvo
