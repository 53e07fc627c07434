#pragma once

// The showdown towers as GET "towers" lists them: each tower, the player's status in it, and the
// player's seasons and defeated-master history. Nested records that no route reads yet (tiers,
// rewards, skins, schedules, bonus goals, masters) are not carried yet.

#include "core/common/messages/ClientEffect.h"
#include "core/common/messages/Response.h"
#include "core/progression/RewardModel.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

struct TowerPositionModel {
    std::int32_t TierIndex = 0;
    std::int32_t MasterChallengeIndex = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &TowerPositionModel::TierIndex), Field(2, &TowerPositionModel::MasterChallengeIndex));
    }
};
RUVO_WIRE_KEY(831, TowerPositionModel);

enum class MasterChallengeStatus : std::int32_t { NotStarted = 0, InProgress = 1, Expired = 2 };

constexpr auto RuvoWireEnum(MasterChallengeStatus)
{
    using enum MasterChallengeStatus;
    return wire::MakeEnumTable<MasterChallengeStatus>(
        wire::EnumMode::Strict, {{NotStarted, "NotStarted"}, {InProgress, "InProgress"}, {Expired, "Expired"}});
}
RUVO_WIRE_KEY(811, MasterChallengeStatus);

// The player's status in one tower: the current position (the base) and the current challenge.
struct TowerStatusModel : TowerPositionModel {
    ruvo::MasterChallengeStatus MasterChallengeStatus = MasterChallengeStatus::NotStarted;
    std::int32_t ExpirationCost = 0;
    std::optional<std::string> ExpirationCostKey;
    bool NeverPlayed = false;
    std::optional<DateTime> EntryStartTime;
    std::optional<DateTime> EntryEndTime;
    std::optional<DateTime> GameEndTime;
    std::optional<DateTime> CurrentTime;
    std::optional<DateTime> LastMoveDate;
    DateTime GameCreatedDate;
    // The player's tower game; the pay-ahead, reset and rewind requests send it.
    std::optional<std::string> GameId;
    std::int32_t StreakCount = 0;
    std::shared_ptr<TowerPositionModel> HighestDefeatedChallenge;
    std::shared_ptr<TowerPositionModel> CurrentHighestDefeatedChallenge;
    std::optional<std::int32_t> PayAheadCost;
    std::optional<std::string> PayAheadCostKey;
    std::int32_t TowerCompletionCount = 0;
    std::optional<std::int32_t> PayAheadTicketCost;
    std::optional<std::string> PayAheadTicketKey;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using T = TowerStatusModel;
        return Fields(TowerPositionModel::WireFields(), Field(101, &T::MasterChallengeStatus),
            Field(102, &T::ExpirationCost), Field(103, &T::ExpirationCostKey), Field(104, &T::NeverPlayed),
            Field(105, &T::EntryStartTime), Field(106, &T::EntryEndTime), Field(107, &T::GameEndTime),
            Field(108, &T::CurrentTime), Field(109, &T::LastMoveDate), Field(110, &T::GameCreatedDate),
            Field(111, &T::GameId), Field(112, &T::StreakCount), Field(113, &T::HighestDefeatedChallenge),
            Field(114, &T::CurrentHighestDefeatedChallenge), Field(116, &T::PayAheadCost),
            Field(117, &T::PayAheadCostKey), Field(118, &T::TowerCompletionCount), Field(119, &T::PayAheadTicketCost),
            Field(120, &T::PayAheadTicketKey));
    }
};
RUVO_WIRE_KEY(835, TowerStatusModel);

// One tower; the tower routes name it by its Id.
struct TowerModel {
    std::optional<std::string> Id;
    std::optional<std::string> Name;
    std::optional<DateTime> StartDate;
    std::optional<DateTime> EndDate;
    ruvo::ClientEffect ClientEffect = ClientEffect::None;
    std::optional<std::string> VanityGameboardCommodityKey;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &TowerModel::Id), Field(2, &TowerModel::Name), Field(5, &TowerModel::StartDate),
            Field(6, &TowerModel::EndDate), Field(10, &TowerModel::ClientEffect),
            Field(11, &TowerModel::VanityGameboardCommodityKey));
    }
};
RUVO_WIRE_KEY(830, TowerModel);

