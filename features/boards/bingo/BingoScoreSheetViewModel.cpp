/*
 * Keeps the Bingo sheet's stars, tally and gutter lines in step with the current board. Once
 * loaded, the sheet listens for the board's transitions: coming in builds the star list from the
 * game's record, the end of the segue lights the lines already won, and going out drops the stars.
 * During play, completed lines advance the stars one by one, and each star notifies the view bound
 * to it. Layout, row count and bingo counts are read afresh from the board on each call, so they
 * fall back to null or zero when no Bingo game is there.
 */
#include "features/boards/bingo/BingoScoreSheetViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "features/boards/bingo/BingoCellViewModel.h"
#include "features/gameboard/DynamicGameboardViewModel.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "game/boards/BingoBoard.h"
#include "game/gameboard/DynamicGameboard.h"
#include "game/gameboard/IGameboardService.h"
#include "game/manager/GamesManagerCollaborators.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <limits>
#include <string>

namespace ruvo::ui {

// --- Star ---

void BingoStarViewModel::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(BingoStarViewModel)))
        return;
    using VM = BingoStarViewModel;
    registry.Define<VM, ViewModel>("BingoStarViewModel")
        .Creatable()
        .Property("BonusPoints", &VM::BonusPoints)
        .Property("IsCompleted", &VM::IsCompleted);
}

BingoStarViewModel::~BingoStarViewModel()
{
    // The star info is shared and can outlive this view, while its handler captures this view, so
    // the handler must be removed first.
    Unsubscribe();
}

void BingoStarViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    if (const auto* info = data.TryGet<std::shared_ptr<BingoStarInfo>>(); info && *info) {
        // The handler belongs to the old info, so it has to be removed before the pointer is
        // replaced. Data without a star info skips this block and leaves the current one in place.
        Unsubscribe();
        _bingoStarInfo = *info;
        _completedHandler = _bingoStarInfo->AddOnBingoStarCompleted([this] { RaiseAllPropertiesChanged(); });
        // The line animation flies its stars to this view; the handle reads as gone once the view is.
        _bingoStarInfo->BingoStarViewModel = std::make_shared<engine::Handle<BingoStarViewModel>>(this);
    }
    RaiseAllPropertiesChanged();
}

void BingoStarViewModel::OnDestroy()
{
    Unsubscribe();
    ViewModel::OnDestroy();
}

// May be called repeatedly: the handler is reset after removal, so the destructor finds nothing
// left to do after OnDestroy.
void BingoStarViewModel::Unsubscribe()
{
    if (_bingoStarInfo && _completedHandler)
        _bingoStarInfo->RemoveOnBingoStarCompleted(*_completedHandler);
    _completedHandler.reset();
}

std::string BingoStarViewModel::BonusPoints() const
{
    // Zero points, or no star info yet, give an empty label and not a "0".
    return _bingoStarInfo && _bingoStarInfo->BonusPoints > 0 ? std::to_string(_bingoStarInfo->BonusPoints) : "";
}

bool BingoStarViewModel::IsCompleted() const
{
    return _bingoStarInfo && _bingoStarInfo->IsCompleted;
}

// --- Sheet ---

void BingoScoreSheetViewModel::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(BingoScoreSheetViewModel)))
        return;
    using VM = BingoScoreSheetViewModel;
    registry.Define<VM, ViewModel>("BingoScoreSheetViewModel")
        .Creatable()
        .Property("IsLoaded", &VM::IsLoaded)
        .Property("BingoStars", &VM::BingoStarsValue)
        .Property("TallyNumber", &VM::TallyNumber)
        .Property("IsObjectiveGame", &VM::IsObjectiveGame)
        .Property("Is3x3Grid", &VM::Is3x3Grid)
        .Property("Is4x4Grid", &VM::Is4x4Grid)
        .Property("HasBingoGrid", &VM::HasBingoGrid)
        .Method("TapBingoToolSection", &VM::TapBingoToolSection)
        .Method("OnLoaded", &VM::OnLoaded);
}

BingoScoreSheetViewModel::BingoScoreSheetViewModel()
{
    subscribeToParentTransitions = true;
    subscribeToParentSegueComplete = true;
}

BingoScoreSheetViewModel::~BingoScoreSheetViewModel() = default;

