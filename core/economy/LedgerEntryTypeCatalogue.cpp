// Builds the three ledger entry catalogues of LedgerEntryTypeCatalogue.h, each once on first use
// (function-local statics, so the first use from any thread builds it exactly once). Every sub-type
// is built before the entry that names it: the standard ones as a catalogue of their own, the
// library's InGameUse before the entries that refine it.
#include "core/economy/DazuLedgerEntryType.h"
#include "core/economy/LedgerEntryType.h"
#include "core/economy/StandardTransactionSubTypes.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace ruvo {

namespace {

using Entries = std::vector<LedgerEntryType::CatalogueEntry>;

std::optional<std::string> Text(const char* text)
{
    return text ? std::optional<std::string>(text) : std::nullopt;
}

// The instance named `name` in an already built catalogue. Catalogue instances are handed out
// const; a sub-type is held through the record's plain pointer, and nothing ever changes it.
std::shared_ptr<LedgerEntryType> Find(const Entries& entries, std::string_view name)
{
    for (const auto& entry : entries) {
        if (entry.Name == name)
            return std::const_pointer_cast<LedgerEntryType>(entry.Entry);
    }
    throw std::logic_error(
        "The ledger entry catalogue names the sub-type " + std::string(name) + " before it is built");
}

const Entries& StandardCatalogue()
{
    static const Entries entries = [] {
        Entries built;
#define RUVO_BUILD_STANDARD(name, type)                                                                                \
    built.push_back({#name, std::make_shared<LedgerEntryType>(#name, Text(type), nullptr)});
        RUVO_STANDARD_TRANSACTION_SUB_TYPES(RUVO_BUILD_STANDARD)
#undef RUVO_BUILD_STANDARD
        return built;
    }();
    return entries;
}

// A library entry's sub-type: its own InGameUse (built earlier in the same catalogue) or a
// standard one.
std::shared_ptr<LedgerEntryType> LibrarySubType(const Entries& built, std::string_view name)
{
    if (name == "None")
        return nullptr;
    if (name == "InGameUse")
        return Find(built, name);
    return Find(StandardCatalogue(), name);
}

const Entries& LibraryCatalogue()
{
    static const Entries entries = [] {
        Entries built;
#define RUVO_BUILD_LIBRARY(name, internal, type, legacy, subType)                                                      \
    built.push_back(                                                                                                   \
        {#name, std::make_shared<LedgerEntryType>(internal, Text(type), legacy, LibrarySubType(built, #subType))});
        RUVO_LIBRARY_LEDGER_ENTRY_TYPES(RUVO_BUILD_LIBRARY)
#undef RUVO_BUILD_LIBRARY
        return built;
    }();
    return entries;
}

std::shared_ptr<LedgerEntryType> GameSubType(std::string_view name)
{
    if (name == "None")
        return nullptr;
    if (name == "InGameUse")
        return Find(LibraryCatalogue(), name);
    return Find(StandardCatalogue(), name);
}

std::shared_ptr<LedgerEntryType> GameEntry(
    const char* internal, const char* type, std::string_view subType, std::string_view kind)
{
    if (kind == "Plain")
        return std::make_shared<LedgerEntryType>(internal, Text(type), GameSubType(subType));
    return std::make_shared<DazuLedgerEntryType>(internal, Text(type), GameSubType(subType));
}

const Entries& GameCatalogue()
{
    static const Entries entries = [] {
        Entries built;
#define RUVO_BUILD_GAME(name, internal, type, subType, kind)                                                           \
    built.push_back({#name, GameEntry(internal, type, #subType, #kind)});
        RUVO_GAME_LEDGER_ENTRY_TYPES(RUVO_BUILD_GAME)
#undef RUVO_BUILD_GAME
        return built;
    }();
    return entries;
}

// Positions of the named instances in their catalogues, so that an accessor is one index.
enum class StandardIndex : std::size_t {
#define RUVO_INDEX(name, ...) name,
    RUVO_STANDARD_TRANSACTION_SUB_TYPES(RUVO_INDEX)
};
enum class LibraryIndex : std::size_t { RUVO_LIBRARY_LEDGER_ENTRY_TYPES(RUVO_INDEX) };
enum class GameIndex : std::size_t { RUVO_GAME_LEDGER_ENTRY_TYPES(RUVO_INDEX) };
#undef RUVO_INDEX

} // namespace

std::span<const LedgerEntryType::CatalogueEntry> LedgerEntryType::Catalogue()
{
    return LibraryCatalogue();
}

std::span<const LedgerEntryType::CatalogueEntry> StandardTransactionSubTypes::Catalogue()
{
    return StandardCatalogue();
}

std::span<const LedgerEntryType::CatalogueEntry> DazuLedgerEntryType::Catalogue()
{
    return GameCatalogue();
}

DazuLedgerEntryType::DazuLedgerEntryType(std::optional<std::string> internalValue,
    std::optional<std::string> transactionType, std::shared_ptr<LedgerEntryType> subType)
    : LedgerEntryType(std::move(internalValue), std::move(transactionType), std::move(subType))
{ }

#define RUVO_STANDARD_ACCESSOR(name, ...)                                                                              \
    const LedgerEntryType& StandardTransactionSubTypes::name()                                                         \
    {                                                                                                                  \
        return *StandardCatalogue()[static_cast<std::size_t>(StandardIndex::name)].Entry;                              \
    }
RUVO_STANDARD_TRANSACTION_SUB_TYPES(RUVO_STANDARD_ACCESSOR)
#undef RUVO_STANDARD_ACCESSOR

#define RUVO_LIBRARY_ACCESSOR(name, ...)                                                                               \
    const LedgerEntryType& LedgerEntryType::name()                                                                     \
    {                                                                                                                  \
        return *LibraryCatalogue()[static_cast<std::size_t>(LibraryIndex::name)].Entry;                                \
    }
RUVO_LIBRARY_LEDGER_ENTRY_TYPES(RUVO_LIBRARY_ACCESSOR)
#undef RUVO_LIBRARY_ACCESSOR

#define RUVO_GAME_ACCESSOR(name, ...)                                                                                  \
    const LedgerEntryType& DazuLedgerEntryType::name()                                                                 \
    {                                                                                                                  \
        return *GameCatalogue()[static_cast<std::size_t>(GameIndex::name)].Entry;                                      \
    }
RUVO_GAME_LEDGER_ENTRY_TYPES(RUVO_GAME_ACCESSOR)
#undef RUVO_GAME_ACCESSOR

} // namespace ruvo
