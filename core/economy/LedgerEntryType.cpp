/*
 * Builds ledger entries from their parts and supplies the hash that goes with their equality. The
 * sub-type is shared, not copied, so several entries can point to one instance.
 */
#include "core/economy/LedgerEntryType.h"

#include <utility>

namespace ruvo {

LedgerEntryType::LedgerEntryType(std::optional<std::string> internalValue, std::optional<std::string> transactionType,
    std::optional<std::int32_t> legacyValue, std::shared_ptr<LedgerEntryType> subType)
    : InternalValue(std::move(internalValue))
    , TessarinTransactionType(std::move(transactionType))
    , LegacyValue(legacyValue)
    , TessarinTransactionSubType(std::move(subType))
{ }

LedgerEntryType::LedgerEntryType(std::optional<std::string> internalValue, std::optional<std::string> transactionType,
    std::shared_ptr<LedgerEntryType> subType)
    : LedgerEntryType(std::move(internalValue), std::move(transactionType), std::nullopt, std::move(subType))
{ }

// Uses the same single member as operator==, so equal entries hash alike; adding another member to
// only one of the two would break hashed containers.
std::size_t LedgerEntryType::Hash() const
{
    return InternalValue ? std::hash<std::string> {}(*InternalValue) : static_cast<std::size_t>(-1);
}

RUVO_WIRE_DEFINE(163, LedgerEntryType);

} // namespace ruvo