void BingoScoreSheetViewModel::OnDestroy()
{
    // The listeners capture this sheet, so they go before the base class tears down.
    _boardTransitions.Clear();
    subscribeToParentTransitions = false;
    subscribeToParentSegueComplete = false;
    CommonGameboardViewModel::OnDestroy();
}

// Returns a borrowed pointer that does not keep the layout alive; the callers here use it at once
// and ask again next time. Null covers no board, no game data and a layout that is not Bingo's.
const BingoGameLayout* BingoScoreSheetViewModel::Layout() const
{
    const auto board = Gameboard();
    if (!board || !board->HasGameData())
        return nullptr;
    return dynamic_cast<const BingoGameLayout*>(board->GameData()->GameLayout().get());
}

int BingoScoreSheetViewModel::RowCount() const
{
    const auto* layout = Layout();
    // Zero means that there is no grid: no gutter structure matches it and the cell slots stop
    // after clearing.
    return layout ? layout->RowCount() : 0;
}

int BingoScoreSheetViewModel::PossibleBingoCount() const
{
    const auto board = Gameboard();
    const auto* layout = Layout();
    // A layout implies a board with game data, so testing the layout first makes the later uses of
    // the board valid.
    if (!layout || board->GameData()->GameType() != GameType::Bingo
        || !dynamic_cast<const BingoGameData*>(board->GameData().get()))
        return 0;
    return layout->PossibleBingoCount();
}

// Counts the device player's bingos from the game's saved state, not from the stars on screen.
// Each link in the chain may be absent, and a missing one gives 0.
int BingoScoreSheetViewModel::BingoCount() const
{
    const auto board = Gameboard();
    if (!board || !board->HasGameData() || board->GameData()->GameType() != GameType::Bingo)
        return 0;
    const auto* data = dynamic_cast<const BingoGameData*>(board->GameData().get());
    const auto& player = data ? data->DevicePlayerGamePlayerDtoClient() : nullptr;
    const auto state = player ? player->DefaultReusableGameModesGameState() : nullptr;
    const auto& record = state ? state->ClientGameStateDto() : nullptr;
    return record ? record->BingoCount : 0;
}

int BingoScoreSheetViewModel::BonusPointsPerLine() const
{
    const auto* layout = Layout();
    return layout ? layout->BonusPoints().value_or(0) : 0;
}

bool BingoScoreSheetViewModel::IsViableGameDataForBingo(const ruvo::GameData* gameData)
{
    return gameData && gameData->GameType() == GameType::Bingo;
}

// Returns a copy of the list, but its pointers are shared, so completing a star shows through
// every copy. Missing stars and an empty list look the same here.
std::vector<std::shared_ptr<BingoStarInfo>> BingoScoreSheetViewModel::BingoStars() const
{
    return _bingoStars.value_or(std::vector<std::shared_ptr<BingoStarInfo>> {});
}

engine::Value BingoScoreSheetViewModel::BingoStarsValue() const
{
    engine::Sequence stars;
    // Stars are boxed as shared pointers because the star view unboxes exactly that type; another
    // type would leave the view without its info.
    for (const auto& star : BingoStars())
        stars.push_back(engine::Value::Boxed(star));
    return engine::Value(std::move(stars));
}

int BingoScoreSheetViewModel::CompletedStarCount() const
{
    if (!_bingoStars)
        return 0;
    return static_cast<int>(std::count_if(
        _bingoStars->begin(), _bingoStars->end(), [](const auto& star) { return star && star->IsCompleted; }));
}

// Once the stars exist, the tally counts them and not the game's record, so it moves as stars are
// completed: eight stars with two completed give "2/8". Without stars it falls back to the record
// and the layout.
std::string BingoScoreSheetViewModel::TallyNumber() const
{
    if (!_bingoStars)
        return std::to_string(BingoCount()) + "/" + std::to_string(PossibleBingoCount());
    return std::to_string(CompletedStarCount()) + "/" + std::to_string(_bingoStars->size());
}

bool BingoScoreSheetViewModel::IsObjectiveGame() const
{
    const auto board = Gameboard();
    return board && board->HasGameData() && board->GameData()->IsObjectiveGame();
}

// --- Life ---

