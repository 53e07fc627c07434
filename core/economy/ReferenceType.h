#pragma once

// What a ledger entry refers to: the reference type record and the action that caused the change.

#include "core/economy/ReferenceTypeCatalogue.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ruvo {

// The kind of thing a ledger entry refers to, in the three vocabularies the server knows. The shared
// vocabulary is a catalogue of named instances (ReferenceTypeCatalogue.h), built once on first use
// and only read afterwards. Instances have no equality of their own: they are told apart by identity.
struct ReferenceType {
    std::optional<std::string> InternalValue;
    std::optional<std::string> TessarinReferenceType;
    std::optional<std::int32_t> LegacyValue;

    // One named instance of the catalogue, in declaration order.
    struct CatalogueEntry {
        std::string_view Name;
        std::shared_ptr<const ReferenceType> Entry;
    };
    static std::span<const CatalogueEntry> Catalogue();

#define RUVO_REFERENCE_TYPE_ACCESSOR(name, ...) static const ReferenceType& name();
    RUVO_REFERENCE_TYPES(RUVO_REFERENCE_TYPE_ACCESSOR)
#undef RUVO_REFERENCE_TYPE_ACCESSOR

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &ReferenceType::InternalValue), Field(2, &ReferenceType::TessarinReferenceType),
            Field(3, &ReferenceType::LegacyValue));
    }
};
RUVO_WIRE_DECLARE(168, ReferenceType);

// Strict: only these numbers are written or accepted.
enum class ReferenceAction : std::int32_t {
    TurnBonusRoll = 0,
    Rewind = 1,
    ResetExpiration = 2,
    PayAhead = 3,
    Resurrection = 4,
    DoOver = 5,
    ExtraCredit = 6,
};

constexpr auto RuvoWireEnum(ReferenceAction)
{
    using enum ReferenceAction;
    return wire::MakeEnumTable<ReferenceAction>(wire::EnumMode::Strict,
        {{TurnBonusRoll, "TurnBonusRoll"}, {Rewind, "Rewind"}, {ResetExpiration, "ResetExpiration"},
            {PayAhead, "PayAhead"}, {Resurrection, "Resurrection"}, {DoOver, "DoOver"}, {ExtraCredit, "ExtraCredit"}});
}
RUVO_WIRE_DECLARE(167, ReferenceAction);

} // namespace ruvo
