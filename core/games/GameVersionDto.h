#pragma once

#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// A game the client holds and the version of the summary it holds for it.
struct GameVersionDto {
    std::optional<std::string> GameId;
    std::uint64_t Version = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &GameVersionDto::GameId), Field(2, &GameVersionDto::Version));
    }
};
RUVO_WIRE_KEY(214, GameVersionDto);

} // namespace ruvo
