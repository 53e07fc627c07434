#pragma once

#include "core/games/BaseEndGameRewardDto.h"
#include "core/social/RivalryDto.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {

// The rivalry outcome of a finished game: the rivalry after the game and the badges it earned (badge key to
// level). The opponent's statistics (field 103) are not carried yet; a reader skips them.
struct RivalryEndGameRewardDto : BaseEndGameRewardDto {
    std::shared_ptr<RivalryDto> Rivalry;
    std::optional<std::map<std::string, std::int32_t>> BadgesEarned;
    std::int32_t Wins = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = RivalryEndGameRewardDto;
        return Fields(BaseEndGameRewardDto::WireFields(), Field(101, &R::Rivalry), Field(102, &R::BadgesEarned),
            Field(104, &R::Wins));
    }
};
RUVO_WIRE_DECLARE(953, RivalryEndGameRewardDto);

} // namespace ruvo
