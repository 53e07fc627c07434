#pragma once

// The showdown towers as GET "towers" lists them: each tower with its completion rewards, its tiers, their master
// challenges and masters, the player's status in it, and the player's seasons and defeated-master history. Nested
// records that no screen reads yet (skins, schedules, bonus goals, master colours) are not carried yet: they are
// skipped on reading.

#include "core/common/messages/ClientEffect.h"
#include "core/common/messages/Response.h"
#include "core/competitive/TowerPositionModel.h"
#include "core/progression/RewardModel.h"
#include "core/wire/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// A master, the computer opponent of a challenge.
struct MasterModel {
    std::optional<std::string> Id;
    std::optional<std::string> Name;
    std::optional<std::string> AvatarPath;
    // Also the opponent's picture in the master's games.
    std::optional<std::string> AvatarPathLarge;
    std::optional<std::string> LockedAvatarPathLarge;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using M = MasterModel;
        return Fields(Field(1, &M::Id), Field(2, &M::Name), Field(5, &M::AvatarPath), Field(6, &M::AvatarPathLarge),
            Field(8, &M::LockedAvatarPathLarge));
    }
};
RUVO_WIRE_DECLARE(812, MasterModel);

// One challenge of a tier: a game against one master.
struct MasterChallengeModel {
    std::shared_ptr<MasterModel> Master;
    std::int32_t MinScore = 0;
    std::int32_t MaxScore = 0;
    std::optional<std::vector<std::shared_ptr<RewardModel>>> Rewards;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using M = MasterChallengeModel;
        return Fields(Field(1, &M::Master), Field(2, &M::MinScore), Field(3, &M::MaxScore), Field(4, &M::Rewards));
    }
};
RUVO_WIRE_DECLARE(810, MasterChallengeModel);

// A reward for completing a tower a number of times.
struct TowerRewardModel {
    std::int32_t CompletionCount = 0;
    std::optional<std::vector<std::shared_ptr<RewardModel>>> Rewards;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &TowerRewardModel::CompletionCount), Field(2, &TowerRewardModel::Rewards));
    }
};
RUVO_WIRE_DECLARE(832, TowerRewardModel);

// One tier of a tower; its challenges in the order in which they are played.
struct TierModel {
    std::optional<std::string> Name;
    std::optional<std::string> HeaderPathLarge;
    std::optional<std::vector<std::shared_ptr<MasterChallengeModel>>> MasterChallenges;
    std::optional<std::vector<std::shared_ptr<RewardModel>>> TierRewards;

    static constexpr auto WireFields()
    {
        using namespace wire;
        using T = TierModel;
        return Fields(Field(1, &T::Name), Field(4, &T::HeaderPathLarge), Field(6, &T::MasterChallenges),
            Field(7, &T::TierRewards));
    }
};
RUVO_WIRE_DECLARE(827, TierModel);

// One tower; the tower routes name it by its Id.
struct TowerModel {
    std::optional<std::string> Id;
    std::optional<std::string> Name;
    // Completion rewards; absent when the server sends none.
    std::optional<std::vector<std::shared_ptr<TowerRewardModel>>> TowerRewards;
    // Climbed in order, the first tier first.
    std::optional<std::vector<std::shared_ptr<TierModel>>> Tiers;
    std::optional<DateTime> StartDate;
    std::optional<DateTime> EndDate;
    ruvo::ClientEffect ClientEffect = ClientEffect::None;
    std::optional<std::string> VanityGameboardCommodityKey;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &TowerModel::Id), Field(2, &TowerModel::Name), Field(3, &TowerModel::TowerRewards),
            Field(4, &TowerModel::Tiers), Field(5, &TowerModel::StartDate), Field(6, &TowerModel::EndDate),
            Field(10, &TowerModel::ClientEffect), Field(11, &TowerModel::VanityGameboardCommodityKey));
    }
};
RUVO_WIRE_DECLARE(830, TowerModel);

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
RUVO_WIRE_DECLARE(829, TowerInfoModel);

struct TowersResponse {
    std::optional<std::vector<std::shared_ptr<TowerInfoModel>>> Towers;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &TowersResponse::Towers)); }
};
RUVO_WIRE_DECLARE(833, TowersResponse);
RUVO_WIRE_DECLARE(834, Response<TowersResponse>);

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
RUVO_WIRE_DECLARE(794, DmsSeasonInfoDto);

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
RUVO_WIRE_DECLARE(795, DmsSeasonPlayerDto);

struct DmsSeasonDto {
    std::shared_ptr<DmsSeasonInfoDto> Season;
    std::shared_ptr<DmsSeasonPlayerDto> Player;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &DmsSeasonDto::Season), Field(2, &DmsSeasonDto::Player));
    }
};
RUVO_WIRE_DECLARE(793, DmsSeasonDto);

struct DmsSeasonsResponse {
    std::optional<std::vector<std::shared_ptr<DmsSeasonDto>>> ActiveSeasons;

    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &DmsSeasonsResponse::ActiveSeasons)); }
};
RUVO_WIRE_DECLARE(796, DmsSeasonsResponse);
RUVO_WIRE_DECLARE(797, Response<DmsSeasonsResponse>);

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
RUVO_WIRE_DECLARE(790, DefeatedMasterModel);

struct DefeatedMastersResponse {
    std::optional<std::vector<std::shared_ptr<DefeatedMasterModel>>> DefeatedMasters;

    static constexpr auto WireFields()
    {
        return wire::Fields(wire::Field(1, &DefeatedMastersResponse::DefeatedMasters));
    }
};
RUVO_WIRE_DECLARE(791, DefeatedMastersResponse);
RUVO_WIRE_DECLARE(792, Response<DefeatedMastersResponse>);

} // namespace ruvo
