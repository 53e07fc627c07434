#pragma once

// Conditions that server-defined content sets on the player. A polymorphic family: each kind travels
// nested in the root's field 100000 + its order, followed by the root's Id again. UnknownPrerequisite
// stands for a kind this client does not know; it is never satisfied.

#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

class Prerequisite {
public:
    using WireRoot = Prerequisite;
    static constexpr bool WireAbstract = true;

    Prerequisite() = default;
    Prerequisite(const Prerequisite&) = default;
    Prerequisite& operator=(const Prerequisite&) = default;
    virtual ~Prerequisite() = default;

    std::optional<std::string> Id;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &Prerequisite::Id)); }
};
RUVO_WIRE_DECLARE(451, Prerequisite);

class UnknownPrerequisite : public Prerequisite {
public:
    static constexpr auto WireFields() { return Prerequisite::WireFields(); }
};
RUVO_WIRE_DECLARE_SUBTYPE(11, 100000, UnknownPrerequisite);

// The player has completed the quest with this key.
class QuestCompletedPrerequisite : public Prerequisite {
public:
    std::optional<std::string> QuestKey;

    static constexpr auto WireFields()
    {
        return wire::Fields(Prerequisite::WireFields(), wire::Field(101, &QuestCompletedPrerequisite::QuestKey));
    }
};
RUVO_WIRE_DECLARE_SUBTYPE(8, 100001, QuestCompletedPrerequisite);

// The player owns at least Quantity of the commodity.
class CommodityOwnedPrerequisite : public Prerequisite {
public:
    std::optional<std::string> CommodityKey;
    std::int32_t Quantity = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Prerequisite::WireFields(), Field(101, &CommodityOwnedPrerequisite::CommodityKey),
            Field(102, &CommodityOwnedPrerequisite::Quantity));
    }
};
RUVO_WIRE_DECLARE_SUBTYPE(7, 100002, CommodityOwnedPrerequisite);

// The player has completed every quest of the group.
class QuestGroupCompletedPrerequisite : public Prerequisite {
public:
    std::optional<std::string> Group;

    static constexpr auto WireFields()
    {
        return wire::Fields(Prerequisite::WireFields(), wire::Field(101, &QuestGroupCompletedPrerequisite::Group));
    }
};
RUVO_WIRE_DECLARE_SUBTYPE(9, 100003, QuestGroupCompletedPrerequisite);

// Active on some variants of a repeating period; the server decides which variant is active.
class RandomIntervalPrerequisite : public Prerequisite {
public:
    DateTime StartDate;
    TimeSpan Period;
    std::int32_t Combinations = 0;
    std::optional<std::vector<std::int32_t>> ActiveOn;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using P = RandomIntervalPrerequisite;
        return Fields(Prerequisite::WireFields(), Field(101, &P::StartDate), Field(102, &P::Period),
            Field(103, &P::Combinations), Field(104, &P::ActiveOn));
    }
};
RUVO_WIRE_DECLARE_SUBTYPE(10, 100004, RandomIntervalPrerequisite);

} // namespace ruvo
