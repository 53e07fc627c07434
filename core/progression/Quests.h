#pragma once

// Quest definitions, the versioned quest manifest, the player's quest status and the requests and
// replies that move quests on (activate, ready to claim, complete). Shared with the game server; no
// client route sends them yet. Sets travel as repeated strings and ignore repeats on reading.

#include "core/common/messages/Error.h"
#include "core/common/messages/Request.h"
#include "core/common/messages/Response.h"
#include "core/common/messages/StringSet.h"
#include "core/economy/InventoryTransactionResponse.h"
#include "core/economy/LineItemAdjustmentDto.h"
#include "core/progression/Objectives.h"
#include "core/progression/Prerequisites.h"
#include "core/wire/KeyValuePair.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ruvo {

// Any number passes the wire, declared or not.
enum class QuestState : std::int32_t { Inactive = 0, Active = 1, ReadyToClaim = 2, Complete = 3 };

constexpr auto RuvoWireEnum(QuestState)
{
    using enum QuestState;
    return wire::MakeEnumTable<QuestState>(wire::EnumMode::PassThrough,
        {{Inactive, "Inactive"}, {Active, "Active"}, {ReadyToClaim, "ReadyToClaim"}, {Complete, "Complete"}});
}
RUVO_WIRE_DECLARE(413, QuestState);

struct QuestDto {
    std::optional<std::string> Key;
    std::optional<std::vector<std::shared_ptr<Objective>>> Objectives;
    std::optional<std::vector<std::shared_ptr<Prerequisite>>> Triggers;
    std::optional<std::vector<std::shared_ptr<LineItemAdjustmentDto>>> CommodityRewards;
    std::optional<std::string> Group;
    std::optional<DateTime> PublishEndDate;
    std::optional<DateTime> EnableDate;
    std::optional<DateTime> DisableDate;
    bool Repeatable = false;
    std::optional<TimeSpan> RecurrencePeriod;
    bool IsAssignable = false;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using Q = QuestDto;
        return Fields(Field(1, &Q::Key), Field(2, &Q::Objectives), Field(3, &Q::Triggers),
            Field(4, &Q::CommodityRewards), Field(5, &Q::Group), Field(6, &Q::PublishEndDate), Field(7, &Q::EnableDate),
            Field(8, &Q::DisableDate), Field(9, &Q::Repeatable), Field(10, &Q::RecurrencePeriod),
            Field(11, &Q::IsAssignable));
    }
};
RUVO_WIRE_DECLARE(408, QuestDto);
RUVO_WIRE_DECLARE(1293, KeyValuePair<std::string, std::shared_ptr<QuestDto>>);

// The quest manifest, keyed by quest key; QuestDto is its only instance.
template<class T> struct QuestManifestResponse {
    std::optional<std::map<std::string, std::shared_ptr<T>>> Quests;
    std::optional<std::string> Version;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &QuestManifestResponse::Quests), Field(2, &QuestManifestResponse::Version));
    }
};
RUVO_WIRE_DECLARE(409, QuestManifestResponse<QuestDto>);
RUVO_WIRE_DECLARE(410, Response<QuestManifestResponse<QuestDto>>);

// The progress of one active quest by objective id.
struct QuestProgressDto {
    std::optional<std::map<std::string, std::int32_t>> ObjectiveProgress;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &QuestProgressDto::ObjectiveProgress)); }
};
RUVO_WIRE_DECLARE(411, QuestProgressDto);
RUVO_WIRE_DECLARE(412, Response<QuestProgressDto>);
RUVO_WIRE_DECLARE(1294, KeyValuePair<std::string, std::shared_ptr<QuestProgressDto>>);

// The player's quests in the three later states; a quest in none of them is inactive.
struct QuestStatusResponse {
    std::optional<std::set<std::string>> Completed;
    std::optional<std::set<std::string>> ReadyToClaim;
    std::optional<std::map<std::string, std::shared_ptr<QuestProgressDto>>> Active;

    std::optional<std::vector<std::string>> WireCompleted() const { return StringSet::ToWire(Completed); }
    void SetWireCompleted(std::optional<std::vector<std::string>> keys)
    {
        Completed = StringSet::FromWire(std::move(keys));
    }
    std::optional<std::vector<std::string>> WireReadyToClaim() const { return StringSet::ToWire(ReadyToClaim); }
    void SetWireReadyToClaim(std::optional<std::vector<std::string>> keys)
    {
        ReadyToClaim = StringSet::FromWire(std::move(keys));
    }

    static constexpr auto WireFields()
    {
        using namespace wire;
        using Q = QuestStatusResponse;
        return Fields(Property(1, &Q::WireCompleted, &Q::SetWireCompleted),
            Property(2, &Q::WireReadyToClaim, &Q::SetWireReadyToClaim), Field(3, &Q::Active));
    }
};
RUVO_WIRE_DECLARE(414, QuestStatusResponse);
RUVO_WIRE_DECLARE(415, Response<QuestStatusResponse>);

struct ActivateQuestsRequest : Request {
    std::optional<std::vector<std::string>> Keys;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &ActivateQuestsRequest::Keys)); }
};
RUVO_WIRE_DECLARE(403, ActivateQuestsRequest);

// The keys activated and, per key that was not, the error that kept it.
struct ActivateQuestsResponse {
    std::optional<std::vector<std::string>> Activated;
    std::optional<std::map<std::string, ErrorPtr>> Errors;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &ActivateQuestsResponse::Activated), Field(2, &ActivateQuestsResponse::Errors));
    }
};
RUVO_WIRE_DECLARE(404, ActivateQuestsResponse);
RUVO_WIRE_DECLARE(405, Response<ActivateQuestsResponse>);

struct ReadyToClaimQuestsRequest : Request {
    std::optional<std::vector<std::string>> Keys;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &ReadyToClaimQuestsRequest::Keys)); }
};
RUVO_WIRE_DECLARE(416, ReadyToClaimQuestsRequest);

struct ReadyToClaimQuestsResponse {
    std::optional<std::vector<std::string>> ReadyToClaim;

    static constexpr auto WireFields()
    {
        return wire::Fields(wire::Field(1, &ReadyToClaimQuestsResponse::ReadyToClaim));
    }
};
RUVO_WIRE_DECLARE(417, ReadyToClaimQuestsResponse);
RUVO_WIRE_DECLARE(418, Response<ReadyToClaimQuestsResponse>);

// Completing a quest: the inventory change that granted its rewards and the quests it activated.
struct CompleteQuestResponse {
    std::shared_ptr<InventoryTransactionResponse> Inventory;
    std::optional<std::vector<std::string>> ActivatedQuests;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &CompleteQuestResponse::Inventory), Field(2, &CompleteQuestResponse::ActivatedQuests));
    }
};
RUVO_WIRE_DECLARE(406, CompleteQuestResponse);
RUVO_WIRE_DECLARE(407, Response<CompleteQuestResponse>);

} // namespace ruvo
