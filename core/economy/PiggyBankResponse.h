#pragma once

#include "core/common/messages/Response.h"
#include "core/economy/PiggyBankConfigDto.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace ruvo {

// The player's whole piggy bank state: the current piggy bank's settings (none when the player has
// none) and the bonus rolls in it. The balance is tri-state: absent, or present with a value (0
// included), and writes back exactly as read.
struct PiggyBankResponse {
    std::shared_ptr<PiggyBankConfigDto> PiggyBankConfig;
    std::optional<std::int32_t> CurrentBalance;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &PiggyBankResponse::PiggyBankConfig), Field(2, &PiggyBankResponse::CurrentBalance));
    }
};
RUVO_WIRE_DECLARE(1029, PiggyBankResponse);
RUVO_WIRE_DECLARE(1030, Response<PiggyBankResponse>);

} // namespace ruvo
