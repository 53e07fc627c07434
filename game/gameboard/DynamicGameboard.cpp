/*
 * Turns a game's layout into the cells of the board and answers questions about them: what a roll
 * is worth in a cell, who has scored there, and whether five of a kind earns a bonus. Construction
 * picks one path by layout kind and fills the cell list, the id index or the solitaire rows.
 * Selecting a cell scores the current roll through that index, stores the result as pending and
 * announces the change. Player scores are read from the game data at each query, not kept in the
 * cells. Puzzle, bingo and solitaire rules build on these same lookups.
 */
#include "game/gameboard/DynamicGameboard.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/live_events/GameEventResponse.h"
#include "game/gameboard/StaticGameboard.h"

#include <algorithm>
#include <cmath>

namespace ruvo {

// The base class takes over the arguments before the body runs, so the cells are filled through
// GameData(), and the moved-from parameters must not be used there.
DynamicGameboard::DynamicGameboard(std::shared_ptr<ruvo::GameData> gameData,
    std::shared_ptr<IRulesService> rulesService, std::shared_ptr<ITurnSubmitter> turnSubmitter,
    std::shared_ptr<IRollService> rollService, bool skipGetGameTurnDto,
    std::shared_ptr<ruvo::GameEventData> gameEventData)
    : Gameboard(std::move(gameData), std::move(rulesService), std::move(turnSubmitter), std::move(rollService),
        skipGetGameTurnDto, std::move(gameEventData))
{
    PopulateCategoryCells();
}

// Returns a reference, so a board without game data needs an empty pointer that outlives the call;
// the static one serves for that. Callers test the result before using it.
const std::shared_ptr<ruvo::GameLayout>& DynamicGameboard::GameLayout() const
{
    static const std::shared_ptr<ruvo::GameLayout> none;
    return GameData() ? GameData()->GameLayout() : none;
}

// A cell without an id goes into the list but cannot be found by id. If two cells share an id, the
// list keeps both and the index keeps the later one. The index entry is made first because the
// last line moves the pointer away.
void DynamicGameboard::Add(std::shared_ptr<GameboardCategoryCellInfo> cell)
{
    if (cell->GameCellId) {
        _gameboardCellIdToCellInfo[*cell->GameCellId] = cell;
    }
    _gameboardCategoryCells.push_back(std::move(cell));
}

// Starts from empty collections, so filling again does not double the cells. The first matching
// layout kind wins, and a layout that matches none leaves the board empty with a warning.
void DynamicGameboard::PopulateCategoryCells()
{
    _gameboardCategoryCells.clear();
    _gameboardCellIdToCellInfo.clear();
    _solitaireRows.clear();
    const auto& layout = GameLayout();
    // Timed-jackpot grids come with their board variant; until then their layout is unsupported.
    if (const auto* grid = dynamic_cast<const BingoGameLayout*>(layout.get()); grid && grid->IsGridLayout()) {
        // The grid is taken as square: 25 cells give 5 rows. A count that is not a square is
        // rounded down, so 24 cells give 4.
        const int maxRows = static_cast<int>(std::sqrt(static_cast<double>(grid->CellCount())));
        for (const auto& cell : grid->GetAllGameCellDtos()) {
            if (auto gridCell = std::dynamic_pointer_cast<const GridGameCellDto>(cell)) {
                auto info = std::make_shared<BingoCellInfo>(this, gridCell);
                info->MaxRows = maxRows;
                Add(std::move(info));
            }
        }
        // The layout's own order is not relied on. The index holds pointers, not positions, so
        // sorting the list leaves it valid.
        std::stable_sort(
            _gameboardCategoryCells.begin(), _gameboardCategoryCells.end(), GameboardCategoryCellInfo::InReadingOrder);
        return;
    }
    // The score sheet builds its own cells and then writes them into the id index, so scoring by
    // id works as for the other layouts. The branch returns even when no sheet was created, and no
    // other kind is tried.
    if (layout && layout->UsesScoreSheetSystem()) {
        _scoreSheet = layout->CreateScoreSheet(this);
        if (_scoreSheet) {
            _scoreSheet->PopulateCategoryCells(*layout, this);
            _scoreSheet->AssignCellIdToCellInfo(_gameboardCellIdToCellInfo);
        }
        return;
    }
    if (const auto* solitaire = dynamic_cast<const SolitaireGameLayout*>(layout.get())) {
        ProcessSolitaireLayout(*solitaire);
        return;
    }
    // A puzzle layout is also a two-column layout, so it must be tested first; the next test would
    // otherwise match it and build plain cells without puzzle elements.
    if (const auto* puzzle = dynamic_cast<const PuzzleGameLayout*>(layout.get())) {
        ProcessTwoColumnGameLayout(*puzzle, true);
        return;
    }
    if (const auto* columns = dynamic_cast<const TwoColumnGameLayout*>(layout.get())) {
        ProcessTwoColumnGameLayout(*columns, false);
        return;
    }
    LogManager::Instance().GetLogger("Gameboard")->Warn("Gameboard is set with an invalid layout");
}

// Sorts the cards into rows, each row into stacks by column, and each stack into cards by Z. Rows
// and stacks are created when their first card turns up. The cards go into the id index and the
// rows but not into the flat cell list, so code that walks _gameboardCategoryCells does not meet
// them.
void DynamicGameboard::ProcessSolitaireLayout(const SolitaireGameLayout& layout)
{
    for (const auto& cell : layout.GetAllGameCellDtos()) {
        auto card = std::dynamic_pointer_cast<const SolitaireGameCellDto>(cell);
        if (!card) {
            continue;
        }
        auto info = std::make_shared<SolitaireCellInfo>(this, card, layout.MaxRowIndex(), layout.MaxColumnIndex());
        // Indexed here because info is moved into its stack at the end of the loop.
        if (info->GameCellId) {
            _gameboardCellIdToCellInfo[*info->GameCellId] = info;
        }
        auto row = std::find_if(_solitaireRows.begin(), _solitaireRows.end(),
            [&card](const auto& candidate) { return candidate->Index == card->Row; });
        if (row == _solitaireRows.end()) {
            _solitaireRows.push_back(std::make_shared<SolitaireRow>(card->Row));
            // push_back may invalidate iterators, so row is taken again from the new end.
            row = std::prev(_solitaireRows.end());
        }
        std::shared_ptr<SolitaireStack> stack;
        // A new row has no stack list until AddRow gives it one, hence the check before searching.
        if ((*row)->SolitaireStacks) {
            for (const auto& candidate : *(*row)->SolitaireStacks) {
                if (candidate->ColumnIndex == card->Column) {
                    stack = candidate;
                    break;
                }
            }
        }
        if (!stack) {
            // The constructor takes the column before the row.
            stack = std::make_shared<SolitaireStack>(card->Column, card->Row, layout.BonusPoints());
            (*row)->AddRow(stack);
        }
        stack->AddCellInfo(std::move(info));
    }
    // Sorting waits until all cards are placed, since they may come in any order. Afterwards rows
    // run by index, stacks by column, and cards from the lowest Z to the highest.
    std::stable_sort(_solitaireRows.begin(), _solitaireRows.end(),
        [](const auto& left, const auto& right) { return left->Index < right->Index; });
    for (auto& row : _solitaireRows) {
        if (!row->SolitaireStacks) {
            continue;
        }
        std::stable_sort(row->SolitaireStacks->begin(), row->SolitaireStacks->end(),
            [](const auto& left, const auto& right) { return left->ColumnIndex < right->ColumnIndex; });
        for (auto& stack : *row->SolitaireStacks) {
            if (stack->SolitaireCellInfoList) {
                std::stable_sort(stack->SolitaireCellInfoList->begin(), stack->SolitaireCellInfoList->end(),
                    [](const auto& left, const auto& right) { return left->Z < right->Z; });
            }
        }
    }
}

// Both columns are filled to a common minimum height, and the taller result becomes MaxRows for
// each cell. With 6 rows and a bonus on the left and 5 rows on the right, minRows is max(6 + 1, 5)
// = 7, so the right column gets two empty cells.
void DynamicGameboard::ProcessTwoColumnGameLayout(const TwoColumnGameLayout& layout, bool isPuzzleGame)
{
    int minRows = std::max(
        layout.LeftColumnRowCount() + (layout.LeftColumnBonusPoints() ? 1 : 0), layout.RightColumnRowCount());
    int rows = std::max(AddColumnCategoryCells(layout.LeftColumnDto().get(), 0, minRows, isPuzzleGame),
        AddColumnCategoryCells(layout.RightColumnDto().get(), 1, minRows, isPuzzleGame));
    // Done last because the final height is known only after both columns have been built.
    for (auto& cell : _gameboardCategoryCells) {
        cell->MaxRows = rows;
    }
}

// Adds the column's cells from the top, then its bonus cell, then empty cells down to minRows, and
// returns the number of rows used. A null column gives only empty cells.
int DynamicGameboard::AddColumnCategoryCells(const ColumnDto* column, int columnIndex, int minRows, bool isPuzzleGame)
{
    int row = 0;
    const PuzzleElementMap* players = isPuzzleGame ? PlayerPuzzleElements() : nullptr;
    // The opponent's elements come by value, so this local keeps them alive while the loop passes
    // a pointer to them.
    auto opponents = isPuzzleGame ? OpponentPuzzleElements() : std::nullopt;
    std::shared_ptr<PuzzleCategoryCellInfo> previous;
    if (column && column->GameCells) {
        // The left column keeps its seventh row for the bonus cell.
        int limit = columnIndex == 0 ? MaxRowCount - 1 : MaxRowCount;
        for (const auto& cell : *column->GameCells) {
            if (row >= limit) {
                break;
            }
            // A null cell takes no row, so the next one moves up: A, null, B end in rows 0 and 1.
            if (!cell) {
                continue;
            }
            if (isPuzzleGame) {
                auto info = std::make_shared<PuzzleCategoryCellInfo>(this, cell, columnIndex, row,
                    GetCellPuzzleElements(players, cell->GameCellId),
                    GetCellPuzzleElements(opponents ? &*opponents : nullptr, cell->GameCellId));
                // Neighbours are linked once the lower one exists, in both directions. The
                // column's first cell keeps no CellAbove and its last no CellBelow.
                if (previous) {
                    info->CellAbove = previous->CellDto();
                    previous->CellBelow = cell;
                }
                previous = info;
                Add(std::move(info));
            } else {
                Add(std::make_shared<RegularCategoryCellInfo>(this, cell, columnIndex, row));
            }
            ++row;
        }
    }
    // The bonus takes the row after the last cell: six cells fill rows 0 to 5 and the bonus gets
    // row 6.
    if (column && column->Bonus) {
        Add(std::make_shared<BonusSectionCategoryCellInfo>(this, column->Bonus, columnIndex, row));
        ++row;
    }
    while (row < minRows) {
        Add(std::make_shared<EmptyCategoryCellInfo>(columnIndex, row));
        ++row;
    }
    return row;
}

// Gives 0 when there are no dice or the id is unknown, but DefaultPendingScoreValue when the rules
// throw. The latter is the value the board uses for having no pending score, so a roll that cannot
// be scored does not pass for one worth 0.
int DynamicGameboard::EvaluateScoreByGameCellId(const std::string& cellId, std::span<const std::int32_t> values) const
{
    auto found = _gameboardCellIdToCellInfo.find(cellId);
    if (values.empty() || found == _gameboardCellIdToCellInfo.end() || !found->second) {
        return 0;
    }
    try {
        return found->second->Evaluate(values);
    } catch (const std::exception& error) {
        LogManager::Instance().GetLogger("Gameboard")->Warn(std::string("The roll cannot be scored: ") + error.what());
        return DefaultPendingScoreValue;
    }
}

// Changes the selected cell and, when there is a roll, its pending score. Selecting the same cell
// again does nothing and raises no event. An empty id clears the cell, the category and the
// pending score together.
void DynamicGameboard::SelectCellId(std::optional<int> cellId)
{
    if (cellId == SelectedCellId()) {
        return;
    }
    if (cellId) {
        // Without game data only the selection can be recorded: there is nothing to score and no
        // event is raised.
        if (!GameData()) {
            SetSelection(cellId, SelectedRollCategory());
            return;
        }
        auto roll = CurrentRoll();
        if (GameLayout() && roll) {
            auto category = GetRollCategoryByCellId(*cellId);
            SetSelection(cellId, category);
            // The dice may not be available as numbers. In that case, or when the cell has no
            // category, the pending score is reset so that the previous cell's value does not
            // linger.
            auto values = roll->RollIntArray();
            // A cell description multiplies what the rules give: a negative result is never a score.
            SetPendingScore(category && values ? EvaluateScoreByGameCellId(std::to_string(*cellId), *values)
                                               : DefaultPendingScoreValue);
        } else {
            // With no roll to judge, the earlier category and the pending score are left as they
            // are.
            SetSelection(cellId, SelectedRollCategory());
        }
    } else {
        SetSelection(std::nullopt, std::nullopt);
        SetPendingScore(DefaultPendingScoreValue);
    }
    // In puzzles the ice animation reset goes out before the selection event. The latter carries
    // _submittingFakeTurn, so listeners can tell a made-up selection from the player's own.
    if (GameData()) {
        if (GameType() == GameType::Puzzles) {
            DomainEvents::Raise(ResetIceBlockAnimationStateOnCellSelected {cellId});
        }
        RaiseSelectedCellChanged(_submittingFakeTurn);
    }
}

// Gives 0 without a player or game data, so 0 alone does not tell an open cell from one scored
// with nothing; HasPlayerScore answers that.
std::int64_t DynamicGameboard::GetPlayerScore(
    const ClientPlayerData* player, int cellId, bool includeQuintaraBonus) const
{
    return player && GameData() ? player->GetPointsByCellId(cellId, GameLayout().get(), Rules(), includeQuintaraBonus)
                                : 0;
}

bool DynamicGameboard::HasPlayerScore(const ClientPlayerData* player, int cellId) const
{
    return player && GameData() && player->HasScoreInCell(cellId, GameLayout().get());
}

bool DynamicGameboard::HasPlayerQuintaraBonus(const ClientPlayerData* player, int cellId) const
{
    return player && GameData() && player->HasQuintaraBonusInCell(cellId, GameLayout().get(), Rules());
}

// In this wrapper and those below, the raw pointer is used only within the call expression, while
// the shared pointer it comes from is still alive. A missing player arrives as null and gives
// false or 0.
bool DynamicGameboard::HasDevicePlayerScore(int cellId) const
{
    return HasPlayerScore(DevicePlayer().get(), cellId);
}

bool DynamicGameboard::HasOpponentPlayerScore(int cellId) const
{
    return HasPlayerScore(OpponentDto().get(), cellId);
}

std::int64_t DynamicGameboard::GetDevicePlayerScore(int cellId) const
{
    return GetPlayerScore(DevicePlayer().get(), cellId, false);
}

std::int64_t DynamicGameboard::GetDevicePlayerScoreWithQuintaraBonus(int cellId) const
{
    return GetPlayerScore(DevicePlayer().get(), cellId, true);
}

std::int64_t DynamicGameboard::GetOpponentPlayerScore(int cellId) const
{
    return GetPlayerScore(OpponentDto().get(), cellId, false);
}

std::int64_t DynamicGameboard::GetOpponentPlayerScoreWithQuintaraBonus(int cellId) const
{
    return GetPlayerScore(OpponentDto().get(), cellId, true);
}

bool DynamicGameboard::HasOpponentPlayerQuintaraBonus(int cellId) const
{
    return HasPlayerQuintaraBonus(OpponentDto().get(), cellId);
}

bool DynamicGameboard::HasDevicePlayerQuintaraBonus(int cellId) const
{
    return HasPlayerQuintaraBonus(DevicePlayer().get(), cellId);
}

// If the bonus is worth 50, a cell with 0 points of its own and a bonus gives 50, while a cell
// with 25 points and a bonus gives 25.
std::int64_t DynamicGameboard::GetDevicePlayerScoreWithQuintaraIfNotScoredWithoutQuintaraIfScored(int cellId) const
{
    auto score = GetDevicePlayerScore(cellId);
    if (score == 0 && HasDevicePlayerQuintaraBonus(cellId) && Rules()) {
        return Rules()->FiveOfAKindBonusValue();
    }
    return score;
}

// Asking for the opponent in a game that has none falls through to the device player's score.
// Without either player the result is 0.
std::int64_t DynamicGameboard::GetUpperSectionScore(bool isOpponent) const
{
    auto opponent = OpponentDto();
    if (isOpponent && opponent) {
        return opponent->LeftColumnScore(Rules(), false);
    }
    auto device = DevicePlayer();
    return device ? device->LeftColumnScore(Rules(), false) : 0;
}

// One open cell of the category is enough. A layout without such cells gives false, the same as
// one where all are scored.
bool DynamicGameboard::HasEmptyQuintaraCell() const
{
    const auto& layout = GameLayout();
    if (!layout) {
        return false;
    }
    for (const auto& cell : layout->GetCellsOfRollCategory(RollCategory::Quintara)) {
        if (cell && !HasDevicePlayerScore(cell->GameCellId)) {
            return true;
        }
    }
    return false;
}

// An open cell for the five of a kind comes before the bonus, so ExtraQuintara is possible only
// when no such cell is left and the roll qualifies.
Gameboard::QuintaraAnimType DynamicGameboard::CheckForQuintara() const
{
    if (!IsCurrentRollQuintara()) {
        return QuintaraAnimType::NoAnim;
    }
    if (HasEmptyQuintaraCell()) {
        return QuintaraAnimType::FirstQuintara;
    }
    return ShouldQualifyForQuintaraBonus() ? QuintaraAnimType::ExtraQuintara : QuintaraAnimType::NoAnim;
}

// Can be true only for the selected cell, and only with a rolled five of a kind and a pending
// score. The first test must come before the others, because a roll that is being scored for its
// own value could pass them all.
bool DynamicGameboard::HasDevicePlayerPendingQuintaraBonus(int cellId) const
{
    if (GameData() && GameData()->QualifyForBonusWithSingleQuintara() && Rules()
        && PendingScore() == Rules()->FiveOfAKindValue() && HasPendingScore()) {
        return false; // the five of a kind is scored for its own points
    }
    if (!HasRolled() || !ShouldQualifyForQuintaraBonus() || !HasPendingScore()) {
        return false;
    }
    if (SelectedCellId() != cellId) {
        return false;
    }
    if (SelectedRollCategory() == RollCategory::Quintara && !CanHaveQuintaraBonusOnQuintaraCell()) {
        return false;
    }
    return IsCurrentRollQuintara();
}

bool DynamicGameboard::ShowToolTipsInScoredCells() const
{
    const auto& layout = GameLayout();
    return !(layout && (layout->IsStarsLayout() || layout->IsBingoLayout()));
}

bool DynamicGameboard::ShouldAlwaysShowInventory() const
{
    return GameData() && GameData()->ShouldAlwaysShowInventory();
}

bool DynamicGameboard::IsGameOver() const
{
    return GameData() && GameData()->IsGameOver();
}

// A score sheet, when there is one, decides alone. Otherwise the game must ask for the blocking,
// and the button is then off when the sheet is full, for example after 13 turns on a board of 13,
// or while a turn is being submitted.
bool DynamicGameboard::DisabledMenuButton() const
{
    const auto& layout = GameLayout();
    if (layout && layout->UsesScoreSheetSystem() && _scoreSheet) {
        return _scoreSheet->ShouldDisableMenuButton();
    }
    if (!GameData() || !GameData()->ShouldDisableMenuButtonWhenCantSubmitTurn()) {
        return false;
    }
    auto device = DevicePlayer();
    // State may be null when there is no device player, in which case only a running submission
    // disables the button.
    auto state = device ? device->GetGameStateBase() : nullptr;
    if (state && state->TurnCount() == state->GameboardSize()) {
        return true;
    }
    return IsSubmittingTurn();
}

std::optional<RollCategory> DynamicGameboard::GetRollCategoryByCellId(int cellId) const
{
    // A puzzle cell's looping category is judged on this board, whether or not it is the open one.
    if (const auto* puzzle = dynamic_cast<const PuzzleGameLayout*>(GameLayout().get())) {
        // Uses the layout's own maps, not OpponentPuzzleElements(), so the mirror made for the
        // intro plays no part. Either element may be missing, and if the pair gives no category
        // the base class's lookup decides.
        auto player = PuzzleUtilities::GetPuzzleElementForCell(
            &puzzle->PlayerPuzzleElements, cellId, PuzzleType::LoopingCategory);
        auto opponent = PuzzleUtilities::GetPuzzleElementForCell(
            &puzzle->OpponentPuzzleElements, cellId, PuzzleType::LoopingCategory);
        if (auto category
            = PuzzleUtilities::GetCurrentLoopingPuzzleCategory(player.get(), opponent.get(), cellId, this)) {
            return category;
        }
    }
    return Gameboard::GetRollCategoryByCellId(cellId);
}

// A cell id of -1 means that none was recorded. The category is then translated by the static
// board's mapping, and without a category there is no cell.
std::optional<int> DynamicGameboard::LastRollCellId() const
{
    if (int cellId = OpponentLastRollCellId(); cellId != -1) {
        return cellId;
    }
    auto category = OpponentLastRollCategory();
    return category ? StaticGameboard::CategoryToCellId(*category) : std::nullopt;
}

// Puzzles.

namespace {

const PuzzleGameLayout* Puzzle(const std::shared_ptr<ruvo::GameLayout>& layout)
{
    return dynamic_cast<const PuzzleGameLayout*>(layout.get());
}

// May return null when the service is not registered, so callers test the result.
template<class T> T* Service()
{
    return CommonServiceFactory::GetServiceIfExists<T>();
}

// The response must not be null. A missing event id is passed on as an empty string, and without a
// games manager nothing happens.
void RaiseGameModeGameOver(const std::shared_ptr<GameEventResponse>& response, GameEventType eventType)
{
    if (auto* games = Service<IGameboardGamesManager>()) {
        games->GameModeGameOver(response->Game, response, response->EventId.value_or(std::string()), eventType);
    }
}

} // namespace

// Holds only before the first turn is counted, for a puzzle with elements, while the flag is set.
// Either a played turn or DisableRequiresIntroAnimation() ends it.
bool DynamicGameboard::RequiresPuzzleIntroAnimation() const
{
    const auto* puzzle = Puzzle(GameLayout());
    const auto* data = dynamic_cast<const DefaultPuzzleGameData*>(GameData().get());
    return puzzle && TurnCount() == 0 && !puzzle->PlayerPuzzleElements.empty() && data && data->RequiresIntroAnimation;
}

void DynamicGameboard::DisableRequiresIntroAnimation()
{
    if (auto* data = dynamic_cast<DefaultPuzzleGameData*>(GameData().get())) {
        data->RequiresIntroAnimation = false;
    }
}

// Points into the layout and copies nothing, so the pointer must not be kept longer than the
// layout.
const PuzzleElementMap* DynamicGameboard::PlayerPuzzleElements() const
{
    const auto* puzzle = Puzzle(GameLayout());
    return puzzle ? &puzzle->PlayerPuzzleElements : nullptr;
}

// Returns a map by value because the mirror exists nowhere else. While the intro is due, each call
// makes new elements, so pointers from two calls differ even for the same key.
std::optional<PuzzleElementMap> DynamicGameboard::OpponentPuzzleElements() const
{
    const auto* puzzle = Puzzle(GameLayout());
    if (!puzzle) {
        return std::nullopt;
    }
    // The first condition already requires game data, so GameData() can be dereferenced in the
    // second.
    if (RequiresPuzzleIntroAnimation() && !GameData()->IsSoloGame) {
        // The opponent's board starts as a mirror of the device player's.
        PuzzleElementMap mirror;
        for (const auto& [key, element] : puzzle->PlayerPuzzleElements) {
            if (element) {
                mirror[key] = std::make_shared<PuzzleElement>(*element, false);
            }
        }
        return mirror;
    }
    return puzzle->OpponentPuzzleElements;
}

PuzzleElementList DynamicGameboard::GetCellPuzzleElements(const PuzzleElementMap* elements, int cellId)
{
    PuzzleElementList found;
    if (!elements) {
        return found;
    }
    for (const auto& [key, element] : *elements) {
        if (!element) {
            continue;
        }
        // A flying multiplier is found where it is displayed, other elements at their own cell. A
        // multiplier with CellId 3 and DisplayCellId 7 is returned for cell 7 and not for cell 3.
        const int placed = element->IsType(PuzzleType::FlyingMultiplier) ? element->DisplayCellId() : element->CellId();
        if (placed == cellId) {
            found.push_back(element);
        }
    }
    return found;
}

// The result shares ownership of the elements, so they stay valid after the temporary opponent map
// is gone.
PuzzleElementList DynamicGameboard::GetPuzzleElementsOfType(std::string_view type, bool isPlayer) const
{
    PuzzleElementList found;
    auto collect = [&found, type](const PuzzleElementMap& elements) {
        for (const auto& [key, element] : elements) {
            if (element && element->IsType(type)) {
                found.push_back(element);
            }
        }
    };
    if (isPlayer) {
        if (const auto* players = PlayerPuzzleElements()) {
            collect(*players);
        }
    } else if (auto opponents = OpponentPuzzleElements()) {
        collect(*opponents);
    }
    return found;
}

// Compares CellId() for every type, flying multipliers included, unlike GetCellPuzzleElements().
// The first match wins, and null means there is none.
PuzzleElementPtr DynamicGameboard::GetCellPuzzleElementOfType(int cellId, std::string_view type, bool isPlayer) const
{
    for (auto& element : GetPuzzleElementsOfType(type, isPlayer)) {
        if (element->CellId() == cellId) {
            return element;
        }
    }
    return nullptr;
}

// Null means either that no cell has this id or that the first one found is not a puzzle cell.
std::shared_ptr<PuzzleCategoryCellInfo> DynamicGameboard::GetPuzzleCategoryCellInfo(int cellId) const
{
    for (const auto& cell : _gameboardCategoryCells) {
        if (cell->CellIdInt() == cellId) {
            return std::dynamic_pointer_cast<PuzzleCategoryCellInfo>(cell);
        }
    }
    return nullptr;
}

// True only if at least one cell is open and each open cell lies under active ice. With three open
// cells and two of them iced, the free one ends the search with false. When every cell is scored,
// anyOpen stays false, so a finished board does not count as blocked.
bool DynamicGameboard::AreIceBlocksBlockingPlay() const
{
    const auto* players = PlayerPuzzleElements();
    bool anyOpen = false;
    for (const auto& cell : _gameboardCategoryCells) {
        const int cellId = cell->CellIdInt();
        // Cells without a usable id and cells already scored offer no move, so they have no say.
        if (cellId == GameboardCategoryCellInfo::UnknownScoreCellId || HasDevicePlayerScore(cellId)) {
            continue;
        }
        anyOpen = true;
        bool iced = players && std::any_of(players->begin(), players->end(), [cellId](const auto& entry) {
            return entry.second && entry.second->IsType(PuzzleType::Ice) && entry.second->CellId() == cellId
                && entry.second->IsActive();
        });
        if (!iced) {
            return false;
        }
    }
    return anyOpen;
}

// Gets the player past a board where ice covers every open cell: it selects an iced cell, gives it
// 0 points, adds made-up dice and submits the result as a turn.
void DynamicGameboard::SubmitFakePuzzleTurnIfNeeded()
{
    if (!AreIceBlocksBlockingPlay()) {
        return;
    }
    bool found = false;
    for (const auto& ice : GetPuzzleElementsOfType(PuzzleType::Ice, true)) {
        if (!ice->IsActive()) {
            continue;
        }
        found = true;
        // Set only around the selection, so the event raised by SelectCellId is marked as not
        // coming from the player.
        _submittingFakeTurn = true;
        SelectCellId(ice->CellId());
        _submittingFakeTurn = false;
        // Must follow the selection, because SelectCellId may itself store a pending score taken
        // from the current roll.
        SetPendingScore(0);
        auto ones = std::make_shared<RollData>();
        for (int die = 0; die < 5; ++die) {
            ones->Ruvo.push_back(std::make_shared<Die>(1));
        }
        AddRollToTurn(std::move(ones));
    }
    auto logger = LogManager::Instance().GetLogger("Gameboard");
    if (!found) {
        logger->Error("Tried to set data for fake player Ruvo World roll, but couldn't find an unsubmitted ice block "
                      "cell for some reason.");
        return;
    }
    // The five ones were never rolled, so validation has to be switched off before the turn is
    // submitted.
    if (TurnSubmitter()) {
        TurnSubmitter()->DisableRollValidation();
    }
    TrySubmitTurn(false, GameAutoplayMode::None, true);
    logger->Info("Submitting fake turn for turn " + std::to_string(TurnCount()));
}

// Bingo.

std::vector<Bingo> DynamicGameboard::CompleteLines(const BingoGameLayout& /*layout*/,
    const std::vector<std::vector<std::shared_ptr<const GridGameCellDto>>>& lines) const
{
    std::vector<Bingo> bingos;
    for (const auto& line : lines) {
        // A line counts when every cell has at least 1 point including its bonus, so a cell scored
        // with 0 breaks it unless a bonus was earned there. The empty test is needed because
        // all_of is true for an empty range.
        bool complete = !line.empty() && std::all_of(line.begin(), line.end(), [this](const auto& cell) {
            return cell && GetDevicePlayerScoreWithQuintaraBonus(cell->GameCellId) >= 1;
        });
        if (complete) {
            bingos.emplace_back(line);
        }
    }
    return bingos;
}

// Checks only the lines through the given cell, so the caller should pass the cell just scored; an
// older cell would report its finished lines again. No value means the layout is not a bingo grid,
// while an empty list means no line is complete.
std::optional<std::vector<Bingo>> DynamicGameboard::GetNewBingos(int x, int y) const
{
    const auto* grid = dynamic_cast<const BingoGameLayout*>(GameLayout().get());
    if (!grid) {
        return std::nullopt;
    }
    bool horizontal = true;
    bool vertical = true;
    bool diagonal = true;
    if (EventType() == GameEventType::FamilyGames) {
        const auto& game = GameData()->Game();
        std::string type = game && game->Objective ? game->Objective->GameObjectiveTypeId.value_or("") : "";
        if (type != "BingoLines" && type != "BingoScore") {
            // A family-games objective counts only the direction it names.
            horizontal = type == "BingoLinesHorizontal";
            vertical = type == "BingoLinesVertical";
            diagonal = type == "BingoLinesDiagonal";
        }
    }
    const int side = grid->RowCount();
    using Line = std::vector<std::shared_ptr<const GridGameCellDto>>;
    // Collects a line by asking position for the column and row of each step. Coordinates without
    // a cell are left out.
    auto lineOf = [grid, side](auto position) {
        Line line;
        for (int i = 0; i < side; ++i) {
            auto [column, row] = position(i);
            if (auto cell = grid->GetCellByCoordinates(column, row)) {
                line.push_back(std::move(cell));
            }
        }
        return line;
    };
    std::vector<Line> lines;
    if (horizontal) {
        lines.push_back(lineOf([y](int i) { return std::pair {i, y}; }));
    }
    if (vertical) {
        lines.push_back(lineOf([x](int i) { return std::pair {x, i}; }));
    }
    // A cell is on the main diagonal when x equals y, and on the other when x + y is side - 1.
    // With side 5, cell (2, 2) lies on both, so four lines are checked, while (1, 3) lies only on
    // the second.
    if (diagonal && x == y) {
        lines.push_back(lineOf([](int i) { return std::pair {i, i}; }));
    }
    if (diagonal && x + y + 1 == side) {
        lines.push_back(lineOf([side](int i) { return std::pair {i, side - 1 - i}; }));
    }
    return CompleteLines(*grid, lines);
}

// Looks at all lines of the grid and, unlike GetNewBingos(), does not limit the directions by the
// family-games objective.
std::optional<std::vector<Bingo>> DynamicGameboard::GetAllBingos() const
{
    const auto* grid = dynamic_cast<const BingoGameLayout*>(GameLayout().get());
    if (!grid) {
        return std::nullopt;
    }
    return CompleteLines(*grid, grid->GetAllPossibleBingoCombos());
}

void DynamicGameboard::AchieveBingoWhenNewBingoDetected(const GameboardCategoryCellInfo& cellInfo) const
{
    auto bingos = GetNewBingos(cellInfo.X, cellInfo.Y);
    if (bingos && !bingos->empty()) {
        DomainEvents::Raise(BingoAchievedEvent {std::move(*bingos)});
    }
}

// Solitaire.

void DynamicGameboard::DrawCard(
    GameEventType eventType, int cellId, DrawFinished onFinish, std::function<void()> onFailure)
{
    // The draw's price comes from the player record of the reusable game modes, so other kinds of
    // game data cannot draw.
    const auto* modes = dynamic_cast<const ReusableGameModesGameData*>(GameData().get());
    auto player = modes ? modes->DevicePlayerGamePlayerDtoClient() : nullptr;
    auto* gameModes = Service<IGameboardGameModes>();
    if (!player || !gameModes) {
        return;
    }
    const std::string eventId = GameEventData() ? GameEventData()->EventId : std::string();
    // The reply may arrive after the board is gone. The callback therefore holds its own copy of
    // the alive flag and checks it before touching the board; if the board is gone, neither
    // onFinish nor onFailure is called.
    gameModes->SolitaireDraw(eventType, eventId, cellId, player->SolitaireDrawCostQuantity(),
        player->SolitaireDrawCostCommodityKey(),
        [this, alive = AliveFlag(), eventType, cellId, onFinish, onFailure](
            std::shared_ptr<GameEventResponse> response) {
            if (*alive) {
                HandleSolitaireDrawResponse(response, eventType, cellId, onFinish, onFailure);
            }
        });
}

// Applies the drawn card and the new game data, then ends the draw through one of the two
// callbacks. Only a running event with an unfinished game counts as finished normally; an ended
// event or a finished game goes through onFailure, even though the request itself succeeded.
void DynamicGameboard::HandleSolitaireDrawResponse(const std::shared_ptr<GameEventResponse>& response,
    GameEventType eventType, int cellId, const DrawFinished& onFinish, const std::function<void()>& onFailure)
{
    if (!response || !GameData()) {
        // A failed request ends the draw too: the screen's draw would otherwise wait for a reply forever.
        if (onFailure) {
            onFailure();
        }
        return;
    }
    if (response->Game) {
        // The reply's layout is opened only to read the drawn card; the board keeps its existing
        // cell objects.
        SolitaireGameLayout drawn(response->Game->GameLayout);
        SubsituteCell(cellId, drawn.GetSolitaireGameCellDto(cellId));
    }
    GameData()->UpdateGameData(response->Game);
    // These checks follow the update because IsGameOver() has to judge the new game data.
    if (response->EventHasEnded) {
        if (auto* gameModes = Service<IGameboardGameModes>()) {
            // The response is captured by value, so it lives until the action runs.
            gameModes->CheckEndOfGameWarning(
                eventType, [response, eventType] { RaiseGameModeGameOver(response, eventType); });
        }
        if (onFailure) {
            onFailure();
        }
    } else if (!IsGameOver()) {
        if (onFinish) {
            onFinish(response);
        }
    } else {
        RaiseGameModeGameOver(response, eventType);
        if (onFailure) {
            onFailure();
        }
    }
}

// Changes the category inside the existing card object, which the id index and the stacks share,
// so both see the new card without being rebuilt. An unknown id, a missing card or a cell of
// another kind is ignored.
void DynamicGameboard::SubsituteCell(int cellId, const std::shared_ptr<const SolitaireGameCellDto>& cell)
{
    auto found = _gameboardCellIdToCellInfo.find(std::to_string(cellId));
    if (found == _gameboardCellIdToCellInfo.end() || !cell) {
        return;
    }
    if (auto* card = dynamic_cast<SolitaireCellInfo*>(found->second.get())) {
        card->SetCellCategory(cell->Category);
    }
}

// Here x is the column and y the row. Gives the highest stack position whose card has less than 1
// point including bonus, or -1 when none is left. With positions 0, 1 and 2 and only 2 scored, the
// result is 1.
int DynamicGameboard::CurrentTopVisibleSolitaireCellPosition(int x, int y) const
{
    const auto* layout = dynamic_cast<const SolitaireGameLayout*>(GameLayout().get());
    int top = -1;
    if (!layout) {
        return top;
    }
    for (const auto& cell : layout->GetAllGameCellDtos()) {
        const auto* card = dynamic_cast<const SolitaireGameCellDto*>(cell.get());
        if (card && card->Column == x && card->Row == y
            && GetDevicePlayerScoreWithQuintaraBonus(card->GameCellId) < 1) {
            top = std::max(top, card->StackPosition);
        }
    }
    return top;
}

// Here x is the row and y the column, the reverse of CurrentTopVisibleSolitaireCellPosition(). A
// position without a stack counts as not cleared.
bool DynamicGameboard::IsSolitaireStackCleared(int x, int y) const
{
    for (const auto& row : _solitaireRows) {
        if (row->Index != x || !row->SolitaireStacks) {
            continue;
        }
        for (const auto& stack : *row->SolitaireStacks) {
            if (stack->RowIndex == x && stack->ColumnIndex == y) {
                return stack->IsStackCleared();
            }
        }
        return false;
    }
    return false;
}

// Harvest.

bool DynamicGameboard::IsHarvestLayout() const
{
    return GameLayout() && GameLayout()->IsHarvestLayout();
}

bool DynamicGameboard::IsHarvestSoloGameMode() const
{
    // A harvest layout can come only from existing game data, so the first test also protects the
    // dereference after it.
    return IsHarvestLayout() && GameData()->HasSoloWinConditionScore();
}

bool DynamicGameboard::ShouldShowInventory() const
{
    return Gameboard::ShouldShowInventory() || ShouldShowInventoryHarvest();
}

} // namespace ruvo
