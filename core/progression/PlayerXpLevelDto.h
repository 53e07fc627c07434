#pragma once

#include "core/common/messages/SignedDto.h"
#include "core/economy/LineItemAdjustmentDto.h"
#include "core/progression/IPlayerXpLevel.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// One level of the level table: the experience it takes and its rewards, signed by the server
// (the signature is carried unchanged, never checked).
struct PlayerXpLevelDto : SignedDto, IPlayerXpLevel {
    PlayerXpLevelDto() = default;
    PlayerXpLevelDto(const PlayerXpLevelDto&) = default;
    PlayerXpLevelDto& operator=(const PlayerXpLevelDto&) = default;
    ~PlayerXpLevelDto() override = default;

    std::int32_t Level = 0;
    std::int64_t RequiredXp = 0;
    std::optional<std::vector<std::shared_ptr<LineItemAdjustmentDto>>> Rewards;
    std::optional<std::string> Signature;

    std::int32_t GetLevel() const override { return Level; }
    std::int64_t GetRequiredXp() const override { return RequiredXp; }

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &PlayerXpLevelDto::Level), Field(2, &PlayerXpLevelDto::RequiredXp),
            Field(3, &PlayerXpLevelDto::Rewards), Field(4, &PlayerXpLevelDto::Signature));
    }
};
RUVO_WIRE_DECLARE(455, PlayerXpLevelDto);

} // namespace ruvo
