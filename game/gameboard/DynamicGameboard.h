#pragma once

#include "game/gameboard/Gameboard.h"
#include "game/model/GameboardCategoryCellInfo.h"
#include "game/model/ScoreSheet.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ruvo {

// The board of every game that the current gameboard service opens: its cells are built once, at
// construction, from the game's server-described layout, and a chosen cell scores through its own
// description. Two-column boards and boards whose layout makes a score sheet are built here; the
// other kinds of layout come with their board variants.
class DynamicGameboard : public Gameboard {
public:
    static constexpr int MaxRowCount = 7;

    DynamicGameboard(std::shared_ptr<ruvo::GameData> gameData, std::shared_ptr<IRulesService> rulesService,
        std::shared_ptr<ITurnSubmitter> turnSubmitter, std::shared_ptr<IRollService> rollService,
        bool skipGetGameTurnDto = false, std::shared_ptr<ruvo::GameEventData> gameEventData = nullptr);

    const std::shared_ptr<ruvo::GameLayout>& GameLayout() const;
    ruvo::ScoreSheet* ScoreSheet() const { return _scoreSheet.get(); }
    const std::vector<std::shared_ptr<GameboardCategoryCellInfo>>& GameboardCategoryCells() const
    {
        return _gameboardCategoryCells;
    }
    const std::map<std::string, std::shared_ptr<GameboardCategoryCellInfo>>& CellInfoById() const
    {
        return _gameboardCellIdToCellInfo;
    }

    void PopulateCategoryCells();
    // The mapped cell's score of the values; 0 for an unknown id or no values, -1 for values the rules
    // cannot score.
    int EvaluateScoreByGameCellId(const std::string& cellId, std::span<const std::int32_t> values) const;

    std::int64_t GetPlayerScore(const ClientPlayerData* player, int cellId, bool includeQuintaraBonus) const;
    bool HasPlayerScore(const ClientPlayerData* player, int cellId) const;
    bool HasPlayerQuintaraBonus(const ClientPlayerData* player, int cellId) const;
    std::int64_t GetOpponentPlayerScoreWithQuintaraBonus(int cellId) const;
    std::int64_t GetDevicePlayerScoreWithQuintaraIfNotScoredWithoutQuintaraIfScored(int cellId) const;
    bool HasEmptyQuintaraCell() const;
    bool DisabledMenuButton() const;

    void SelectCellId(std::optional<int> cellId) override;
    bool ShowToolTipsInScoredCells() const override;
    bool ShouldAlwaysShowInventory() const override;
    bool IsGameOver() const override;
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

private:
    void Add(std::shared_ptr<GameboardCategoryCellInfo> cell);
    void ProcessTwoColumnGameLayout(const TwoColumnGameLayout& layout);
    int AddColumnCategoryCells(const ColumnDto* column, int columnIndex, int minRows);

    bool _submittingFakeTurn = false;
    std::vector<std::shared_ptr<GameboardCategoryCellInfo>> _gameboardCategoryCells;
    std::unique_ptr<ruvo::ScoreSheet> _scoreSheet;
    std::map<std::string, std::shared_ptr<GameboardCategoryCellInfo>> _gameboardCellIdToCellInfo;
};

} // namespace ruvo
