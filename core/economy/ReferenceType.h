#pragma once

// What a ledger entry refers to: the reference type record and the action that caused the change.

#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// The kind of thing a ledger entry refers to, in the three vocabularies the server knows.
struct ReferenceType {
    std::optional<std::string> InternalValue;
    std::optional<std::string> TessarinReferenceType;
    std::optional<std::int32_t> LegacyValue;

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
