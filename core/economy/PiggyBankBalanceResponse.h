#pragma once

#include "core/common/messages/Response.h"
#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// The piggy bank's balance alone, for a cheap refresh; always written, 0 included.
struct PiggyBankBalanceResponse {
    std::int32_t CurrentBalance = 0;

    static constexpr auto WireFields()
    {
        return wire::Fields(wire::Field(1, &PiggyBankBalanceResponse::CurrentBalance));
    }
};
RUVO_WIRE_DECLARE(1026, PiggyBankBalanceResponse);
RUVO_WIRE_DECLARE(1027, Response<PiggyBankBalanceResponse>);

} // namespace ruvo
