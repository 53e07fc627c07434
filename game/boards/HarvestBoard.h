#pragma once

#include "core/games/HarvestGameLayoutDto.h"
#include "game/model/DefaultReusableGameModesGameState.h"
#include "game/model/GameLayout.h"
#include "game/model/GameboardCategoryCellInfo.h"
#include "game/model/ReusableGameModesGameData.h"
#include "game/model/ScoreSheet.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ruvo {

class GameDataUpdateEvent;

// The harvest board: a left and a right side, each an ordered list of chunks. A chunk is a run of
// score cells sharing one crop and, as a rule, one bonus that a player earns once their points in
// the chunk's cells reach its threshold. Sides are column 0 (left) and 1 (right); chunks count from
// 0 on each side, and sections number them over the whole board, left side first. The record is
// shared with the game record, not copied: the score sheet names each chunk's crop bundle and image
// on it, and every reader of the layout sees those names.
class HarvestGameLayout : public GameLayout {
public:
    static constexpr int LeftColumnIndex = 0;
    static constexpr int RightColumnIndex = 1;

    using Chunk = std::shared_ptr<HarvestColumnDto>;
    using ChunkList = std::vector<std::shared_ptr<HarvestColumnDto>>;

    explicit HarvestGameLayout(const std::shared_ptr<GameLayoutDto>& dto);

    const std::shared_ptr<HarvestGameLayoutDto>& HarvestLayout() const { return _harvestLayout; }
    // None without a harvest record or without that side.
    const ChunkList* LeftColumnsDto() const;
    const ChunkList* RightColumnsDto() const;
    const ChunkList* ColumnsDto(int columnIndex) const;

    // Column 0 reads the left side, 1 the right; another column gives none silently, a chunk index
    // past the side gives none with a warning naming the side.
    Chunk GetColumnChunk(int columnIndex, int columnChunkIndex) const;
    // The first chunk, left side first, holding a cell with that id.
    Chunk GetColumnChunk(int cellId) const;
    // In cell order; empty without such a chunk.
    std::vector<int> GetColumnChunkCellIds(int columnIndex, int columnChunkIndex) const;

    static std::optional<std::int32_t> GetColumnChunkBonusThreshold(const HarvestColumnDto* chunk);
    std::optional<std::int32_t> GetColumnChunkBonusThreshold(int cellId) const;
    std::optional<std::int32_t> GetColumnChunkBonusThreshold(int columnIndex, int columnChunkIndex) const;
    static std::optional<std::int32_t> GetColumnChunkBonusPoints(const HarvestColumnDto* chunk);
    std::optional<std::int32_t> GetColumnChunkBonusPoints(int cellId) const;
    std::optional<std::int32_t> GetColumnChunkBonusPoints(int columnIndex, int columnChunkIndex) const;

    // Searches the left side first, then the right, chunks and cells in order; the first match wins.
    std::optional<RollCategory> GetRollCategoryByCellId(int cellId) const override;
    std::vector<std::shared_ptr<const GameCellDto>> GetAllGameCellDtos() const override;
    std::vector<std::shared_ptr<const GameCellDto>> GetCellsOfRollCategory(RollCategory category) const override;
    std::shared_ptr<const GameCellDto> GetCellDtoById(int cellId) const override;
    // The score cells of both sides; bonus and filler items are not counted.
    int CellCount() const override { return _cellCount; }
    bool UsesScoreSheetSystem() const override { return true; }
    // The harvest score sheet (HarvestScoreSheet.h).
    std::unique_ptr<ScoreSheet> CreateScoreSheet(DynamicGameboard* gameboard) const override;

private:
    // Walks both sides in search order until visit answers true.
    void ForEachCell(const std::function<bool(const std::shared_ptr<GameCellDto>&)>& visit) const;

    std::shared_ptr<HarvestGameLayoutDto> _harvestLayout;
    int _cellCount = 0;
};

class HarvestGameData : public DefaultReusableGameModesGameData {
public:
    explicit HarvestGameData(std::shared_ptr<ruvo::GameDtoV2> game);

    ruvo::GameType GameType() const override { return GameType::Harvest; }
    bool UsesScoreSheet() const override { return true; }
    bool ShouldAlwaysShowInventory() const override { return false; }
    bool QualifyForBonusWithSingleQuintara() const override { return false; }
    bool InterstitialsDrivenByGamePlay() const override { return true; }
    bool ShouldShowVanityGameboard() const override { return true; }
    bool ShouldDisableMenuButtonWhenCantSubmitTurn() const override { return true; }
    bool DisableGameboardBonusRollStore() const override { return IsGameOver(); }
    bool ShouldShowLoadingSplashScreen() const override { return true; }
    bool ShouldAlwaysShowLoadingSplashScreen() const override { return true; }
    bool ShouldSkipAdInLastTurn() const override { return true; }
};