// One tower and the player's status in it.
struct TowerInfoModel {
    std::shared_ptr<TowerModel> Tower;
    std::shared_ptr<TowerStatusModel> Status;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &TowerInfoModel::Tower), Field(2, &TowerInfoModel::Status));
    }
};
RUVO_WIRE_KEY(829, TowerInfoModel);

struct TowersResponse {
    std::optional<std::vector<std::shared_ptr<TowerInfoModel>>> Towers;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &TowersResponse::Towers)); }
};
RUVO_WIRE_KEY(833, TowersResponse);
RUVO_WIRE_KEY(834, Response<TowersResponse>);

struct DmsSeasonInfoDto {
    std::optional<std::string> Name;
    std::optional<std::string> Subtitle;
    std::optional<std::string> SeasonKey;
    DateTime StartDate;
    DateTime EndDate;
    std::optional<std::string> TrackedCommodityKey;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using D = DmsSeasonInfoDto;
        return Fields(Field(1, &D::Name), Field(2, &D::Subtitle), Field(3, &D::SeasonKey), Field(4, &D::StartDate),
            Field(5, &D::EndDate), Field(6, &D::TrackedCommodityKey));
    }
};
RUVO_WIRE_KEY(794, DmsSeasonInfoDto);

struct DmsSeasonPlayerDto {
    std::int32_t TotalMastersDefeated = 0;
    std::int32_t TotalRewards = 0;
    double AverageScore = 0;
    std::int64_t Rank = 0;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using D = DmsSeasonPlayerDto;
        return Fields(Field(1, &D::TotalMastersDefeated), Field(2, &D::TotalRewards), Field(3, &D::AverageScore),
            Field(4, &D::Rank));
    }
};
RUVO_WIRE_KEY(795, DmsSeasonPlayerDto);

struct DmsSeasonDto {
    std::shared_ptr<DmsSeasonInfoDto> Season;
    std::shared_ptr<DmsSeasonPlayerDto> Player;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &DmsSeasonDto::Season), Field(2, &DmsSeasonDto::Player));
    }
};
RUVO_WIRE_KEY(793, DmsSeasonDto);

struct DmsSeasonsResponse {
    std::optional<std::vector<std::shared_ptr<DmsSeasonDto>>> ActiveSeasons;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &DmsSeasonsResponse::ActiveSeasons)); }
};
RUVO_WIRE_KEY(796, DmsSeasonsResponse);
RUVO_WIRE_KEY(797, Response<DmsSeasonsResponse>);

// One master the player defeated (the master itself and the tier's skin are not carried yet).
struct DefeatedMasterModel {
    DateTime Date;
    std::int32_t PlayerScore = 0;
    std::int32_t MasterScore = 0;
    std::optional<std::vector<std::shared_ptr<RewardModel>>> Rewards;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using D = DefeatedMasterModel;
        return Fields(Field(2, &D::Date), Field(3, &D::PlayerScore), Field(4, &D::MasterScore), Field(5, &D::Rewards));
    }
};
RUVO_WIRE_KEY(790, DefeatedMasterModel);

struct DefeatedMastersResponse {
    std::optional<std::vector<std::shared_ptr<DefeatedMasterModel>>> DefeatedMasters;

    static constexpr auto WireFields()
    {
        return wire::Fields(wire::Field(1, &DefeatedMastersResponse::DefeatedMasters));
    }
};
RUVO_WIRE_KEY(791, DefeatedMastersResponse);
RUVO_WIRE_KEY(792, Response<DefeatedMastersResponse>);

} // namespace ruvo
