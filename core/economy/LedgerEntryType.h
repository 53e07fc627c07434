#pragma once

// Why an inventory change happened, as the server's ledger books it: an entry type known by its
// internal value, with the platform's transaction class, the older numeric code and an optional
// standard sub-type. Client and server share the entries as a fixed catalogue of named instances
// (LedgerEntryTypeCatalogue.h), built once on first use and only read afterwards, so any thread may
// use them; the wire reader creates plain entries and never touches the catalogue.

#include "core/economy/LedgerEntryTypeCatalogue.h"
#include "core/wire/Record.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ruvo {

class LedgerEntryType {
public:
    LedgerEntryType() = default;
    LedgerEntryType(std::optional<std::string> internalValue, std::optional<std::string> transactionType,
        std::optional<std::int32_t> legacyValue, std::shared_ptr<LedgerEntryType> subType);
    // Leaves the legacy value absent.
    LedgerEntryType(std::optional<std::string> internalValue, std::optional<std::string> transactionType,
        std::shared_ptr<LedgerEntryType> subType);
    LedgerEntryType(const LedgerEntryType&) = default;
    LedgerEntryType& operator=(const LedgerEntryType&) = default;
    // Polymorphic so that a field of this type refuses the game's derived entries on the wire.
    virtual ~LedgerEntryType() = default;

    std::optional<std::string> InternalValue;
    std::optional<std::string> TessarinTransactionType;
    std::optional<std::int32_t> LegacyValue;
    std::shared_ptr<LedgerEntryType> TessarinTransactionSubType;

    // The identity of an entry is its internal value alone: entries that share it are equal (also
    // a library entry and a game entry), and two entries without one are equal.
    friend bool operator==(const LedgerEntryType& a, const LedgerEntryType& b)
    {
        return a.InternalValue == b.InternalValue;
    }
    // The internal value's hash, or -1 (all bits set) without one.
    std::size_t Hash() const;

    // One named instance of a catalogue, in declaration order.
    struct CatalogueEntry {
        std::string_view Name;
        std::shared_ptr<const LedgerEntryType> Entry;
    };
    // The library's catalogue.
    static std::span<const CatalogueEntry> Catalogue();

#define RUVO_LEDGER_ENTRY_ACCESSOR(name, ...) static const LedgerEntryType& name();
    RUVO_LIBRARY_LEDGER_ENTRY_TYPES(RUVO_LEDGER_ENTRY_ACCESSOR)
#undef RUVO_LEDGER_ENTRY_ACCESSOR

    static constexpr auto WireFields()
    {
        using namespace wire;
        using L = LedgerEntryType;
        return Fields(Field(1, &L::InternalValue), Field(2, &L::TessarinTransactionType), Field(3, &L::LegacyValue),
            Field(4, &L::TessarinTransactionSubType));
    }
};
RUVO_WIRE_DECLARE(163, LedgerEntryType);

} // namespace ruvo

template<> struct std::hash<ruvo::LedgerEntryType> {
    std::size_t operator()(const ruvo::LedgerEntryType& entry) const { return entry.Hash(); }
};
