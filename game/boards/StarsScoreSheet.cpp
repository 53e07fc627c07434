/*
 * Builds the reel columns of a stars board, refreshes their cells in place, finds scored lines in
 * the visible window, and sends respins, nudges and turn purchases to the game-modes service.
 * PopulateCategoryCells has to run first, because the later column lookups read the items it
 * stores. A new layout then flows through UpdateCellInfoWithGameLayout into the columns, which
 * mark their windows for rebuilding. A successful reply passes through ApplyReply, which updates
 * the game data and reports a finished game, before the caller's callback and the domain event
 * run.
 */
#include "game/boards/StarsScoreSheet.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "game/gameboard/DynamicGameboard.h"
#include "services/core/DomainEvents.h"

#include <algorithm>

namespace ruvo {

std::unique_ptr<ScoreSheet> StarsGameLayout::CreateScoreSheet(DynamicGameboard* gameboard) const
{
    return std::make_unique<StarsScoreSheet>(gameboard);
}

// The window starts as five null slots, and a null slot is what makes the first
// VisibleCellWithNeigboringCells call build it although _dirty starts false.
StarsColumnInfo::StarsColumnInfo(int columnIndex, StarsScoreSheet* sheet)
    : ColumnIndex(columnIndex)
    , AssignedStarsScoreSheet(sheet)
    , _window(WindowSize)
{ }

// Files the cell in the map by reel row and in the list for ordered walks. If two cells share a
// row, the map keeps the later one while the list, and so NumOfCells, keeps both. Adding appends,
// so SortStarsCells must follow the last call.
void StarsColumnInfo::AddCell(std::shared_ptr<StarsCellInfo> cell)
{
    if (!cell) {
        return;
    }
    if (!StarsCells) {
        StarsCells.emplace();
    }
    _cellsByRow[cell->Y] = cell;
    StarsCells->push_back(std::move(cell));
}

void StarsColumnInfo::SortStarsCells()
{
    if (StarsCells && !StarsCells->empty()) {
        std::stable_sort(
            StarsCells->begin(), StarsCells->end(), [](const auto& a, const auto& b) { return a->Y < b->Y; });
    }
}

int StarsColumnInfo::NumOfCells() const
{
    return StarsCells ? static_cast<int>(StarsCells->size()) : 0;
}

// The bound is the cell count but the lookup is by row, so rows should run from 0 without gaps.
// With rows 0, 1 and 3, index 2 passes the bound and gives null without a log line.
std::shared_ptr<StarsCellInfo> StarsColumnInfo::GetCellAt(int index) const
{
    if (index >= 0 && index < NumOfCells()) {
        auto found = _cellsByRow.find(index);
        return found == _cellsByRow.end() ? nullptr : found->second;
    }
    LogManager::Instance().GetLogger()->Debug("[Marquee.GetItemByIndex]: Invalid index " + std::to_string(index));
    return nullptr;
}

// Visible rows 0, 1 and 2 go to slots 1, 2 and 3, and the outer slots take the reel neighbours of
// the top and bottom cells. The result refers to the column's own list, so a later rebuild changes
// what the caller sees.
const std::vector<std::shared_ptr<StarsCellInfo>>& StarsColumnInfo::VisibleCellWithNeigboringCells()
{
    bool full = std::all_of(_window.begin(), _window.end(), [](const auto& slot) { return slot != nullptr; });
    if ((!_dirty && full) || !StarsCells) {
        return _window;
    }
    const int count = NumOfCells();
    auto negative = [] { LogManager::Instance().GetLogger()->Info("Stars Cell row index is negative"); };
    for (const auto& cell : *StarsCells) {
        switch (cell->VisibleRowIndex) {
        case 0:
            _window[1] = cell;
            // Wraps upward: in a reel of five, row 0 has row 4 above it and row 3 has row 2. A row
            // past the end falls back to row 0.
            if (cell->Y < 0) {
                negative();
            } else if (auto above = GetCellAt(cell->Y == 0 ? count - 1 : (cell->Y <= count - 1 ? cell->Y - 1 : 0))) {
                _window[0] = above;
            }
            break;
        case 1:
            _window[2] = cell;
            break;
        case 2:
            _window[3] = cell;
            if (cell->Y < 0) {
                negative();
            } else if (auto below = GetCellAt(cell->Y == count - 1 ? 0 : (cell->Y < count - 1 ? cell->Y + 1 : 0))) {
                _window[4] = below;
            }
            break;
        default:
            break;
        }
    }
    _dirty = false;
    return _window;
}

// Updates the existing cell objects instead of replacing them, so pointers in the window, the row
// map and the id map stay valid.
void StarsColumnInfo::UpdateColumn(const StarsGameLayout& layout)
{
    // Without this a full window would be returned as cached, still arranged by the previous
    // layout.
    _dirty = true;
    if (!StarsCells) {
        return;
    }
    const auto& dto = layout.StarsGameCellDto();
    for (auto& cell : *StarsCells) {
        if (!dto || !dto->GameCells) {
            break;
        }
        // A cell takes the first record with its column and row; a cell without a match keeps its
        // earlier data.
        for (const auto& record : *dto->GameCells) {
            if (record && record->Column == cell->X && record->Row == cell->Y) {
                cell->UpdateCellInfo(record);
                break;
            }
        }
    }
    SortStarsCells();
}

int StarsColumnInfo::CompareTo(const StarsColumnInfo* other) const
{
    if (!other) {
        return 1;
    }
    return ColumnIndex < other->ColumnIndex ? -1 : (ColumnIndex > other->ColumnIndex ? 1 : 0);
}

StarsScoreSheet::StarsScoreSheet(ruvo::DynamicGameboard* gameboard)
    : ScoreSheet(gameboard)
{ }

// Pending reply lambdas hold their own shared pointer to this flag, so it outlives the sheet and a
// late reply can read it before touching the sheet.
StarsScoreSheet::~StarsScoreSheet()
{
    *_alive = false;
}

// Builds a fresh set of columns, spreads the layout's records over them and hands the set to the
// base class at the end. A layout of another kind leaves the present items unchanged.
void StarsScoreSheet::PopulateCategoryCells(const GameLayout& layout, ruvo::DynamicGameboard* gameboard)
{
    const auto* stars = dynamic_cast<const ruvo::StarsGameLayout*>(&layout);
    if (!layout.IsStarsLayout() || !stars) {
        return;
    }
    std::vector<std::shared_ptr<IScoreSheetItem>> columns;
    // Columns are made even if no record falls in them, and their position in the list equals
    // their ColumnIndex, which ColumnInfoByColumnIndex relies on.
    for (int index = 0; index < ruvo::StarsGameLayout::NumberOfStarsColumns; ++index) {
        columns.push_back(std::make_shared<StarsColumnInfo>(index, this));
    }
    const auto& dto = stars->StarsGameCellDto();
    if (dto && dto->GameCells) {
        for (const auto& record : *dto->GameCells) {
            // Guards the index into columns below: with three reels, a record for column 3 or -1
            // is dropped.
            if (!record || record->Column < 0 || record->Column >= ruvo::StarsGameLayout::NumberOfStarsColumns) {
                continue;
            }
            auto cell = std::make_shared<StarsCellInfo>(record);
            cell->AssignGameboard(gameboard);
            std::static_pointer_cast<StarsColumnInfo>(columns[static_cast<std::size_t>(record->Column)])->AddCell(cell);
        }
    }
    for (auto& column : columns) {
        std::static_pointer_cast<StarsColumnInfo>(column)->SortStarsCells();
    }
    SetScoreSheetItems(std::move(columns));
}

// The map shares the cell objects with the columns, but its keys are the ids at the time of the
// call, so ids changed by a refresh need another call. For a duplicate id the cell visited last
// wins, and cells without an id are left out.
void StarsScoreSheet::AssignCellIdToCellInfo(
    std::map<std::string, std::shared_ptr<GameboardCategoryCellInfo>>& cellInfoById)
{
    for (int index = 0; index < ruvo::StarsGameLayout::NumberOfStarsColumns; ++index) {
        auto column = ColumnInfoByColumnIndex(index);
        if (!column || !column->StarsCells) {
            continue;
        }
        for (const auto& cell : *column->StarsCells) {
            if (cell->GameCellId) {
                cellInfoById[*cell->GameCellId] = cell;
            }
        }
    }
}

// A layout without cells is ignored, so the sheet keeps its present cells.
void StarsScoreSheet::UpdateCellInfoWithGameLayout(const GameLayout& layout)
{
    const auto* stars = dynamic_cast<const ruvo::StarsGameLayout*>(&layout);
    if (!stars || stars->CellCount() < 1) {
        return;
    }
    for (int index = 0; index < ruvo::StarsGameLayout::NumberOfStarsColumns; ++index) {
        if (auto column = ColumnInfoByColumnIndex(index); column && column->StarsCells) {
            column->UpdateColumn(*stars);
        }
    }
}

// An index outside the list returns quietly; the warning is for a position inside it whose item
// isn't a stars column.
std::shared_ptr<StarsColumnInfo> StarsScoreSheet::ColumnInfoByColumnIndex(int location) const
{
    const auto& items = ScoreSheetItems();
    if (location < 0 || location >= static_cast<int>(items.size())) {
        return nullptr;
    }
    auto column = std::dynamic_pointer_cast<StarsColumnInfo>(items[static_cast<std::size_t>(location)]);
    if (!column) {
        LogManager::Instance().GetLogger()->Warn(
            "Game Modes Stars: Unexpected index " + std::to_string(location) + " is requested");
    }
    return column;
}

std::optional<std::vector<std::shared_ptr<StarsCellInfo>>> StarsScoreSheet::SpecifiedColumnCells(int column) const
{
    auto info = ColumnInfoByColumnIndex(column);
    return info ? info->StarsCells : std::nullopt;
}

std::optional<std::vector<std::shared_ptr<StarsCellInfo>>> StarsScoreSheet::SpecifiedVisibleCells(
    const std::optional<std::vector<std::shared_ptr<StarsCellInfo>>>& cells)
{
    if (!cells) {
        return std::nullopt;
    }
    std::vector<std::shared_ptr<StarsCellInfo>> visible;
    std::copy_if(cells->begin(), cells->end(), std::back_inserter(visible),
        [](const auto& cell) { return cell && cell->IsVisible(); });
    // The order is by reel row, not by place on the screen: a reel showing rows 4, 0 and 1 from
    // top to bottom gives 0, 1, 4.
    std::stable_sort(visible.begin(), visible.end(), [](const auto& a, const auto& b) { return a->Y < b->Y; });
    return visible;
}

const StarsGameData* StarsScoreSheet::Stars() const
{
    auto* board = DynamicGameboard();
    return board ? dynamic_cast<const StarsGameData*>(board->GameData().get()) : nullptr;
}

// At (1, 1) the row and both diagonals are tested, at (2, 0) the row and one diagonal, at (1, 0)
// just the row. An empty list means that no tested line is complete.
std::optional<std::vector<StarsCombo>> StarsScoreSheet::GetNewCombo(
    int x, int y, const std::optional<std::vector<std::shared_ptr<const StarsGameCellDto>>>& window) const
{
    if (!Stars() || !window) {
        return std::nullopt;
    }
    const auto* board = DynamicGameboard();
    // A line is a position per column: the row y, or a diagonal.
    auto line = [&](auto rowOfColumn) -> std::optional<StarsCombo> {
        std::vector<std::shared_ptr<const StarsGameCellDto>> cells;
        for (int column = 0; column < ruvo::StarsGameLayout::NumberOfStarsColumns; ++column) {
            for (const auto& cell : *window) {
                if (!cell || cell->Column != column || cell->VisibleRowIndex != rowOfColumn(column)) {
                    continue;
                }
                // The break leaves just this column's scan, so later columns can still add cells.
                // With one cell per position they add too few: after a miss in column 0, columns 1
                // and 2 give two, and a line needs three.
                if (board->GetDevicePlayerScoreWithQuintaraBonus(cell->GameCellId) <= 0) {
                    cells.clear();
                    break;
                }
                cells.push_back(cell);
            }
        }
        return cells.size() > 2 ? std::optional<StarsCombo>(StarsCombo(std::move(cells))) : std::nullopt;
    };
    std::vector<StarsCombo> combos;
    auto add = [&combos](std::optional<StarsCombo> combo) {
        if (combo) {
            combos.push_back(std::move(*combo));
        }
    };
    add(line([y](int) { return y; }));
    if (y == x) {
        add(line([](int column) { return column; }));
    }
    // True on the diagonal from bottom left to top right: (0, 2), (1, 1) and (2, 0).
    if (x + y == 2) {
        add(line([](int column) { return 2 - column; }));
    }
    return combos;
}

// Each row and diagonal crosses the left column once, so starting from the left cells finds every
// line without duplicates. With all nine cells scored, visible rows 0 and 2 give a row and a
// diagonal each and row 1 gives a row, five in all.
std::optional<std::vector<StarsCombo>> StarsScoreSheet::FindAllCombosInStarsLayout(
    const ruvo::StarsGameLayout* layout) const
{
    if (!layout) {
        return std::nullopt;
    }
    std::optional<std::vector<StarsCombo>> all;
    const auto& visible = layout->VisibleStarsCellDtos();
    const std::optional<std::vector<std::shared_ptr<const StarsGameCellDto>>> window(visible);
    for (const auto& cell : visible) {
        if (cell->Column != ruvo::StarsGameLayout::LeftColumn) {
            continue;
        }
        auto found = GetNewCombo(ruvo::StarsGameLayout::LeftColumn, cell->VisibleRowIndex, window);
        if (found && !found->empty()) {
            if (!all) {
                all.emplace();
            }
            all->insert(all->end(), found->begin(), found->end());
        }
    }
    return all;
}

// The handler also runs with an empty list or with none, so it has to check its argument.
void StarsScoreSheet::AchieveComboWhenNewComboDetected(const std::shared_ptr<const StarsGameCellDto>& playedCell,
    const std::function<void(const std::optional<std::vector<StarsCombo>>&)>& handler) const
{
    const auto* stars = Stars();
    if (!playedCell || !stars) {
        return;
    }
    auto combos = GetNewCombo(playedCell->Column, playedCell->VisibleRowIndex, stars->PreviousStarsVisibleCells);
    if (handler) {
        handler(combos);
    }
}

bool StarsScoreSheet::StarsCellHasCombo(int cellId) const
{
    return std::any_of(_currentTurnCombos.begin(), _currentTurnCombos.end(), [cellId](const StarsCombo& combo) {
        const auto& cells = combo.CellList();
        return std::any_of(
            cells.begin(), cells.end(), [cellId](const auto& cell) { return cell && cell->GameCellId == cellId; });
    });
}

// Appends without looking for duplicates: a combo passed twice counts twice, and
// SyncRespinComboCount copies that count into the respin state.
void StarsScoreSheet::AddCurrentTurnCombos(const std::vector<StarsCombo>& combos)
{
    _currentTurnCombos.insert(_currentTurnCombos.end(), combos.begin(), combos.end());
}

std::optional<std::vector<std::int32_t>> StarsScoreSheet::ComboBonuses() const
{
    const auto* layout = StarsGameLayout();
    return layout ? layout->ComboBonuses() : std::nullopt;
}

std::optional<std::string> StarsScoreSheet::EventId() const
{
    auto* board = DynamicGameboard();
    return board && board->GameData() ? std::optional<std::string>(board->EventId()) : std::nullopt;
}

std::shared_ptr<GamePlayerDtoClient> StarsScoreSheet::GamePlayerDtoClient() const
{
    const auto* stars = Stars();
    return stars ? stars->DevicePlayerGamePlayerDtoClient() : nullptr;
}

const StarsGameLayout* StarsScoreSheet::StarsGameLayout() const
{
    auto* board = DynamicGameboard();
    return board ? dynamic_cast<const ruvo::StarsGameLayout*>(board->GameLayout().get()) : nullptr;
}

bool StarsScoreSheet::ShouldDisableMenuButton() const
{
    auto player = GamePlayerDtoClient();
    return player && player->StarsTurnsRemaining() == 0;
}

// Applies the same rule as ShouldDisableMenuButton, but reads the player through
// ReusableGameModesGameData instead of StarsGameData.
bool StarsScoreSheet::ShouldHideBackButton() const
{
    auto* board = DynamicGameboard();
    const auto* modes = board ? dynamic_cast<const ReusableGameModesGameData*>(board->GameData().get()) : nullptr;
    auto player = modes ? modes->DevicePlayerGamePlayerDtoClient() : nullptr;
    return player && player->StarsTurnsRemaining() == 0;
}

// True when the cell completes a line on the previous window or when the turn already has combos.
// Without a stars cell and a stars game it is false even if combos are stored.
bool StarsScoreSheet::ShouldSkipAds(const GameCellDto* cell) const
{
    const auto* starsCell = dynamic_cast<const StarsGameCellDto*>(cell);
    const auto* stars = Stars();
    if (!starsCell || !stars) {
        return false;
    }
    auto combos = GetNewCombo(starsCell->Column, starsCell->VisibleRowIndex, stars->PreviousStarsVisibleCells);
    return (combos && !combos->empty()) || !_currentTurnCombos.empty();
}

namespace {

template<class T> T* Service()
{
    return CommonServiceFactory::GetServiceIfExists<T>();
}

// Uses just the reply and the event type, so it can still run from a dismissed warning after the
// sheet is destroyed.
void RaiseGameOver(const std::shared_ptr<GameEventResponse>& response, GameEventType eventType)
{
    if (auto* games = Service<IGameboardGamesManager>()) {
        games->GameModeGameOver(response->Game, response, response->EventId.value_or(std::string()), eventType);
    }
}

} // namespace

// The return value describes the game and eventEnded the event, so both can be true. The caller
// must have checked the board and its game data. IsGameOver is read after UpdateGameData because
// it has to judge the new state.
bool StarsScoreSheet::ApplyReply(
    const std::shared_ptr<GameEventResponse>& response, GameEventType eventType, bool& eventEnded)
{
    auto* board = DynamicGameboard();
    board->GameData()->UpdateGameData(response->Game);
    bool gameOver = board->IsGameOver();
    eventEnded = response->EventHasEnded;
    if (eventEnded) {
        if (auto* modes = Service<IGameboardGameModes>()) {
            modes->CheckEndOfGameWarning(eventType, [response, eventType] { RaiseGameOver(response, eventType); });
        }
    } else if (gameOver) {
        RaiseGameOver(response, eventType);
    }
    return gameOver;
}

void StarsScoreSheet::Respin(GameEventType eventType, ResponseCallback onSuccess, std::function<void()> onFailure)
{
    auto* board = DynamicGameboard();
    if (!board || !board->GameData()) {
        return;
    }
    auto* modes = Service<IGameboardGameModes>();
    if (!modes) {
        if (onFailure) {
            onFailure();
        }
        return;
    }
    modes->StarsRespin(eventType, board->EventId(),
        [this, alive = _alive, eventType, onSuccess, onFailure](std::shared_ptr<GameEventResponse> response) {
            // The flag must be tested first, since after the sheet's destruction even
            // DynamicGameboard() would go through a dangling pointer. Neither callback runs in
            // that case.
            if (!*alive || !DynamicGameboard()->GameData()) {
                return;
            }
            if (!response) {
                if (onFailure) {
                    onFailure();
                }
                return;
            }
            bool eventEnded = false;
            bool gameOver = ApplyReply(response, eventType, eventEnded);
            auto* board = DynamicGameboard();
            // Both are read before onSuccess, so nothing after the callback goes through the sheet
            // or the board, even if the callback destroys them.
            auto gameData = board->GameData();
            auto eventData = board->GameEventData();
            if (onSuccess) {
                onSuccess(Response<>::Success<GameEventResponse>(response));
            }
            GameDataUpdateEvent update(gameData, eventData, GameDataUpdateContext::StarsRespin);
            update.GameModeGameOver = gameOver;
            DomainEvents::Raise(update);
        });
}

// A missing board, game data or service reports Failed, where Respin returns quietly without a
// board. A nudge that ends the event or the game raises no update event here.
void StarsScoreSheet::Nudge(
    GameEventType eventType, int column, ResponseCallback onSuccess, std::function<void(StarsNudgeEnd)> onFailure)
{
    auto fail = [onFailure](StarsNudgeEnd end) {
        if (onFailure) {
            onFailure(end);
        }
    };
    auto* board = DynamicGameboard();
    auto* modes = Service<IGameboardGameModes>();
    if (!board || !board->GameData() || !modes) {
        fail(StarsNudgeEnd::Failed);
        return;
    }
    std::string costKey;
    int costQuantity = 0;
    // The price depends on the column. Without a player the request carries the default key and a
    // quantity of 0.
    if (auto player = GamePlayerDtoClient()) {
        costKey = player->NudgeCostCommodityKeyForColumn(column);
        costQuantity = player->NudgeCostQuantityForColumn(column);
    }
    modes->StarsNudge(eventType, board->EventId(), column, costKey, costQuantity,
        [this, alive = _alive, eventType, onSuccess, fail](std::shared_ptr<GameEventResponse> response) {
            if (!*alive || !DynamicGameboard()->GameData()) {
                return;
            }
            if (!response) {
                if (auto* presenter = Service<IGameboardPresenter>()) {
                    presenter->ShowAlert("Sorry!", "Oops! Something Went Wrong");
                }
                fail(StarsNudgeEnd::Failed);
                return;
            }
            bool eventEnded = false;
            bool gameOver = ApplyReply(response, eventType, eventEnded);
            // Tested before gameOver, so a reply that ends both the event and the game is reported
            // as EventEnded.
            if (eventEnded) {
                fail(StarsNudgeEnd::EventEnded);
                return;
            }
            if (gameOver) {
                fail(StarsNudgeEnd::GameOver);
                return;
            }
            auto* board = DynamicGameboard();
            auto gameData = board->GameData();
            auto eventData = board->GameEventData();
            if (onSuccess) {
                onSuccess(Response<>::Success<GameEventResponse>(response));
            }
            DomainEvents::Raise(GameDataUpdateEvent(gameData, eventData, GameDataUpdateContext::StarsNudge));
        });
}

void StarsScoreSheet::BuyTurns(GameEventType eventType, const std::string& commodityKey, int costQuantity,
    ReplyCallback onSuccess, std::function<void()> onFailure)
{
    auto* board = DynamicGameboard();
    if (!board || !board->GameData()) {
        return;
    }
    auto* modes = Service<IGameboardGameModes>();
    if (!modes) {
        if (onFailure) {
            onFailure();
        }
        return;
    }
    modes->StarsBuyTurns(eventType, board->EventId(), commodityKey, costQuantity,
        [this, alive = _alive, onSuccess, onFailure](std::shared_ptr<GameEventResponse> response) {
            if (!*alive || !DynamicGameboard()->GameData()) {
                return;
            }
            // A reply without a game counts as a failure, because ApplyReply would have nothing to
            // take over.
            if (response && response->Game) {
                HandleSuccesfulBuyTurns(response, onSuccess);
            } else if (onFailure) {
                onFailure();
            }
        });
}

// Can be called directly, so it repeats the checks on the reply and the board. The event type
// comes from the reply, not from the caller of BuyTurns.
void StarsScoreSheet::HandleSuccesfulBuyTurns(
    const std::shared_ptr<GameEventResponse>& response, const ReplyCallback& onSuccess)
{
    auto* board = DynamicGameboard();
    if (!response || !board || !board->GameData()) {
        return;
    }
    bool eventEnded = false;
    bool gameOver = ApplyReply(response, response->EventType, eventEnded);
    auto gameData = board->GameData();
    auto eventData = board->GameEventData();
    if (onSuccess) {
        onSuccess(response);
    }
    GameDataUpdateEvent update(gameData, eventData, GameDataUpdateContext::NewOpponentTurn);
    update.GameModeGameOver = gameOver;
    DomainEvents::Raise(update);
}

} // namespace ruvo
