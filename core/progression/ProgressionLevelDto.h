#pragma once

#include "core/common/messages/SignedDto.h"
#include "core/economy/LineItemAdjustmentDto.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// One level of a progression's level table with its rewards, signed by the server (the signature is
// carried unchanged, never checked).
struct ProgressionLevelDto : SignedDto {
    std::int32_t Level = 0;
    std::int64_t Required = 0;
    std::optional<std::vector<std::shared_ptr<LineItemAdjustmentDto>>> Rewards;
    std::optional<std::string> Signature;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using L = ProgressionLevelDto;
        return Fields(Field(1, &L::Level), Field(2, &L::Required), Field(3, &L::Rewards), Field(4, &L::Signature));
    }
};
RUVO_WIRE_DECLARE(428, ProgressionLevelDto);

} // namespace ruvo
