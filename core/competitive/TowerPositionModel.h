#pragma once

#include "core/wire/DateTime.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {

// A place in a showdown tower: the tier and the master challenge within it. The status and resurrect
// records derive from it, so a field declared as a position holds only a plain one (that is why the
// type is polymorphic).
struct TowerPositionModel {
    TowerPositionModel() = default;
    TowerPositionModel(const TowerPositionModel&) = default;
    TowerPositionModel(TowerPositionModel&&) = default;
    TowerPositionModel& operator=(const TowerPositionModel&) = default;
    TowerPositionModel& operator=(TowerPositionModel&&) = default;
    virtual ~TowerPositionModel() = default;

    std::int32_t TierIndex = 0;
    std::int32_t MasterChallengeIndex = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &TowerPositionModel::TierIndex), Field(2, &TowerPositionModel::MasterChallengeIndex));
    }
};
RUVO_WIRE_DECLARE(831, TowerPositionModel);

// The state of the player's current challenge in a tower. Checked on the wire.
enum class MasterChallengeStatus : std::int32_t {
    NotStarted = 0,
    InProgress = 1,
    Expired = 2,
};

constexpr auto RuvoWireEnum(MasterChallengeStatus)
{
    using enum MasterChallengeStatus;
    return wire::MakeEnumTable<MasterChallengeStatus>(
        wire::EnumMode::Strict, {{NotStarted, "NotStarted"}, {InProgress, "InProgress"}, {Expired, "Expired"}});
}
RUVO_WIRE_DECLARE(811, MasterChallengeStatus);

// The offer to continue a lost run, at the position it concerns.
struct ResurrectionOptionModel : TowerPositionModel {
    std::int32_t Cost = 0;
    std::optional<std::string> CostKey;
    std::optional<DateTime> EntryEndTime;
    std::optional<DateTime> GameEndTime;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = ResurrectionOptionModel;
        return Fields(TowerPositionModel::WireFields(), Field(101, &R::Cost), Field(102, &R::CostKey),
            Field(103, &R::EntryEndTime), Field(104, &R::GameEndTime));
    }
};
RUVO_WIRE_DECLARE(824, ResurrectionOptionModel);

// The player's status in one tower, at the current position. The tower's bonus goals (field 121) are
// not part of this record yet: they are skipped on reading.
struct TowerStatusModel : TowerPositionModel {
    ruvo::MasterChallengeStatus MasterChallengeStatus = ruvo::MasterChallengeStatus::NotStarted;
    std::int32_t ExpirationCost = 0;
    std::optional<std::string> ExpirationCostKey;
    bool NeverPlayed = false;
    std::optional<DateTime> EntryStartTime;
    std::optional<DateTime> EntryEndTime;
    std::optional<DateTime> GameEndTime;
    std::optional<DateTime> CurrentTime;
    std::optional<DateTime> LastMoveDate;
    DateTime GameCreatedDate;
    // The pay-ahead, reset and rewind requests send it.
    std::optional<std::string> GameId;
    std::int32_t StreakCount = 0;
    std::shared_ptr<TowerPositionModel> HighestDefeatedChallenge;
    std::shared_ptr<TowerPositionModel> CurrentHighestDefeatedChallenge;
    std::shared_ptr<ResurrectionOptionModel> ResurrectionOption;
    std::optional<std::int32_t> PayAheadCost;
    std::optional<std::string> PayAheadCostKey;
    std::int32_t TowerCompletionCount = 0;
    std::optional<std::int32_t> PayAheadTicketCost;
    std::optional<std::string> PayAheadTicketKey;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using R = TowerStatusModel;
        return Fields(TowerPositionModel::WireFields(), Field(101, &R::MasterChallengeStatus),
            Field(102, &R::ExpirationCost), Field(103, &R::ExpirationCostKey), Field(104, &R::NeverPlayed),
            Field(105, &R::EntryStartTime), Field(106, &R::EntryEndTime), Field(107, &R::GameEndTime),
            Field(108, &R::CurrentTime), Field(109, &R::LastMoveDate), Field(110, &R::GameCreatedDate),
            Field(111, &R::GameId), Field(112, &R::StreakCount), Field(113, &R::HighestDefeatedChallenge),
            Field(114, &R::CurrentHighestDefeatedChallenge), Field(115, &R::ResurrectionOption),
            Field(116, &R::PayAheadCost), Field(117, &R::PayAheadCostKey), Field(118, &R::TowerCompletionCount),
            Field(119, &R::PayAheadTicketCost), Field(120, &R::PayAheadTicketKey));
    }
};
RUVO_WIRE_DECLARE(835, TowerStatusModel);

} // namespace ruvo
