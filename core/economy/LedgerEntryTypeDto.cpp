#include "core/economy/LedgerEntryTypeDto.h"

#include "core/economy/LedgerEntryType.h"

#include <stdexcept>

namespace ruvo {

std::shared_ptr<LedgerEntryTypeDto> LedgerEntryTypeDto::From(const LedgerEntryType* entry)
{
    std::shared_ptr<LedgerEntryTypeDto> first;
    std::shared_ptr<LedgerEntryTypeDto>* next = &first;
    // A chain deeper than the wire can carry could not be sent anyway, and a cycle is always that
    // deep: stopping there keeps a chain that leads back to itself from converting without end.
    for (int level = 0; entry; ++level, entry = entry->TessarinTransactionSubType.get()) {
        if (level >= wire::MaxNestingDepth)
            throw std::invalid_argument(
                "The sub-type chain of a ledger entry type leads back to itself or nests deeper than the wire allows");
        auto dto = std::make_shared<LedgerEntryTypeDto>();
        dto->InternalValue = entry->InternalValue;
        dto->TessarinTransactionType = entry->TessarinTransactionType;
        dto->LegacyValue = entry->LegacyValue;
        *next = dto;
        next = &dto->TessarinTransactionSubType;
    }
    return first;
}

RUVO_WIRE_DEFINE(164, LedgerEntryTypeDto);

} // namespace ruvo
