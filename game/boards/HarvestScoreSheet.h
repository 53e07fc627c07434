#pragma once

#include "game/boards/HarvestBoard.h"
#include "game/model/ScoreSheet.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace ruvo {

class Gameboard;

// The items of the harvest board in screen order: the left column's cells from the top, each chunk's
// score cells followed by its bonus cell when it has a bonus, then the fillers that level the left
// column with the right one; then the right column likewise. It also answers the chunk questions of
// the gameboard, the cells and the crop animations: a chunk's points for either player, its threshold,
// and whether the device player has reached it without its celebration yet.
class HarvestScoreSheet : public ScoreSheet {
public:
    explicit HarvestScoreSheet(ruvo::DynamicGameboard* gameboard)
        : ScoreSheet(gameboard)
    { }

    GameType GameModeType() const override { return GameType::Harvest; }
    bool ShouldDisableMenuButton() const override;
    bool ShouldDisableBackButton() const override;
    bool ShouldHideBackButton() const override;
    void PopulateCategoryCells(const GameLayout& layout, ruvo::DynamicGameboard* gameboard) override;
    // In item order; the fillers share one key, so the last of them is kept under it.
    void AssignCellIdToCellInfo(
        std::map<std::string, std::shared_ptr<GameboardCategoryCellInfo>>& cellInfoById) override;
    // Scoring this cell has just taken the device player's chunk to its threshold.
    bool ShouldSkipAds(const GameCellDto* cell) const override;

    // The layout it was populated from; null when that was not a harvest layout.
    const HarvestGameLayout* Layout() const { return _layout.get(); }

    // The device player's points in the chunk's cells without five-of-a-kind bonuses; 0 without a
    // layout or chunk.
    int DevicePlayerColumnChunkScore(int cellId) const;
    int DevicePlayerColumnChunkScore(const HarvestColumnDto* chunk) const;
    int DevicePlayerColumnChunkScore(int columnIndex, int columnChunkIndex) const;
    int OpponentColumnChunkScore(const HarvestColumnDto* chunk) const;
    int OpponentColumnChunkScore(int columnIndex, int columnChunkIndex) const;
    // 0 without a layout, chunk, bonus or threshold.
    int ColumnChunkMaxBonusThreshold(int cellId) const;
    int ColumnChunkMaxBonusThreshold(int columnIndex, int columnChunkIndex) const;
    HarvestGameLayout::Chunk GetColumnChunk(int cellId) const;
    HarvestGameLayout::Chunk GetColumnChunk(int columnIndex, int columnChunkIndex) const;

    // The bonus cell of the score cell's own chunk (or the bonus cell itself for its id); none for a
    // chunk without a bonus.
    std::shared_ptr<HarvestBonusCategoryCellInfo> GetNearestBonusCell(int cellId) const;
    // Reached and not yet celebrated: the device player's chunk points meet the threshold while the
    // bonus cell is not marked reached.
    bool IsMaxBonusThresholdReached(const HarvestBonusCategoryCellInfo* bonusCell) const;
    bool IsMaxBonusThresholdReached(int cellId) const;
    void InitBonusSectionReached(HarvestBonusCategoryCellInfo& bonusCell) const;
    static void SetBonusSectionReached(HarvestBonusCategoryCellInfo& bonusCell)
    {
        bonusCell.BonusSectionReached = true;
    }

private:
    // The sum of the chunk's cells' scores as the board's getter reads them, kept within 32 bits.
    int ColumnChunkScore(const HarvestColumnDto* chunk, std::int64_t (Gameboard::*score)(int cellId) const) const;
    void AddChunkItems(const HarvestColumnDto& chunk, int column, int firstRow, int chunkIndex, int sectionIndex,
        std::vector<std::shared_ptr<IScoreSheetItem>>& items);

    std::shared_ptr<const HarvestGameLayout> _layout;
};

} // namespace ruvo