void BingoScoreSheetViewModel::OnLoaded()
{
    CommonGameboardViewModel::OnLoaded();
    // Clearing first keeps a repeated load from registering the same listeners twice.
    _boardTransitions.Clear();
    _boardTransitions.Listen<OnGameboardWillTransitionInEvent>(
        [this](const OnGameboardWillTransitionInEvent&) { RelayTransition(true); });
    _boardTransitions.Listen<OnGameboardWillTransitionOutEvent>(
        [this](const OnGameboardWillTransitionOutEvent&) { RelayTransition(false); });
    _boardTransitions.Listen<GameboardSegueCompletedEvent>(
        [this](const GameboardSegueCompletedEvent&) { HandleParentSegueComplete(); });
    // Set last, because the scene variant counts the sheet as ready from here on and the
    // transition listeners must already be in place.
    _isLoaded = true;
    RaisePropertyChanged("IsLoaded", true);
}

void BingoScoreSheetViewModel::RelayTransition(bool in)
{
    // The sheet goes first: its own handler announces the stars, which fills or clears the cells
    // before they hear of the transition themselves.
    if (in)
        OnParentWillTransitionIn();
    else
        OnParentWillTransitionOut();
    // Inactive views are included, so cells of the hidden grid are told as well. Just the score
    // cells and their tiles are relayed to; other view models below the sheet are passed over.
    for (auto* view : GetGameObject().GetComponentsInChildren<ViewModel>(true)) {
        if (view == this
            || (!dynamic_cast<BingoCellViewModel*>(view) && !dynamic_cast<BingoBackgroundCellViewModel*>(view)))
            continue;
        if (in)
            view->OnParentWillTransitionIn();
        else
            view->OnParentWillTransitionOut();
    }
}

void BingoScoreSheetViewModel::OnParentWillTransitionIn()
{
    CommonGameboardViewModel::OnParentWillTransitionIn();
    const auto board = Gameboard();
    // Rebuilds for a first showing, after the stars were dropped, or for another game. A repeated
    // transition for the same game keeps the stars as they are.
    if (!_bingoStars || (board && board->GameId() != _previousGameId)) {
        // The stars must exist before they are announced, since listeners read them back from the
        // sheet.
        SetUpBingoStars();
        RaisePropertyChanged("BingoStars", BingoStarsValue());
        RaisePropertyChanged("TallyNumber", TallyNumber());
        // Lines of the previous game are switched off in both grids; those of the new one are lit
        // after the segue.
        _bingoGutter3x3Structure.SetAllGuttersActive(false);
        _bingoGutter4x4Structure.SetAllGuttersActive(false);
        if (board)
            _previousGameId = board->GameId();
        RaisePropertyChanged("Is3x3Grid", Is3x3Grid());
        RaisePropertyChanged("Is4x4Grid", Is4x4Grid());
        RaisePropertyChanged("HasBingoGrid", HasBingoGrid());
    }
    RaisePropertyChanged("IsObjectiveGame", IsObjectiveGame());
}

void BingoScoreSheetViewModel::OnParentWillTransitionOut()
{
    CommonGameboardViewModel::OnParentWillTransitionOut();
    // Dropping the stars also forces a rebuild at the next transition in, even for the same game.
    // It has to come before the announcement, which the cell slots take as the sign to let go of
    // the board.
    _bingoStars.reset();
    // The cells forget their board with the stars (BingoCellSlots): the board may go once it is off screen.
    RaisePropertyChanged("BingoStars", BingoStarsValue());
}

void BingoScoreSheetViewModel::HandleParentSegueComplete()
{
    CommonGameboardViewModel::HandleParentSegueComplete();
    StartCoroutine(SetUpGuttersNextFrame());
}

// Runs a frame after the segue ends, once the changes made in that frame are through. It then
// lights the lines already won and returns the star row to its left end.
engine::Routine BingoScoreSheetViewModel::SetUpGuttersNextFrame()
{
    co_await engine::WaitForNextFrame {};
    SetupGutterState();
    ScrollToLeft();
}

void BingoScoreSheetViewModel::SetUpBingoStars()
{
    // An empty list is created even without a board, which marks the stars as set up with nothing
    // to show; the tally then reads "0/0".
    _bingoStars.emplace();
    const auto board = Gameboard();
    if (!board || !board->HasGameData())
        return;
    const int possible = PossibleBingoCount();
    const int completed = BingoCount();
    const int bonus = BonusPointsPerLine();
    // Stars stand for a number of lines, not for particular ones, and fill from the left: with 8
    // possible and 2 completed, indexes 0 and 1 start lit.
    for (int index = 0; index < possible; ++index)
        _bingoStars->push_back(std::make_shared<BingoStarInfo>(index, index < completed, bonus));
}