// A player's total on the harvest board: every scored cell's points (negative ones as 0) plus the
// bonus of each chunk whose points reach its threshold. Toward a threshold a cell counts without its
// five-of-a-kind bonus; in the total it counts whole.
class HarvestGameState : public DefaultReusableGameModesGameState {
public:
    HarvestGameState(
        std::shared_ptr<GamePlayerBaseDto> gamePlayerBaseDto, std::shared_ptr<const GameLayout> gameLayout);

    std::int64_t Score() const override;
    int GetColumnChunkBonusPoints(const HarvestGameLayout& layout, int columnIndex, int columnChunkIndex) const;
    // False for a cell the player has not scored.
    bool HarvestFertilizerUsedInCell(int cellId) const;

private:
    std::shared_ptr<GamePlayerBaseDto> _player;
};

// A score cell of the harvest sheet: the category times the cell's multiplier (whole part), with the
// chunk's crop. It follows the newest layout of its game, and reads both players' fertilizer flags.
class HarvestCellInfo : public RegularCategoryCellInfo, public IScoreSheetItem {
public:
    // Without a cell record only the subscription is made.
    HarvestCellInfo(const IGameboardScoring* gameboard, std::shared_ptr<const GameCellDto> cellDto,
        std::shared_ptr<HarvestCropDto> crop, int x, int y, int columnChunkIndex, int sectionIndex,
        bool isFirstCellFromGroup);
    ~HarvestCellInfo() override;
    HarvestCellInfo(const HarvestCellInfo&) = delete;
    HarvestCellInfo& operator=(const HarvestCellInfo&) = delete;

    bool IsFirstCellFromGroup = false;
    // The chunk's own crop record.
    std::shared_ptr<HarvestCropDto> CellCrop;
    bool IsFertilizerUsed = false;
    bool IsOpponentFertilizerUsed = false;

    void UpdateFertilizeUsed();
    // The multiplier is read from the new record only by UpdateMultiplier.
    void UpdateCellDto(std::shared_ptr<const GameCellDto> cellDto) { _record = std::move(cellDto); }
    // The newest record of the cell (the layout's at construction, a newer layout's since).
    const std::shared_ptr<const GameCellDto>& CellDto() const { return _record; }
    // Takes the multiplier again from the newest record.
    void UpdateMultiplier();

private:
    void OnGameDataUpdate(const GameDataUpdateEvent& event);

    std::shared_ptr<const GameCellDto> _record;
    std::function<void()> _unsubscribe;
};

// The bonus cell under a chunk: the device player's upper-section bonus, with the chunk's crop and
// whether each player has reached the threshold (set by the sheet and the board's animations).
class HarvestBonusCategoryCellInfo : public BonusSectionCategoryCellInfo, public IScoreSheetItem {
public:
    HarvestBonusCategoryCellInfo(const IGameboardScoring* gameboard, const std::shared_ptr<const ColumnBonusDto>& bonus,
        std::shared_ptr<HarvestCropDto> crop, int columnIndex, int rowIndex, int columnChunkIndex, int sectionIndex);

    std::shared_ptr<HarvestCropDto> CellCrop;
    bool BonusSectionReached = false;
    bool OpponentBonusSectionReached = false;
};

// A filler that keeps the harvest columns level.
class HarvestEmptyCellInfo : public ScoreSheetEmptyCellInfo, public IScoreSheetItem {
public:
    using ScoreSheetEmptyCellInfo::ScoreSheetEmptyCellInfo;
};

// The cell infos of one column, by row.
class HarvestColumnInfo : public IScoreSheetItem {
public:
    HarvestColumnInfo(int index, const class Gameboard* gameboard);

    int Index;
    std::vector<std::shared_ptr<GameboardCategoryCellInfo>> HarvestCellInfoList;
    std::optional<std::string> GameId;

    // A missing cell is ignored.
    void AddHarvestCell(const std::shared_ptr<GameboardCategoryCellInfo>& cellInfo);
    std::shared_ptr<GameboardCategoryCellInfo> CellAtRow(int row) const;
    // By index; any column comes after a missing one (1).
    int CompareTo(const HarvestColumnInfo* other) const;

private:
    const class Gameboard* _gameboard;
    std::map<int, std::shared_ptr<GameboardCategoryCellInfo>> _cellsByRow;
};

} // namespace ruvo
