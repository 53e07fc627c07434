#pragma once

#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// The settings of one piggy bank instance as the server chose them. The piggy bank is live from
// StartDate (inclusive) to EndDate (exclusive) on the server clock, fills by SpendFillRatio bonus
// rolls per bonus roll spent up to MaxQuantity, and may be bought from MinPurchaseBalance on.
// FullTimerSeconds is stored and read nowhere. Everything but the id is always written; a new
// record has the minimum dates and zeros. Only nested in PiggyBankResponse.
struct PiggyBankConfigDto {
    std::optional<std::string> PiggyBankId;
    DateTime StartDate;
    DateTime EndDate;
    std::int32_t MaxQuantity = 0;
    std::int32_t FullTimerSeconds = 0;
    Decimal SpendFillRatio;
    std::int32_t MinPurchaseBalance = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using P = PiggyBankConfigDto;
        return Fields(Field(1, &P::PiggyBankId), Field(2, &P::StartDate), Field(3, &P::EndDate),
            Field(4, &P::MaxQuantity), Field(5, &P::FullTimerSeconds), Field(6, &P::SpendFillRatio),
            Field(7, &P::MinPurchaseBalance));
    }
};
RUVO_WIRE_DECLARE(1028, PiggyBankConfigDto);

} // namespace ruvo
