#pragma once

// The game's own ledger entry types: a catalogue beside the library's, none with a legacy value.
// A few of them are plain LedgerEntryType instances rather than this class (their row in
// LedgerEntryTypeCatalogue.h says Plain); on the wire both are the same three fields and a sub-type.

#include "core/economy/LedgerEntryType.h"

#include <span>

namespace ruvo {

class DazuLedgerEntryType : public LedgerEntryType {
public:
    DazuLedgerEntryType(std::optional<std::string> internalValue, std::optional<std::string> transactionType,
        std::shared_ptr<LedgerEntryType> subType);

    // The game's catalogue, in declaration order.
    static std::span<const CatalogueEntry> Catalogue();

#define RUVO_GAME_LEDGER_ENTRY_ACCESSOR(name, ...) static const LedgerEntryType& name();
    RUVO_GAME_LEDGER_ENTRY_TYPES(RUVO_GAME_LEDGER_ENTRY_ACCESSOR)
#undef RUVO_GAME_LEDGER_ENTRY_ACCESSOR
};

} // namespace ruvo
