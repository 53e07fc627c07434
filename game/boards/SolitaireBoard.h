#pragma once

#include "core/games/GridGameLayoutDto.h"
#include "game/model/DefaultReusableGameModesGameState.h"
#include "game/model/GameLayout.h"
#include "game/model/GameboardCategoryCellInfo.h"
#include "game/model/ReusableGameModesGameData.h"
#include "game/model/ScoreSheet.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace ruvo {

// Cards in stacks on a grid: the cards that share a column and row form a stack, lying in the order
// of their stack position. A stack whose every card holds a non-zero score is cleared and earns
// BonusPoints. A missing record or cell list reads as empty.
class SolitaireGameLayout : public GameLayout {
public:
    explicit SolitaireGameLayout(const std::shared_ptr<GameLayoutDto>& dto);

    // A sample board for previews, from the application resource "SolitaireGameLayout". A missing or
    // malformed resource is logged and throws DefaultGameLayoutError.
    static std::shared_ptr<SolitaireGameLayout> GetTestSolitaireGameLayout();

    // From the cell index, where a later cell with a repeated id wins.
    std::optional<RollCategory> GetRollCategoryByCellId(int cellId) const override;
    std::vector<std::shared_ptr<const GameCellDto>> GetAllGameCellDtos() const override;
    std::vector<std::shared_ptr<const GameCellDto>> GetCellsOfRollCategory(RollCategory category) const override;
    // The first cell in the list with the id.
    std::shared_ptr<const GameCellDto> GetCellDtoById(int cellId) const override;
    std::shared_ptr<const SolitaireGameCellDto> GetSolitaireGameCellDto(int cellId) const;
    int CellCount() const override;
    int MaxRowIndex() const;
    int MaxColumnIndex() const;
    // 0 when unset.
    int BonusPoints() const;

private:
    const std::vector<std::shared_ptr<SolitaireGameCellDto>>* Cells() const;

    std::shared_ptr<const SolitaireGameLayoutDto> _solitaireLayout;
    std::map<int, std::shared_ptr<const SolitaireGameCellDto>> _cellsById;
};

// One card: its category (a draw may change it), its place in the stack (Z) and the board's extent.
class SolitaireCellInfo : public GameboardCategoryCellInfo {
public:
    // Without a cell nothing is set.
    SolitaireCellInfo(const IGameboardScoring* gameboard, const std::shared_ptr<const SolitaireGameCellDto>& cellDto,
        int maxRows, int maxColumns);

    void SetCellCategory(RollCategory category) { CellCategory = category; }
    // The dice in the card's category; a five of a kind that would score 0 scores the bonus instead.
    int Evaluate(std::span<const std::int32_t> rolls) const override;
    // By stack position; a missing other card sorts first (1).
    int CompareTo(const GameboardCategoryCellInfo* other) const override;

    RollCategory CellCategory = RollCategory::Ones;
    int Z = 0;
    int MaxColumns = 0;
};

class SolitaireStack {
public:
    SolitaireStack(int columnIndex, int rowIndex, int bonusPoints)
        : ColumnIndex(columnIndex)
        , RowIndex(rowIndex)
        , BonusPoints(bonusPoints)
    { }

    void AddCellInfo(std::shared_ptr<SolitaireCellInfo> cellInfo);
    // Removes the first card, if any.
    void RemoveCellInfo();
    // Every card holds a device-player score other than 0 (five-of-a-kind bonus included); an empty
    // stack is cleared. A card whose id is not a number keeps the stack open, with a warning.
    bool IsStackCleared() const;
    // By column; a missing other stack sorts first (1).
    int CompareTo(const SolitaireStack* other) const;

    int ColumnIndex = 0;
    int RowIndex = 0;
    int BonusPoints = 0;
    std::optional<std::vector<std::shared_ptr<SolitaireCellInfo>>> SolitaireCellInfoList;
};

class SolitaireRow : public IScoreSheetItem {
public:
    explicit SolitaireRow(int index)
        : Index(index)
    { }

    void AddRow(std::shared_ptr<SolitaireStack> stack);
    // By index; a missing other row sorts first (1).
    int CompareTo(const SolitaireRow* other) const;

    int Index = 0;
    std::optional<std::vector<std::shared_ptr<SolitaireStack>>> SolitaireStacks;
};

// A player's total: every cell's points (negative as 0) plus BonusPoints for each stack position whose
// every cell state holds points above 0. Cell states without a layout card add points but no stack.
class SolitaireGameState : public DefaultReusableGameModesGameState {
public:
    using DefaultReusableGameModesGameState::DefaultReusableGameModesGameState;
    std::int64_t Score() const override;
};

class SolitaireGameData : public ReusableGameModesGameData {
public:
    explicit SolitaireGameData(std::shared_ptr<ruvo::GameDtoV2> game)
        : ReusableGameModesGameData(std::move(game))
    { }

    ruvo::GameType GameType() const override { return GameType::Solitaire; }
    bool ShouldAlwaysShowInventory() const override { return true; }
    // A five of a kind earns the bonus without a scored five-of-a-kind cell (it scores in any card).
    bool QualifyForBonusWithSingleQuintara() const override { return true; }
    bool InterstitialsDrivenByGamePlay() const override { return true; }
    bool ShouldShowVanityGameboard() const override { return false; }
    bool ShouldDisableMenuButtonWhenCantSubmitTurn() const override { return true; }
    bool DisableGameboardBonusRollStore() const override { return IsGameOver(); }
    bool ShouldShowLoadingSplashScreen() const override { return true; }
    bool ShouldSkipAdInLastTurn() const override { return true; }
    bool IsWeeklyChallengeCompatible() const override { return false; }
    bool IsPVE() const override { return true; }
};

// The solitaire screen starts (true) or ends (false) a draw.
struct SolitaireDrawCardEvent {
    bool IsDrawing = false;
};
// The stacks' placement on screen is to be computed again.
struct SolitaireLayoutResetEvent { };
// A card's screen refreshed; stacks check whether they are cleared.
struct SolitaireCellRefreshEvent { };

// A stack's cleared state changed from what its screen shows. The clearing animation is a component of the screen's
// (a sequenceable, not yet started), held weakly: the engine owns it.
struct SolitaireStackClearedEvent {
    SolitaireStackClearedEvent(bool isCleared, std::shared_ptr<ruvo::SolitaireStack> stack,
        engine::Handle<engine::Component> revealStackClearedSequenceable)
        : IsCleared(isCleared)
        , SolitaireStack(std::move(stack))
        , RevealStackClearedSequenceable(std::move(revealStackClearedSequenceable))
    { }

    bool IsCleared;
    std::shared_ptr<ruvo::SolitaireStack> SolitaireStack;
    engine::Handle<engine::Component> RevealStackClearedSequenceable;
};

} // namespace ruvo