// --- Gutters ---

const GutterStructure* BingoScoreSheetViewModel::GutterForGrid() const
{
    switch (RowCount()) {
    case 3:
        return &_bingoGutter3x3Structure;
    case 4:
        return &_bingoGutter4x4Structure;
    default:
        return nullptr;
    }
}

void BingoScoreSheetViewModel::SetupGutterState()
{
    const auto board = std::dynamic_pointer_cast<DynamicGameboard>(Gameboard());
    const auto* gutter = GutterForGrid();
    if (board && gutter)
        gutter->SetGutterState(board->GetAllBingos());
}

// Finds the line object for a completed bingo in the grid in use. A row or column is identified by
// its first cell, as all its cells share that number: a bingo along row 2 yields
// HorizontalLines[2].
engine::GameObject* BingoScoreSheetViewModel::GetGutterGo(const Bingo& bingo) const
{
    const auto* gutter = GutterForGrid();
    if (!gutter)
        return nullptr;
    const auto& cells = bingo.CellList();
    const auto first = cells.empty() ? nullptr : cells.front();
    const auto row = bingo.Row();
    const auto column = bingo.Column();
    // The size check covers lines that were never built; such a bingo falls through to the tests
    // below and normally ends as null.
    if (row && first && first->Row < static_cast<int>(gutter->HorizontalLines.size()))
        return gutter->HorizontalLines[first->Row].Get();
    if (column && first && first->Column < static_cast<int>(gutter->VerticalLines.size()))
        return gutter->VerticalLines[first->Column].Get();
    if (bingo.IsTopLeftToBottomRight() && !gutter->DiagonallLines.empty())
        return gutter->DiagonallLines[0].Get();
    if (bingo.IsBottomLeftToTopRight() && gutter->DiagonallLines.size() > 1)
        return gutter->DiagonallLines[1].Get();
    return nullptr;
}

// --- Cells ---

BingoCellViewModel* BingoScoreSheetViewModel::GetBingoCellViewModelById(int cellId) const
{
    // The search spans both grids, hidden one included. That works because the slots that do not
    // fit the game have had their cell info cleared.
    for (auto* cell : GetGameObject().GetComponentsInChildren<BingoCellViewModel>(true))
        if (cell->CellId() == cellId)
            return cell;
    return nullptr;
}

// Coordinates are turned into a cell id through the layout, so the caller need not know which grid
// is in use. Null when the layout has no such cell or no view holds it.
BingoCellViewModel* BingoScoreSheetViewModel::GetBingoCellViewModelByCoord(int x, int y) const
{
    const auto* layout = Layout();
    const auto cell = layout ? layout->GetCellByCoordinates(x, y) : nullptr;
    return cell ? GetBingoCellViewModelById(cell->GameCellId) : nullptr;
}

void BingoScoreSheetViewModel::SetLastCellAnimated(BingoCellViewModel* cell)
{
    // A handle and not a plain pointer: it reads as null once the cell is destroyed.
    _lastCellAnimated = engine::Handle<engine::Component>(cell);
}

BingoCellViewModel* BingoScoreSheetViewModel::LastCellAnimated() const
{
    return dynamic_cast<BingoCellViewModel*>(_lastCellAnimated.Get());
}

// --- Stars ---

std::vector<std::shared_ptr<BingoStarInfo>> BingoScoreSheetViewModel::GetNextUncompletedStars(int count) const
{
    std::vector<std::shared_ptr<BingoStarInfo>> stars;
    if (!_bingoStars)
        return stars;
    for (const auto& star : *_bingoStars) {
        if (static_cast<int>(stars.size()) >= count)
            break;
        if (star && !star->IsCompleted)
            stars.push_back(star);
    }
    return stars;
}

void BingoScoreSheetViewModel::CompleteBingo(int numOfBingo)
{
    const int possible = PossibleBingoCount();
    // More stars than the current game allows means that the list does not belong to it, so
    // nothing is completed.
    if (!_bingoStars || possible == 0 || possible < static_cast<int>(_bingoStars->size()))
        return;
    // Scrolling comes first because it needs the completed count from before this call: with 4
    // completed and 1 new, the target is index 5.
    ScrollToStar(CompletedStarCount() + numOfBingo);
    // The loop walks a separate list, so completing a star does not disturb it. Each completion
    // also refreshes the bound star view through its handler.
    for (const auto& star : GetNextUncompletedStars(numOfBingo))
        star->CompleteBingoStar();
    RaisePropertyChanged("TallyNumber", TallyNumber());
}

