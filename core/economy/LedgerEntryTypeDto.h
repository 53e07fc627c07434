#pragma once

#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {

class LedgerEntryType;

// The type of a ledger entry in the three vocabularies the server knows, with an optional finer
// sub-type of the same form. Everything is absent on construction.
struct LedgerEntryTypeDto {
    std::optional<std::string> InternalValue;
    std::optional<std::string> TessarinTransactionType;
    std::optional<std::int32_t> LegacyValue;
    std::shared_ptr<LedgerEntryTypeDto> TessarinTransactionSubType;

    // The form of a catalogue entry (or one read from the wire) inside a credit request: the three
    // values copied and the sub-type chain converted level by level; none gives none. A chain that
    // leads back to itself (or nests deeper than the wire allows) is refused with
    // std::invalid_argument rather than followed without end.
    static std::shared_ptr<LedgerEntryTypeDto> From(const LedgerEntryType* entry);

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &LedgerEntryTypeDto::InternalValue),
            Field(2, &LedgerEntryTypeDto::TessarinTransactionType), Field(3, &LedgerEntryTypeDto::LegacyValue),
            Field(4, &LedgerEntryTypeDto::TessarinTransactionSubType));
    }
};
RUVO_WIRE_DECLARE(164, LedgerEntryTypeDto);

} // namespace ruvo
