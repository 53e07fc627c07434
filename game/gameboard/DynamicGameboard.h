#pragma once

#include "game/boards/BingoBoard.h"
#include "game/boards/PuzzleBoard.h"
#include "game/boards/SolitaireBoard.h"
#include "game/gameboard/Gameboard.h"
#include "game/model/GameboardCategoryCellInfo.h"
#include "game/model/ScoreSheet.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ruvo {

// The board of every game that the current gameboard service opens: its cells are built once, at
// construction, from the game's server-described layout (a bingo grid, a score sheet, solitaire
// stacks, a puzzle or a two-column board), and a chosen cell scores through its own description.
// Later game data changes the cells' scores and categories, never the set of cells.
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
    // Solitaire boards: rows by index, their stacks by column, each stack's cards by depth.
    const std::vector<std::shared_ptr<SolitaireRow>>& SolitaireRows() const { return _solitaireRows; }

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
    bool DisabledMenuButton() const override;
    // The opponent's last cell, else the classic cell of its last category, else none.
    std::optional<int> LastRollCellId() const override;

    // Puzzles. The element maps of the puzzle layout (none on other layouts); while the intro still
    // plays in a game that is not solo, the opponent's board mirrors the device player's.
    bool RequiresPuzzleIntroAnimation() const;
    void DisableRequiresIntroAnimation();
    const PuzzleElementMap* PlayerPuzzleElements() const;
    std::optional<PuzzleElementMap> OpponentPuzzleElements() const;
    // The elements placed on the cell (a flying multiplier where it is drawn).
    static PuzzleElementList GetCellPuzzleElements(const PuzzleElementMap* elements, int cellId);
    PuzzleElementList GetPuzzleElementsOfType(std::string_view type, bool isPlayer) const;
    PuzzleElementPtr GetCellPuzzleElementOfType(int cellId, std::string_view type, bool isPlayer) const;
    std::shared_ptr<PuzzleCategoryCellInfo> GetPuzzleCategoryCellInfo(int cellId) const;
    // Every open cell of the device player is under active ice: the player cannot play.
    bool AreIceBlocksBlockingPlay() const override;
    // Plays the blocked turn for the player: each iced cell chosen in turn with a roll of ones and no
    // score, then submitted without roll validation.
    void SubmitFakePuzzleTurnIfNeeded();

    // Bingo: the complete lines (every cell scored with at least 1) through the cell at column x, row y,
    // limited to the objective's direction in a family-games event; none off a bingo grid.
    std::optional<std::vector<Bingo>> GetNewBingos(int x, int y) const;
    // Every complete row, column and diagonal, whatever the objective.
    std::optional<std::vector<Bingo>> GetAllBingos() const;
    void AchieveBingoWhenNewBingoDetected(const GameboardCategoryCellInfo& cellInfo) const;

    // Solitaire.
    using DrawFinished = std::function<void(const std::shared_ptr<GameEventResponse>&)>;
    void DrawCard(GameEventType eventType, int cellId, DrawFinished onFinish, std::function<void()> onFailure);
    void HandleSolitaireDrawResponse(const std::shared_ptr<GameEventResponse>& response, GameEventType eventType,
        int cellId, const DrawFinished& onFinish, const std::function<void()>& onFailure);
    void SubsituteCell(int cellId, const std::shared_ptr<const SolitaireGameCellDto>& cell);
    int CurrentTopVisibleSolitaireCellPosition(int x, int y) const;
    // x is the row, y the column.
    bool IsSolitaireStackCleared(int x, int y) const;

    // Harvest (the fertilize button belongs to the harvest score sheet, which is not built yet).
    bool IsHarvestLayout() const;
    bool IsHarvestSoloGameMode() const;
    bool ShouldShowInventoryHarvest() const { return IsHarvestSoloGameMode(); }
    bool ShouldShowInventory() const override;

    void SelectCellId(std::optional<int> cellId) override;
    // On a puzzle board the current looping category of the cell, judged on this board.
    std::optional<RollCategory> GetRollCategoryByCellId(int cellId) const override;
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
    void ProcessTwoColumnGameLayout(const TwoColumnGameLayout& layout, bool isPuzzleGame);
    int AddColumnCategoryCells(const ColumnDto* column, int columnIndex, int minRows, bool isPuzzleGame);
    void ProcessSolitaireLayout(const SolitaireGameLayout& layout);
    std::vector<Bingo> CompleteLines(const BingoGameLayout& layout,
        const std::vector<std::vector<std::shared_ptr<const GridGameCellDto>>>& lines) const;

    bool _submittingFakeTurn = false;
    std::vector<std::shared_ptr<GameboardCategoryCellInfo>> _gameboardCategoryCells;
    std::vector<std::shared_ptr<SolitaireRow>> _solitaireRows;
    std::unique_ptr<ruvo::ScoreSheet> _scoreSheet;
    std::map<std::string, std::shared_ptr<GameboardCategoryCellInfo>> _gameboardCellIdToCellInfo;
};

} // namespace ruvo
