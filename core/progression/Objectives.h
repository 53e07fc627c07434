#pragma once

// What a quest asks of the player. A polymorphic family like the prerequisites: each kind travels
// nested in the root's field 100000 + its order (the root's fields first, then the kind's own from
// 101), followed by the root's fields again, so the outer values win on reading. UnknownObjective
// stands for a kind this client does not know. The client evaluates no objective.

#include "core/wire/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

class Objective {
public:
    using WireRoot = Objective;
    static constexpr bool WireAbstract = true;

    Objective() = default;
    Objective(const Objective&) = default;
    Objective& operator=(const Objective&) = default;
    virtual ~Objective() = default;

    // The quantity asked for.
    std::int32_t RequiredValue = 0;
    std::optional<std::string> Id;

    static constexpr auto WireFields()
    {
        return wire::Fields(wire::Field(1, &Objective::RequiredValue), wire::Field(2, &Objective::Id));
    }
};
RUVO_WIRE_DECLARE(461, Objective);

class UnknownObjective : public Objective {
public:
    static constexpr auto WireFields() { return Objective::WireFields(); }
};
RUVO_WIRE_DECLARE_SUBTYPE(15, 100000, UnknownObjective);

// The inventory holds RequiredValue of the commodity.
class CommodityObjective : public Objective {
public:
    std::optional<std::string> CommodityKey;

    static constexpr auto WireFields()
    {
        return wire::Fields(Objective::WireFields(), wire::Field(101, &CommodityObjective::CommodityKey));
    }
};
RUVO_WIRE_DECLARE_SUBTYPE(13, 100001, CommodityObjective);

// The player acquires RequiredValue of the commodity after the quest started.
class ActiveCommodityObjective : public Objective {
public:
    std::optional<std::string> CommodityKey;

    static constexpr auto WireFields()
    {
        return wire::Fields(Objective::WireFields(), wire::Field(101, &ActiveCommodityObjective::CommodityKey));
    }
};
RUVO_WIRE_DECLARE_SUBTYPE(12, 100002, ActiveCommodityObjective);

// Every quest of the group is completed; asks for one completion unless told otherwise.
class QuestGroupCompletedObjective : public Objective {
public:
    QuestGroupCompletedObjective() { RequiredValue = 1; }

    std::optional<std::string> Group;

    static constexpr auto WireFields()
    {
        return wire::Fields(Objective::WireFields(), wire::Field(101, &QuestGroupCompletedObjective::Group));
    }
};
RUVO_WIRE_DECLARE_SUBTYPE(14, 100003, QuestGroupCompletedObjective);

// Serialized objectives carried as opaque byte strings.
struct ObjectivesDto {
    std::optional<std::vector<Bytes>> SerializedObjectives;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &ObjectivesDto::SerializedObjectives)); }
};
RUVO_WIRE_DECLARE(462, ObjectivesDto);

} // namespace ruvo
