#pragma once

// The platform's standard sub-types of ledger entries (an entry cost, the rewards of a level, an end
// and a play, a refund) and the in-game use, which is the library's own InGameUse entry. Each is a
// plain LedgerEntryType without legacy value or sub-type, built once on first use.

#include "core/economy/LedgerEntryType.h"

#include <span>

namespace ruvo {

class StandardTransactionSubTypes {
public:
#define RUVO_STANDARD_SUB_TYPE_ACCESSOR(name, type) static const LedgerEntryType& name();
    RUVO_STANDARD_TRANSACTION_SUB_TYPES(RUVO_STANDARD_SUB_TYPE_ACCESSOR)
#undef RUVO_STANDARD_SUB_TYPE_ACCESSOR

    static const LedgerEntryType& InGameUse()
    {
        return LedgerEntryType::InGameUse();
    }

    // The five standard ones, in declaration order.
    static std::span<const LedgerEntryType::CatalogueEntry> Catalogue();
};

} // namespace ruvo
