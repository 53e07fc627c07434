#pragma once

#include "game/gameboard/Gameboard.h"

#include <array>

namespace ruvo {

// The classic sheet of the earlier gameboard services: thirteen cells with fixed ids (1 to 13 for Ones
// to Chance), scored through the head-to-head player data.
class StaticGameboard : public Gameboard {
public:
    static constexpr int MaxTurns = 13;
    static constexpr std::array<RollCategory, 6> UpperSectionCategories {RollCategory::Ones, RollCategory::Twos,
        RollCategory::Threes, RollCategory::Fours, RollCategory::Fives, RollCategory::Sixes};
    static constexpr std::array<RollCategory, 7> LowerSectionCategories {RollCategory::ThreeOfAKind,
        RollCategory::FourOfAKind, RollCategory::FullHouse, RollCategory::SmallStraight, RollCategory::LargeStraight,
        RollCategory::Quintara, RollCategory::Chance};
    static std::optional<int> CategoryToCellId(RollCategory category);
    static std::optional<RollCategory> CellIdToCategory(int cellId);

    // Always restores the cached turn.
    StaticGameboard(std::shared_ptr<ruvo::GameData> gameData, std::shared_ptr<IRulesService> rulesService,
        std::shared_ptr<ITurnSubmitter> turnSubmitter, std::shared_ptr<IRollService> rollService);

    // The game data when it is a head-to-head game; else null.
    const ruvo::DefaultGameData* DefaultGameData() const;

    // The points of a head-to-head player in a category; a five-of-a-kind bonus held in the cell only
    // when asked for. 0 for an open cell and for any other player data.
    std::int64_t GetPlayerScore(const ClientPlayerData* player, RollCategory category, bool includeQuintaraBonus) const;
    bool HasPlayerScore(const ClientPlayerData* player, RollCategory category) const;
    bool HasPlayerQuintaraBonus(const ClientPlayerData* player, RollCategory category) const;

    std::optional<RollCategory> GetRollCategoryByCellId(int cellId) const override;
    bool HasDevicePlayerScore(int cellId) const override;
    bool HasOpponentPlayerScore(int cellId) const override;
    std::int64_t GetDevicePlayerScore(int cellId) const override;
    std::int64_t GetDevicePlayerScoreWithQuintaraBonus(int cellId) const override;
    std::int64_t GetOpponentPlayerScore(int cellId) const override;
    bool HasOpponentPlayerQuintaraBonus(int cellId) const override;
    bool HasDevicePlayerQuintaraBonus(int cellId) const override;
    bool HasDevicePlayerPendingQuintaraBonus(int cellId) const override;
    std::int64_t GetUpperSectionScore(bool isOpponent) const override;
    QuintaraAnimType CheckForQuintara() const override;
    // The classic cell of the opponent's last category; none without one.
    std::optional<int> LastRollCellId() const override;
};

} // namespace ruvo