// The first half of the row needs no scrolling. With 8 possible, indexes 0 to 3 give 0, index 4
// gives 5 / 8 = 0.625 and index 7 gives 1. The test for index 0 matters with a single star, where
// half rounds down to 0 and would otherwise let it scroll.
float BingoScoreSheetViewModel::StarScrollPosition(int starIndex, int possibleBingoCount)
{
    if (possibleBingoCount <= 0 || starIndex < possibleBingoCount / 2 || starIndex == 0)
        return 0;
    return static_cast<float>(starIndex + 1) / static_cast<float>(possibleBingoCount);
}

void BingoScoreSheetViewModel::ScrollToStar(int starIndex)
{
    if (auto* scroll = _starScrollRect.Get())
        scroll->SetHorizontalNormalizedPosition(StarScrollPosition(starIndex, PossibleBingoCount()));
}

void BingoScoreSheetViewModel::ScrollToLeft()
{
    if (auto* scroll = _starScrollRect.Get())
        scroll->SetHorizontalNormalizedPosition(0);
}

// Glides from the current position to the star's over the given seconds, in a straight line. The
// scroll view is looked up again after each wait because it may have been destroyed meanwhile.
engine::Routine BingoScoreSheetViewModel::ScrollToStar(int starIndex, float duration)
{
    // The routine reads only what it took at its start, so that it ends quietly when the sheet goes.
    const auto scrollRect = _starScrollRect;
    if (!scrollRect)
        co_return;
    const float end = StarScrollPosition(starIndex, PossibleBingoCount());
    const float start = scrollRect->HorizontalNormalizedPosition();
    const auto& time = GetWorld().GetTime();
    double elapsed = 0;
    // A duration of zero skips the loop, which also avoids the division, and the row jumps
    // straight to its end.
    while (duration > std::numeric_limits<float>::epsilon() && elapsed < duration) {
        auto* scroll = scrollRect.Get();
        if (!scroll)
            co_return;
        const auto t = static_cast<float>(elapsed / duration);
        scroll->SetHorizontalNormalizedPosition(start + (end - start) * t);
        elapsed += time.DeltaTime();
        co_await engine::WaitForNextFrame {};
    }
    // The loop stops short of the end, so the exact position is set here: with a duration of 0.5
    // and frames of 0.2, it sets fractions 0, 0.4 and 0.8.
    if (auto* scroll = scrollRect.Get())
        scroll->SetHorizontalNormalizedPosition(end);
}

// --- The bonus tip ---

void BingoScoreSheetViewModel::TapBingoToolSection()
{
    const auto board = Gameboard();
    if (board && board->HasGameData()) {
        const auto& record = board->GameData()->Game();
        // In a game with an objective that is not a score objective, the tap opens the objective's
        // popup in place of the bonus tip. It returns even when no manager is there to show it.
        if (record && record->Objective && !board->GameData()->IsScoreObjectiveGame()) {
            if (auto* gameNight = CommonServiceFactory::GetSeam<IGameNightManager>())
                gameNight->ShowObjectivePopup(record->Objective, nullptr);
            return;
        }
    }
    auto* service = CommonServiceFactory::GetServiceIfExists<IGameboardService>();
    auto* screen = service ? dynamic_cast<DynamicGameboardViewModel*>(service->GameboardViewModel()) : nullptr;
    auto* area = _bingoBonusTipArea.Get();
    // Both the screen and the area are needed: one shows the overlay, the other supplies the tip's
    // position and size.
    if (!screen || !area)
        return;
    screen->ToggleShowGameboardTipOverlay(true);
    const auto size = area->GetRect();
    // The tip is placed from the area's position and pivot and given its width and one and a half
    // times its height: the 300 by 70 area built for the sheet gives 300 by 105.
    DomainEvents::Raise(ToolTipsDisplayedEvent(true, area->Position(), area->Pivot(),
        ToolTipsDisplayedEvent::BingoBonusTip, size.Width, 1.5f * size.Height, true));
}

} // namespace ruvo::ui
