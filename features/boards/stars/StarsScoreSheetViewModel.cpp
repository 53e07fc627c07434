/*
 * Runs the three reels of a Stars board from a played turn to the next layout. A turn or respin
 * puts steps on the action queue: the reels start, the sheet takes the new cells, and the columns
 * stop from left to right. When the last column rests, combos are worked out again, cells are lit
 * and a pending respin is sent. The combo status, the skip flag and the cached update tie these
 * steps together: a new spin waits for the celebration to end, and a board on its way out applies
 * the cached update without a spin. OnLoaded must have collected the columns first.
 */
#include "features/boards/stars/StarsScoreSheetViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/live_events/GameEventResponse.h"
#include "features/boards/stars/StarsCategoryCellViewModel.h"
#include "features/boards/stars/StarsColumnViewModel.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/gameboard/DynamicGameboardViewModel.h"
#include "features/gameboard/GameModeEndGamePrompt.h"
#include "game/boards/StarsScoreSheet.h"
#include "game/gameboard/DynamicGameboard.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/gameboard/IGameboardService.h"
#include "game/manager/GameOverEvents.h"
#include "game/manager/GamesManagerCollaborators.h"
#include "game/model/GameDataUpdateEvent.h"
#include "game/modes/GameModesManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/widgets/ActionSequencer.h"
#include "ui/widgets/AnimationEvents.h"

#include <algorithm>

namespace ruvo::ui {

namespace {

// Has two roles that must agree: RunRespin waits on the queue for an animation of this name, and
// OnAnimationEnded takes its end as the end of the overlay. ResiseStarsComboEndEventAfterOneFrame
// raises it by hand when there is no combo to celebrate.
constexpr const char* StarsCelebratoryAnimation = "StarsCelebratoryAnimation";
constexpr const char* StarsComboCellAnimationEnd = "StarsComboCellAnimationEnd";
constexpr const char* StampAnimationCompleted = "StampAnimationCompleted";
// Links two handlers through the queue: OnPlayedTurn ties the start of the spin to an action of
// this name, and OnGameDataUpdate queues that action. If the two spellings differed, the reels
// would not start after a turn.
constexpr const char* StarsGameDataUpdate = "StarsGameDataUpdate";
// Plays the same linking part inside RunRespin, where the request for new cells is tied to the
// step that waits for the celebration.
constexpr const char* WaitStarsRespin = "WaitStarsRespin";
// The steps share one queue because their order matters: the stamp, then the new data, then
// whatever a respin adds.
constexpr auto MainQueue = ActionSequencer::ActionQueueType::GameboardMainQueue;

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("StarsScoreSheetViewModel");
}

std::string Text(const char* key, const char* english)
{
    // The English text is passed as the fallback and used again if the lookup gives nothing, so
    // the caller gets a string in either case.
    return LocalizationManager::GetString(key, english).value_or(english);
}

} // namespace

// Walks a closed cycle: None, PendingOverlay while the cells animate, ShowingOverlay while the
// overlay plays, then None again. A call does not check who makes it, so one call too many skips a
// phase; OnAnimationEnded therefore matches the event with the current state before it advances.
void StarsComboAnimationStatus::AdvanceToNextStep()
{
    switch (_currentStatus) {
    case State::None:
        _currentStatus = State::PendingOverlay;
        break;
    case State::PendingOverlay:
        _currentStatus = State::ShowingOverlay;
        break;
    case State::ShowingOverlay:
        _currentStatus = State::None;
        break;
    }
}

void StarsScoreSheetViewModel::Register(engine::TypeRegistry& registry)
{
    // A second call leaves the first definition in place.
    if (registry.Find(typeid(StarsScoreSheetViewModel)))
        return;
    using VM = StarsScoreSheetViewModel;
    // The strings are what scenes bind to and call, so renaming one here breaks the scene and not
    // the build. TapStarsLogoArea, SkipSpin and OnLoaded can be called by name from a scene, which
    // a search for C++ callers does not show.
    registry.Define<VM, ViewModel>("StarsScoreSheetViewModel")
        .Creatable()
        .Setting("_spinningSpeed", &VM::_spinningSpeed)
        .Property("IsSpinning", &VM::IsSpinning)
        .Property("StarsTurnsRemaining", &VM::StarsTurnsRemaining)
        .Property("StarsCompletedCombos", &VM::StarsCompletedCombos)
        .Property("LeftColumn", &VM::LeftColumn)
        .Property("MiddleColumn", &VM::MiddleColumn)
        .Property("RightColumn", &VM::RightColumn)
        .Method("TapStarsLogoArea", &VM::TapStarsLogoArea)
        .Method("SkipSpin", &VM::SkipSpin)
        .Method("OnLoaded", &VM::OnLoaded);
}

StarsScoreSheetViewModel::~StarsScoreSheetViewModel()
{
    // The listeners hold a raw this pointer, so they must be gone before the object is, even if it
    // is destroyed without passing through OnParentWillTransitionOut or OnDestroy.
    _handlers.Clear();
}

// --- Derived values ---

ruvo::StarsScoreSheet* StarsScoreSheetViewModel::CurrentScoreSheet() const
{
    // Gives null both when there is no sheet and when the sheet belongs to another kind of board,
    // so one null test in the callers covers the two cases.
    return dynamic_cast<ruvo::StarsScoreSheet*>(ScoreSheet());
}

std::shared_ptr<ruvo::GamePlayerDtoClient> StarsScoreSheetViewModel::GamePlayerDtoClient() const
{
    const auto* sheet = CurrentScoreSheet();
    return sheet ? sheet->GamePlayerDtoClient() : nullptr;
}

int StarsScoreSheetViewModel::StarsTurnsRemaining() const
{
    const auto player = GamePlayerDtoClient();
    return player ? player->StarsTurnsRemaining() : 0;
}

int StarsScoreSheetViewModel::StarsCompletedCombos() const
{
    const auto player = GamePlayerDtoClient();
    return player ? player->StarsCompletedCombos() : 0;
}

bool StarsScoreSheetViewModel::IsSpinning() const
{
    // True while at least one column turns. With no columns collected yet the answer is false.
    return std::any_of(_columnViewModels.begin(), _columnViewModels.end(),
        [](const StarsColumnViewModel* column) { return column->IsSpinning(); });
}

bool StarsScoreSheetViewModel::IsColumnSpinning(int index) const
{
    // An index outside the list counts as a column at rest. StopSpinColumnAt relies on this: for
    // column 0 it asks about column -1, gets false, and so has no left neighbour to wait for.
    if (index < 0 || index >= static_cast<int>(_columnViewModels.size()))
        return false;
    return _columnViewModels[static_cast<std::size_t>(index)]->IsSpinning();
}

std::shared_ptr<StarsColumnInfo> StarsScoreSheetViewModel::LeftColumn() const
{
    const auto* sheet = CurrentScoreSheet();
    return sheet ? sheet->LeftColumnInfo() : nullptr;
}

std::shared_ptr<StarsColumnInfo> StarsScoreSheetViewModel::MiddleColumn() const
{
    const auto* sheet = CurrentScoreSheet();
    return sheet ? sheet->MiddleColumnInfo() : nullptr;
}

std::shared_ptr<StarsColumnInfo> StarsScoreSheetViewModel::RightColumn() const
{
    const auto* sheet = CurrentScoreSheet();
    return sheet ? sheet->RightColumnInfo() : nullptr;
}

std::optional<std::vector<std::shared_ptr<StarsCellInfo>>> StarsScoreSheetViewModel::GetVisibleCellsDataByColumn(
    int columnIndex) const
{
    const auto* sheet = CurrentScoreSheet();
    // The sheet is asked for columns 0, 1 and 2 and nothing else. A wrong index, a missing sheet
    // and a missing column all end in nullopt, which a caller can tell apart from a column with an
    // empty list.
    const auto column
        = sheet && columnIndex >= 0 && columnIndex < 3 ? sheet->ColumnInfoByColumnIndex(columnIndex) : nullptr;
    if (!column)
        return std::nullopt;
    // The neighbours come along with the visible cells, so the column can also fill the places
    // next to the visible ones.
    return column->VisibleCellWithNeigboringCells();
}

bool StarsScoreSheetViewModel::IsStarsCategoryObjectiveGame() const
{
    const auto* board = CurrentDynamicGameboard();
    const auto* stars = board ? dynamic_cast<const ruvo::StarsGameData*>(board->GameData().get()) : nullptr;
    return stars && GameDtoV2Extension::IsStarsCategoryObjectiveGame(stars->Game().get());
}

bool StarsScoreSheetViewModel::IsThisGame(const std::string& gameId) const
{
    const auto* board = CurrentDynamicGameboard();
    return board && board->GameId() == gameId;
}

// --- Commands ---

void StarsScoreSheetViewModel::TapStarsLogoArea()
{
    const auto* board = CurrentDynamicGameboard();
    if (!board || !board->HasGameData())
        return;
    const auto& game = board->GameData()->Game();
    // A game with a category objective shows that objective in place of the tips. The return below
    // stands outside the inner test, so such a game does not fall through to the tips when no game
    // night manager is found.
    if (game && game->Objective && IsStarsCategoryObjectiveGame()) {
        if (auto* gameNight = CommonServiceFactory::GetSeam<IGameNightManager>())
            gameNight->ShowObjectivePopup(game->Objective, nullptr);
        return;
    }
    // Held as a shared pointer because the event below takes the layout with it and may outlast
    // this call.
    auto layout = std::dynamic_pointer_cast<const ruvo::StarsGameLayout>(board->GameLayout());
    auto* service = CommonServiceFactory::GetServiceIfExists<IGameboardService>();
    auto* screen = service ? dynamic_cast<DynamicGameboardViewModel*>(service->GameboardViewModel()) : nullptr;
    if (!layout || !screen)
        return;
    screen->ToggleShowGameboardTipOverlay(true);
    DomainEvents::Raise(StarsTipsDisplayEvent(std::move(layout)));
}

void StarsScoreSheetViewModel::SkipSpin()
{
    // A reference to the slot and not a copy, so clearing it below empties the entry in
    // _stopRoutines itself. _currIndex names the column whose stop is next.
    auto& pending = _stopRoutines[static_cast<std::size_t>(_currIndex)];
    const auto* sheet = CurrentScoreSheet();
    const auto* layout = sheet ? sheet->StarsGameLayout() : nullptr;
    if (IsSpinning() && pending.IsRunning() && layout) {
        // The waiting stop is cancelled before its hurried replacement starts; otherwise the same
        // column would be told to stop twice. The replacement is not put into the slot, so a
        // further tap cannot hurry the same column again.
        StopCoroutine(pending);
        pending = {};
        // The hurried column stops at full speed as soon as the one before it rests.
        StartCoroutine(StopSpinColumnAt(_currIndex, layout->GetCenterVisibleCellIndexInColumn(_currIndex),
            engine::AnimationCurve::Constant(0, 1, DefaultSpinningSpeed), 0));
        _currIndex = (_currIndex + 1) % 3;
    }
    RaisePropertyChanged("IsSpinning", engine::Value(IsSpinning()));
}

void StarsScoreSheetViewModel::PrintCells(const std::vector<std::shared_ptr<StarsCellInfo>>& cells) const
{
    std::string text = "Print StarsCells ";
    for (const auto& cell : cells)
        text += "\n" + (cell ? cell->ToCellString() : std::string("none"));
    Log()->Info(text);
}

// --- Loading and the board's transitions ---

void StarsScoreSheetViewModel::Awake()
{
    // Set ahead of the base Awake so that the flags are in place when it runs; the transition and
    // segue overrides below depend on those notifications.
    subscribeToParentTransitions = true;
    subscribeToParentSegueComplete = true;
    ScoreSheetViewModel::Awake();
}

void StarsScoreSheetViewModel::Start()
{
    ScoreSheetViewModel::Start();
    // A sheet whose sub-tree was hidden when its scene announced the load loads when it first shows.
    if (IsLoading)
        OnLoaded();
}

void StarsScoreSheetViewModel::OnLoaded()
{
    // Both the scene and Start can call this, so the flag lets the first call do the work. A
    // second pass would subscribe to the columns again and handle each finished spin twice.
    if (!IsLoading)
        return;
    // The deleter does nothing because the engine owns this object and the service registry just
    // borrows it. The pointer does not keep the sheet alive, which is why OnDestroy has to take it
    // out again.
    CommonServiceFactory::Register<StarsScoreSheetViewModel>(
        std::shared_ptr<StarsScoreSheetViewModel>(this, [](StarsScoreSheetViewModel*) {}));
    // Passing true includes inactive children. The order found here matters: IsColumnSpinning and
    // StopSpinColumnAt use the position in this list as the column number, so the children must
    // come in the order of their ColumnIndex, 0 to 2.
    _columnViewModels = GetGameObject().GetComponentsInChildren<StarsColumnViewModel>(true);
    _columnTokens.clear();
    // Each token is stored with a handle and not a plain pointer, since a column may be destroyed
    // before the sheet; OnDestroy then skips the dead ones.
    for (auto* column : _columnViewModels)
        _columnTokens.emplace_back(engine::Handle<StarsColumnViewModel>(column),
            column->OnColumnSpinFinished.Subscribe([this](StarsColumnViewModel* c) { OnColumnSpinFinished(c); }));
    IsLoading = false;
}

void StarsScoreSheetViewModel::OnDestroy()
{
    UnregisterHandlers();
    for (auto& [column, token] : _columnTokens)
        if (auto* alive = column.Get())
            alive->OnColumnSpinFinished.Unsubscribe(token);
    _columnTokens.clear();
    // Another sheet may have registered itself in the meantime. The comparison keeps this one from
    // removing its successor.
    if (CommonServiceFactory::GetServiceIfExists<StarsScoreSheetViewModel>() == this)
        CommonServiceFactory::Unregister<StarsScoreSheetViewModel>();
    ScoreSheetViewModel::OnDestroy();
}

void StarsScoreSheetViewModel::RegisterHandlers()
{
    // Without the flag a repeated transition in would add a second set of listeners, and one
    // played turn would be handled twice.
    if (_isRegistered)
        return;
    _isRegistered = true;
    _handlers.Listen<GameDataUpdateEvent>([this](const GameDataUpdateEvent& evt) { OnGameDataUpdate(evt); });
    _handlers.Listen<GameboardRefreshEvent>([this](const GameboardRefreshEvent& evt) { OnGameboardRefreshed(evt); });
    _handlers.Listen<PlayedTurnEvent>([this](const PlayedTurnEvent& evt) { OnPlayedTurn(evt); });
    _handlers.Listen<AnimationEndedEvent>([this](const AnimationEndedEvent& evt) { OnAnimationEnded(evt); });
}

void StarsScoreSheetViewModel::UnregisterHandlers()
{
    _handlers.Clear();
    _isRegistered = false;
}

void StarsScoreSheetViewModel::OnParentWillTransitionIn()
{
    ScoreSheetViewModel::OnParentWillTransitionIn();
    auto* sheet = CurrentScoreSheet();
    auto* board = sheet ? sheet->DynamicGameboard() : nullptr;
    // Handlers, nudge callback and set-up are for a board that holds a Stars game. With another
    // game, or none, the sheet stays deaf to the events.
    if (board && board->HasGameData() && board->GameData()->IsStars()) {
        RegisterHandlers();
        sheet->NudgeCompleteAction = [this] { OnNudgeComplete(); };
        DoUpdateGameData(board->GameData());
        Init();
    }
    // Cleared last because DoUpdateGameData above reads it. After an earlier way out it is still
    // true at that point, so a returning board draws its cells directly and does not wait for a
    // spin that nobody starts.
    _skipSpin = false;
}

void StarsScoreSheetViewModel::OnParentWillTransitionOut()
{
    ScoreSheetViewModel::OnParentWillTransitionOut();
    UnregisterHandlers();
    auto* sheet = CurrentScoreSheet();
    if (sheet)
        sheet->NudgeCompleteAction = nullptr;
    // Must be set before the cached update is applied below, as it sends DoUpdateGameData down the
    // path without reels. It also makes queued spin actions that run later do nothing.
    _skipSpin = true;
    _isNudging = false;
    ResetUI();
    // The latest update may still be waiting in the queue when the player leaves. Applying the
    // cached copy here brings the sheet up to date anyway, unless the game is over; with nothing
    // cached the call returns at once.
    auto* board = sheet ? sheet->DynamicGameboard() : nullptr;
    if (board && board->HasGameData() && board->GameData()->IsStars() && !board->IsGameOver())
        UpdateGameDataAfterSubmission(_cachedGameData);
}

void StarsScoreSheetViewModel::HandleParentSegueComplete()
{
    ScoreSheetViewModel::HandleParentSegueComplete();
    auto* sheet = CurrentScoreSheet();
    if (!sheet)
        return;
    if (IsVisibleInHierarchy() && sheet->IsRespinActive())
        RunRespin();
    // Done even when the sheet is hidden and no respin was sent, so a stale request does not fire
    // at some later spin.
    sheet->DeactivateRespin();
}

void StarsScoreSheetViewModel::Init()
{
    _cachedGameData.reset();
    _comboAnimationStatus.Reset();
    // Taken as the baseline so that the first refresh after opening does not look like a change of
    // the turn count.
    _lastUsedTurnRemaining = StarsTurnsRemaining();
    AssignVisibleStarsCategoryViewModels();
    SetUpStarsCombos();
}

void StarsScoreSheetViewModel::AssignVisibleStarsCategoryViewModels()
{
    // Rebuilt from the columns and not patched, because a stopped reel can have other cell views
    // in its visible places.
    _visibleCategoryCellViewModels.clear();
    for (auto* column : _columnViewModels)
        for (auto* cell : column->CellViewModels())
            _visibleCategoryCellViewModels.push_back(cell);
}

void StarsScoreSheetViewModel::ResetUI()
{
    // The coroutines go first, so none of them can stop or refill a column after that column has
    // been reset. The slots are emptied too, which leaves SkipSpin nothing to hurry.
    for (auto& routine : _stopRoutines) {
        if (routine.IsRunning())
            StopCoroutine(routine);
        routine = {};
    }
    if (_waitForSpinRoutine.IsRunning())
        StopCoroutine(_waitForSpinRoutine);
    _waitForSpinRoutine = {};
    for (auto* column : _columnViewModels)
        column->ResetUI();
    RaisePropertyChanged("IsSpinning", engine::Value(false));
    DomainEvents::Raise(StarsSpinEvent(false));
    _comboAnimationStatus.Reset();
}

// --- Spinning and stopping ---

engine::Routine StarsScoreSheetViewModel::StartSpinningAllCellWithDelay(double delay)
{
    // The old spin and the combo celebration must both be over, or the reels would move away under
    // the lit cells. Update puts a time limit on the celebration and thereby on this part of the
    // wait.
    co_await engine::WaitUntil([this] { return !IsSpinning() && !_comboAnimationStatus.IsAnimationInProgress(); });
    if (delay > 0)
        co_await engine::WaitForSeconds {delay};
    else
        co_await engine::WaitForNextFrame {};
    // Reached after at least one yield, even with a delay of 0. Code that starts this coroutine
    // and then applies new data in the same call still finds the reels as they were.
    StartSpinningAllCells(_spinningSpeed);
}

void StarsScoreSheetViewModel::StartSpinningAllCells(float speed)
{
    for (auto* column : _columnViewModels)
        column->Spin(speed);
    // Sent after the loop so that it reports the real state: with no columns it says false.
    DomainEvents::Raise(StarsSpinEvent(IsSpinning()));
    RaisePropertyChanged("IsSpinning", engine::Value(IsSpinning()));
    // The lights belong to the turn just played and would otherwise travel along with the moving
    // cells.
    for (auto* cell : _visibleCategoryCellViewModels)
        cell->SetHasCombo(false);
}

// Handles three cases. With _skipSpin set, the cells are drawn on the next frame. With the reels
// turning, they are told to stop on the new layout. With the reels at rest, a coroutine waits for
// the spin to begin, which lets the new data arrive before or after the start of the spin.
void StarsScoreSheetViewModel::DoUpdateGameData(const std::shared_ptr<ruvo::GameData>& gameData)
{
    if (_skipSpin) {
        StartCoroutine(UpdateScoreSheetWithDelay(0));
        return;
    }
    const auto* layout = gameData ? dynamic_cast<const ruvo::StarsGameLayout*>(gameData->GameLayout().get()) : nullptr;
    if (IsSpinning()) {
        StopSpinningAll(layout, std::nullopt);
        return;
    }
    // A newer update replaces the older wait, so the columns do not receive two sets of stops when
    // the spin begins.
    if (_waitForSpinRoutine.IsRunning())
        StopCoroutine(_waitForSpinRoutine);
    _waitForSpinRoutine = StartCoroutine(WaitForSpinThenStopSpinning());
}

engine::Routine StarsScoreSheetViewModel::UpdateScoreSheetWithDelay(double delay)
{
    if (delay > 0)
        co_await engine::WaitForSeconds {delay};
    else
        co_await engine::WaitForNextFrame {};
    for (auto* column : _columnViewModels)
        UpdateColumnUI(column->ColumnIndex());
}

engine::Routine StarsScoreSheetViewModel::WaitForSpinThenStopSpinning()
{
    co_await engine::WaitUntil([this] { return IsSpinning(); });
    // The flag can turn true during the wait, when the board leaves, so it is tested again here.
    if (_skipSpin)
        co_return;
    // The layout of the moment the reels spin: the sheet has taken the new one by then.
    const auto* sheet = CurrentScoreSheet();
    StopSpinningAll(sheet ? sheet->StarsGameLayout() : nullptr, std::nullopt);
}

// Starts one waiting coroutine per column and returns at once; the stopping itself happens in
// StopSpinColumnAt. A custom curve applies to all columns. Without one, a column takes the normal
// slow-down, except the last, which takes the combo curve when the new layout holds a combo.
void StarsScoreSheetViewModel::StopSpinningAll(
    const ruvo::StarsGameLayout* layout, std::optional<engine::AnimationCurve> customCurve)
{
    const auto* sheet = CurrentScoreSheet();
    if (!sheet)
        return;
    const auto combos = sheet->FindAllCombosInStarsLayout(sheet->StarsGameLayout());
    if (!layout)
        return;
    const bool hasCombos = combos && !combos->empty();
    for (int i = 0; i < layout->NumColumns(); ++i) {
        const int stopCell = layout->GetCenterVisibleCellIndexInColumn(i);
        std::optional<engine::AnimationCurve> curve = customCurve;
        if (!curve) {
            if (i == layout->NumColumns() - 1 && hasCombos) {
                Log()->Debug("Stopping last column with comboSlowDownCurve");
                curve = _comboSlowDownCurve;
            } else {
                curve = _slowDownCurve;
            }
        }
        // The wait grows with the column number: columns 0, 1 and 2 wait 0, 1 and 2 times
        // ColumnStopInterval. The routine is kept so that SkipSpin can cancel it while it still
        // waits.
        auto routine = StartCoroutine(StopSpinColumnAt(i, stopCell, std::move(curve), i * ColumnStopInterval));
        if (i < static_cast<int>(_stopRoutines.size()))
            _stopRoutines[static_cast<std::size_t>(i)] = routine;
    }
}

// Both conditions must hold before the column stops: the one to its left rests and its own time
// has passed. The time runs from the start of the coroutine and not from the neighbour's rest, so
// a column whose neighbour took longer than that stops without a further pause.
engine::Routine StarsScoreSheetViewModel::StopSpinColumnAt(
    int columnIndex, int cellIndex, std::optional<engine::AnimationCurve> curve, double time)
{
    double elapsed = 0;
    co_await engine::WaitUntil([this, &columnIndex, &time, &elapsed] {
        elapsed += GetWorld().GetTime().DeltaTime();
        return !IsColumnSpinning(columnIndex - 1) && elapsed > time;
    });
    if (columnIndex < static_cast<int>(_stopRoutines.size())) {
        // The wait is over, so the slot is emptied before the stop begins; from here on SkipSpin
        // finds no running routine for this column and leaves its slow-down alone.
        _stopRoutines[static_cast<std::size_t>(columnIndex)] = {};
        // Points SkipSpin at the next column, wrapping from 2 to 0: after column 1 the value is 2,
        // after column 2 it is 0.
        _currIndex = (columnIndex + 1) % 3;
    }
    if (columnIndex >= 0 && columnIndex < static_cast<int>(_columnViewModels.size())) {
        Log()->Debug("StopSpinColumnAt: " + std::to_string(columnIndex) + ", cellIndex: " + std::to_string(cellIndex));
        // The real cells are put on the reel before it slows down, so that it comes to rest on
        // them and they do not change afterwards in plain sight.
        UpdateColumnUI(columnIndex);
        _columnViewModels[static_cast<std::size_t>(columnIndex)]->StopSpinAt(cellIndex, std::move(curve));
    } else {
        Log()->Warn("[StarsScoreSheetViewModel.StopSpinAll]: unequal number of elements");
    }
}

void StarsScoreSheetViewModel::UpdateColumnUI(int columnIndex)
{
    for (auto* column : _columnViewModels) {
        // Matches on the column's own index and not on its place in the list. An index without a
        // column changes nothing.
        if (column->ColumnIndex() == columnIndex) {
            column->ForceSetCells(GetVisibleCellsDataByColumn(columnIndex));
            return;
        }
    }
}

// Runs once per column. Each call refreshes the finished column, and the closing work waits for
// the last one: combos first, since they may set up the respin, then the columns' own notice, then
// the respin.
void StarsScoreSheetViewModel::OnColumnSpinFinished(StarsColumnViewModel* columnViewModel)
{
    if (!columnViewModel)
        return;
    DomainEvents::Raise(StarsSpinEvent(IsSpinning()));
    UpdateColumnUI(columnViewModel->ColumnInfo() ? columnViewModel->ColumnIndex() : 0);
    // Passes for column 2 with the other reels at rest too, so the part below does not run while a
    // reel still turns.
    if (columnViewModel->ColumnIndex() != 2 || IsSpinning())
        return;
    AssignVisibleStarsCategoryViewModels();
    SetUpStarsCombos();
    const auto* eventData = _cachedGameData ? _cachedGameData->GameEventData.get() : nullptr;
    if (eventData && eventData->GameEventResponse && !eventData->GameEventResponse->EventHasEnded)
        for (auto* column : _columnViewModels)
            column->CheckIntegrity();
    for (auto* column : _columnViewModels)
        column->OnAllColumnsSpinFinished();
    if (auto* sheet = CurrentScoreSheet(); sheet && sheet->IsRespinActive()) {
        RunRespin();
        // Cleared straight after the request is queued; otherwise the end of the next spin would
        // send the same respin again.
        sheet->DeactivateRespin();
    }
    RaisePropertyChanged("IsSpinning", engine::Value(IsSpinning()));
}

// --- Combos ---

void StarsScoreSheetViewModel::SetUpStarsCombos()
{
    auto* sheet = CurrentScoreSheet();
    if (!sheet)
        return;
    // The turn's list is emptied before the search adds to it, so combos found on an earlier pass
    // are not counted twice.
    sheet->ClearCurrentTurnCombos();
    UpdateStarsCellsWithCombos(sheet->FindAllCombosInStarsLayout(sheet->StarsGameLayout()), true);
}

void StarsScoreSheetViewModel::AddStarsCombos(const std::vector<StarsCombo>& combos)
{
    if (!_columnViewModels.empty() && CurrentScoreSheet())
        UpdateStarsCellsWithCombos(combos, false);
}

bool StarsScoreSheetViewModel::HasPlayableCells() const
{
    const auto* board = CurrentDynamicGameboard();
    // A cell is playable when it is visible and the device player has no score for it yet. One
    // such cell is enough. Without a board no score can be looked up, and visible cells count as
    // playable.
    return std::any_of(_visibleCategoryCellViewModels.begin(), _visibleCategoryCellViewModels.end(),
        [board](const StarsCategoryCellViewModel* cell) {
            const auto& info = cell->CellInfo();
            return info && info->IsVisible() && !(board && board->HasDevicePlayerScore(cell->CellId()));
        });
}

// Serves two callers. SetUpStarsCombos passes true for a fresh look at the resting board,
// AddStarsCombos passes false for combos just achieved. The combos go to the sheet first, because
// the loop asks the sheet, and not the argument, which cells are part of one.
void StarsScoreSheetViewModel::UpdateStarsCellsWithCombos(
    const std::optional<std::vector<StarsCombo>>& starsCombos, bool resetNonComboCells)
{
    auto* sheet = CurrentScoreSheet();
    if (sheet && starsCombos)
        sheet->AddCurrentTurnCombos(*starsCombos);
    if (_columnViewModels.empty() || !sheet)
        return;
    if (_visibleCategoryCellViewModels.empty())
        AssignVisibleStarsCategoryViewModels();
    const bool playable = HasPlayableCells();
    // Achieved combos animate. Combos on a resting board are lit without animation while a
    // playable cell is left, and animate when none is: true and playable gives false, true and not
    // playable gives true.
    const bool animate = !(resetNonComboCells && playable);
    bool lit = false;
    for (auto* cell : _visibleCategoryCellViewModels) {
        const bool hasCombo = sheet->StarsCellHasCombo(cell->CellId());
        cell->SetComboState(hasCombo, animate);
        // Limited to the first lit cell because each advance is a full step. Three lit cells would
        // run None, PendingOverlay, ShowingOverlay and None, and the celebration would be over
        // before it began.
        if (hasCombo && animate && !lit) {
            lit = true;
            AdvanceComboStatus();
            RaiseTrigger("ComboLights");
        }
    }
    // Nothing on the resting board can be played, so the sheet takes over its combo count for the
    // respin, which RunRespin reads later. The event keeps listeners in their spinning state until
    // the new cells come.
    if (!playable && resetNonComboCells) {
        sheet->SyncRespinComboCount();
        DomainEvents::Raise(StarsSpinEvent(true));
    }
}

void StarsScoreSheetViewModel::AdvanceComboStatus()
{
    _comboAnimationStatus.AdvanceToNextStep();
    // The clock restarts at every step, so the time limit in Update holds for the cell animation
    // and for the overlay separately.
    _comboStatusSeconds = 0;
}

void StarsScoreSheetViewModel::Update()
{
    ScoreSheetViewModel::Update();
    if (!_comboAnimationStatus.IsAnimationInProgress())
        return;
    _comboStatusSeconds += GetWorld().GetTime().DeltaTime();
    if (_comboStatusSeconds > ComboStatusTimeoutSeconds) {
        // An animation end that never came must not keep the reels still for good.
        Log()->Warn("The Stars combo celebration did not report its end in time; the reels go on");
        _comboAnimationStatus.Reset();
    }
}

engine::Routine StarsScoreSheetViewModel::TriggerStarsComboAchievedEventOnStarsCellAnimationComplete(
    int countCount, std::vector<std::int32_t> comboConfigs)
{
    // The overlay may open once the cells' own animation has ended, which OnAnimationEnded turns
    // into ShowingOverlay. The wait has a time limit as well, so its return does not prove that
    // state; the test after it drops the overlay if the state was not reached.
    co_await engine::WaitUntil(
        [this] { return _comboAnimationStatus.CurrentStatus() == StarsComboAnimationStatus::State::ShowingOverlay; },
        ComboStatusTimeoutSeconds);
    if (_comboAnimationStatus.CurrentStatus() != StarsComboAnimationStatus::State::ShowingOverlay)
        co_return;
    StarsComboAchievedEvent event;
    event.OverlayModel = std::make_shared<StarsComboOverlayModel>(countCount, std::move(comboConfigs));
    DomainEvents::Raise(event);
}

engine::Routine StarsScoreSheetViewModel::ResiseStarsComboEndEventAfterOneFrame()
{
    // No overlay opens without a combo, so its end is reported by hand for those who wait for it.
    // The frame in between lets the current handlers finish before that report goes out.
    co_await engine::WaitForNextFrame {};
    DomainEvents::Raise(AnimationEndedEvent(
        engine::Handle<engine::GameObject>(&GetGameObject()), StarsCelebratoryAnimation, std::nullopt));
}

// --- Handlers ---

void StarsScoreSheetViewModel::OnAnimationEnded(const AnimationEndedEvent& evt)
{
    using State = StarsComboAnimationStatus::State;
    const auto status = _comboAnimationStatus.CurrentStatus();
    // Each animation end counts in its own phase and is ignored in the other, so a late or
    // repeated event cannot push the cycle a step too far.
    if ((evt.AnimationName == StarsComboCellAnimationEnd && status == State::PendingOverlay)
        || (evt.AnimationName == StarsCelebratoryAnimation && status == State::ShowingOverlay))
        AdvanceComboStatus();
}

void StarsScoreSheetViewModel::OnPlayedTurn(const PlayedTurnEvent& evt)
{
    auto* sheet = CurrentScoreSheet();
    const auto* board = CurrentDynamicGameboard();
    if (evt.IsTutorial || !board || !IsThisGame(evt.GameId))
        return;
    // Announced before the reels move, so that listeners treat the board as busy from the moment
    // the turn is played.
    DomainEvents::Raise(StarsSpinEvent(true));
    if (!evt.GameModeGameOver) {
        if (auto* sequencer = ActionSequencer::Instance()) {
            // The queued action may run after this object is gone. It therefore carries a handle,
            // asks it again when it runs, and still returns true so that the queue moves on.
            const engine::Handle<StarsScoreSheetViewModel> self(this);
            sequencer->QueueNewActionIfOrWhenQueuedActionIsQueued(
                "StarsStartSpinning", MainQueue,
                [self] {
                    if (auto* owner = self.Get(); owner && !owner->_skipSpin && owner->StarsTurnsRemaining() > 0)
                        owner->StartCoroutine(owner->StartSpinningAllCellWithDelay(0));
                    return true;
                },
                StarsGameDataUpdate, this);
        }
    }
    const auto* stars = dynamic_cast<const ruvo::StarsGameData*>(board->GameData().get());
    if (!sheet || !stars || !stars->PreviousStarsVisibleCells || stars->PreviousStarsVisibleCells->empty())
        return;
    const auto& previous = *stars->PreviousStarsVisibleCells;
    // Searches the cells that were visible before this turn, because the played cell may have no
    // place in the new layout.
    const auto found = std::find_if(previous.begin(), previous.end(),
        [&evt](const std::shared_ptr<const StarsGameCellDto>& cell) { return cell && cell->GameCellId == evt.CellId; });
    if (found == previous.end()) {
        Log()->Warn("cell.GameCellId couldn't be found");
        return;
    }
    sheet->AchieveComboWhenNewComboDetected(*found, [this](const std::optional<std::vector<StarsCombo>>& combos) {
        auto* current = CurrentScoreSheet();
        if (!current)
            return;
        // Must come before the count is read below: it adds the new combos to the turn's list, and
        // the count then tells whether there is a celebration to show or just its end to report.
        if (combos)
            AddStarsCombos(*combos);
        // An inactive sheet keeps the combos it was given but starts no celebration.
        if (!GetGameObject().ActiveInHierarchy() || !IsActiveAndEnabled())
            return;
        if (current->CurrentTurnComboCount() < 1)
            StartCoroutine(ResiseStarsComboEndEventAfterOneFrame());
        else
            StartCoroutine(TriggerStarsComboAchievedEventOnStarsCellAnimationComplete(
                current->CurrentTurnComboCount(), current->ComboBonuses().value_or(std::vector<std::int32_t> {})));
    });
}

void StarsScoreSheetViewModel::OnGameDataUpdate(const GameDataUpdateEvent& evt)
{
    auto* sheet = CurrentScoreSheet();
    const auto* board = CurrentDynamicGameboard();
    if (!sheet || !board || !evt.GameData || !evt.GameData->GameLayout())
        return;
    // Updates of other games also arrive here; just those for the game on this board go further.
    if (!board->HasGameData() || evt.GameData->GameId() != board->GameData()->GameId())
        return;
    sheet->SetRespinTournamentOver(evt.GameModeGameOver);
    auto* sequencer = ActionSequencer::Instance();
    const engine::Handle<StarsScoreSheetViewModel> self(this);
    // The handler has the event by reference for the length of this call, while the queued action
    // runs later. One shared copy serves both that action and _cachedGameData.
    auto cached = std::make_shared<GameDataUpdateEvent>(evt);
    switch (evt.UpdateContext) {
    case GameDataUpdateContext::NewOpponentTurn:
    case GameDataUpdateContext::TripleReplay:
        _cachedGameData = cached;
        if (sequencer) {
            // Queued ahead of the data step, so the new cells wait for the stamp on the played
            // cell. The seconds passed along bound the wait should the stamp's end not be
            // reported.
            sequencer->QueueWaitForAnimationComplete(
                "WaitForStarsPostStampAnimation", MainQueue, StampAnimationCompleted, PostStampWaitSeconds);
            sequencer->QueueAction(StarsGameDataUpdate, MainQueue, [self, cached] {
                if (auto* owner = self.Get())
                    owner->UpdateGameDataAfterSubmission(cached);
                return true;
            });
        }
        break;
    // Here the start of the spin is part of the data step, as a respin has no played turn to start
    // it. The spin coroutine yields first, so the update beneath it finds the reels at rest and
    // sets up the wait for them.
    case GameDataUpdateContext::StarsRespin:
        _cachedGameData = cached;
        if (sequencer)
            sequencer->QueueAction(StarsGameDataUpdate, MainQueue, [self, cached] {
                if (auto* owner = self.Get()) {
                    if (!owner->_skipSpin && owner->StarsTurnsRemaining() > 0)
                        owner->StartCoroutine(owner->StartSpinningAllCellWithDelay(0));
                    owner->UpdateGameDataAfterSubmission(cached);
                }
                return true;
            });
        break;
    case GameDataUpdateContext::StarsNudge:
        _cachedGameData = cached;
        if (sequencer)
            sequencer->QueueAction(StarsGameDataUpdate, MainQueue, [self, cached] {
                if (auto* owner = self.Get())
                    owner->UpdateGameDataAfterSubmission(cached);
                return true;
            });
        break;
    default:
        break;
    }
}

void StarsScoreSheetViewModel::UpdateGameDataAfterSubmission(const std::shared_ptr<GameDataUpdateEvent>& evt)
{
    if (!evt)
        return;
    auto* sheet = CurrentScoreSheet();
    if (sheet && evt->GameData && evt->GameData->GameLayout())
        sheet->UpdateCellInfoWithGameLayout(*evt->GameData->GameLayout());
    // The sheet has its new cells by now. A triple replay and a nudge end here, without reels or
    // prompt; an opponent's turn and a respin go on to the spin.
    if (evt->UpdateContext != GameDataUpdateContext::NewOpponentTurn
        && evt->UpdateContext != GameDataUpdateContext::StarsRespin)
        return;
    DoUpdateGameData(evt->GameData);
    auto stars = std::dynamic_pointer_cast<ruvo::StarsGameData>(evt->GameData);
    const auto player = stars ? stars->DevicePlayerGamePlayerDtoClient() : nullptr;
    // The last turn is spent. The delay leaves time for the animations of that turn before the
    // prompt covers the board.
    if (player && player->StarsTurnsRemaining() == 0 && GetGameObject().ActiveInHierarchy())
        StartCoroutine(ShowOutOfTurnsPrompt(stars, evt->GameEventData, OutOfTurnsPromptDelaySeconds));
}

void StarsScoreSheetViewModel::OnGameboardRefreshed(const GameboardRefreshEvent& evt)
{
    if (evt.IsTutorial)
        return;
    const auto* board = CurrentDynamicGameboard();
    // A board opened with no turns left gets no data update to bring up the prompt, so it is shown
    // from here, without delay.
    if (evt.UpdateContext == GameDataUpdateContext::OpenNewGameboard && board && GetGameObject().ActiveInHierarchy()
        && IsActiveAndEnabled()) {
        auto stars = std::dynamic_pointer_cast<ruvo::StarsGameData>(board->GameData());
        const auto player = stars ? stars->DevicePlayerGamePlayerDtoClient() : nullptr;
        if (stars && board->GameEventData() && player && player->StarsTurnsRemaining() == 0)
            StartCoroutine(ShowOutOfTurnsPrompt(stars, board->GameEventData(), 0));
    }
    // Compared with the count of the previous refresh or of Init, so a refresh that leaves the
    // count alone does not play the animation.
    if (_lastUsedTurnRemaining != StarsTurnsRemaining()) {
        RaiseTrigger("TurnCountGoesDown");
        _lastUsedTurnRemaining = StarsTurnsRemaining();
    }
    RaisePropertyChanged("StarsTurnsRemaining", engine::Value(StarsTurnsRemaining()));
    RaisePropertyChanged("StarsCompletedCombos", engine::Value(StarsCompletedCombos()));
}

// --- Respin and nudge ---

void StarsScoreSheetViewModel::RunRespin()
{
    auto* sheet = CurrentScoreSheet();
    auto* sequencer = ActionSequencer::Instance();
    if (!sheet || !sheet->IsRespinActive() || !sequencer)
        return;
    const engine::Handle<StarsScoreSheetViewModel> self(this);
    // Registered before the step it is tied to is queued further down. The request for new cells
    // thus follows the celebration, or the empty step when there is none.
    sequencer->QueueNewActionIfOrWhenQueuedActionIsQueued(
        "StarsRespin", MainQueue,
        [self] {
            auto* owner = self.Get();
            auto* current = owner ? owner->CurrentScoreSheet() : nullptr;
            const auto* board = current ? current->DynamicGameboard() : nullptr;
            if (current && board)
                current->Respin(board->EventType(), nullptr, [] { Log()->Warn("Respin was unsuccessful"); });
            return true;
        },
        WaitStarsRespin, this);
    if (sheet->RespinComboCount() > 0) {
        StartCoroutine(TriggerStarsComboAchievedEventOnStarsCellAnimationComplete(
            sheet->CurrentTurnComboCount(), sheet->ComboBonuses().value_or(std::vector<std::int32_t> {})));
        sequencer->QueueWaitForAnimationComplete(
            WaitStarsRespin, MainQueue, StarsCelebratoryAnimation, RespinWaitSeconds);
    } else {
        // An empty step under the same name. Without it the tied request would have nothing to
        // hang on, and a respin without combos would not be sent.
        sequencer->QueueAction(WaitStarsRespin, MainQueue, [] { return true; });
    }
}

void StarsScoreSheetViewModel::NudgeColumn(int columnIndex, std::function<void(const ruvo::StarsGameLayout*)> callback)
{
    _isNudging = true;
    DomainEvents::Raise(StarsSpinEvent(true));
    auto* sheet = CurrentScoreSheet();
    auto* board = sheet ? sheet->DynamicGameboard() : nullptr;
    const engine::Handle<StarsScoreSheetViewModel> self(this);
    // Shared by the early way out below and by a request that fails later, hence the handle in
    // place of this.
    auto failed = [self, columnIndex](StarsNudgeEnd) {
        auto* owner = self.Get();
        if (!owner)
            return;
        owner->_isNudging = false;
        // The column's own flag goes too: a column left nudging could never be nudged again.
        for (auto* column : owner->_columnViewModels)
            if (column->ColumnIndex() == columnIndex)
                column->OnNudgeFailed();
    };
    if (!sheet || !board || !board->HasGameData()) {
        failed(StarsNudgeEnd::Failed);
        return;
    }
    // The nudge moves the column, so a selection made on the old cells is dropped before the
    // request.
    if (board->SelectedCellId())
        board->SelectCellId(std::nullopt);
    sheet->Nudge(
        board->EventType(), columnIndex,
        [self, callback = std::move(callback)](const Response<GameEventResponse>&) {
            auto* owner = self.Get();
            if (!owner)
                return;
            // The layout is read after the answer has come, so the callback receives the sheet's
            // current one, or null when the sheet is gone. The nudging flag is cleared after the
            // callback, which still runs as part of the nudge.
            auto* current = owner->CurrentScoreSheet();
            if (callback)
                callback(current ? current->StarsGameLayout() : nullptr);
            DomainEvents::Raise(StarsSpinEvent(false));
            owner->_isNudging = false;
        },
        failed);
}

void StarsScoreSheetViewModel::OnNudgeComplete()
{
    // Must precede the respin test: it works out the combos of the shifted column and updates the
    // respin's combo count that RunRespin reads.
    SetUpStarsCombos();
    if (auto* sheet = CurrentScoreSheet(); sheet && sheet->IsRespinActive()) {
        RunRespin();
        sheet->DeactivateRespin();
    }
}

// --- Out of turns ---

std::string StarsScoreSheetViewModel::EndGamePromptTitle()
{
    return Text("StarsEndGamePromptTitle", "Out of turns");
}

std::string StarsScoreSheetViewModel::BuyTurnsButtonText(const ruvo::StarsGameData& gameData) const
{
    std::string price;
    const auto& game = gameData.Game();
    // A price needs the player's Stars status. Without it the string stays empty and the button
    // carries its text alone; with a quantity of 50 the price is the number 50 followed by the
    // commodity's sprite.
    if (game && game->Player && game->Player->StarsStatus) {
        const auto& status = *game->Player->StarsStatus;
        const auto sprite = CommodityStringHelper::GetSprite(status.OutOfTurnsCostCommodityKey).value_or("");
        price = " " + std::to_string(status.OutOfTurnsCostQuantity) + " " + sprite;
    }
    return LocalizationManager::GetFormattedString("StarsEndGamePromptBuyTurns", "Play On {0}", std::nullopt, price)
        .value_or("Play On " + price);
}

std::string StarsScoreSheetViewModel::EndGamePromptFooterDescription(const ruvo::StarsGameData& gameData) const
{
    const auto* game = gameData.Game().get();
    std::optional<int> missing;
    // Category and combo objectives are not measured in points, so they get the plain text.
    // Otherwise the gap is the target less the score: a target of 500 and a score of 380 give 120.
    // A score objective takes precedence over the solo win score.
    if (!GameDtoV2Extension::IsStarsCategoryObjectiveGame(game) && !GameDtoV2Extension::IsStarsCombosObjectiveGame(game)
        && game) {
        const auto* sheet = CurrentScoreSheet();
        const auto* board = sheet ? sheet->DynamicGameboard() : nullptr;
        if (board) {
            const int score = board->PlayerScore();
            if (GameDtoV2Extension::IsStarsScoreObjectiveGame(game) && game->Objective)
                missing = game->Objective->TargetCount - score;
            else if (game->SoloWinConditionScore)
                missing = *game->SoloWinConditionScore - score;
        }
    }
    if (missing) {
        // Filled by hand: the composite formatter refuses the apostrophe of the English text.
        std::string text
            = Text("StarsEndGamePromptFooterDescription", "You're only {0} points away! Play on with 3 extra turns!");
        // Replaces the three characters of the first placeholder. A translation without one is
        // shown as it stands.
        if (const auto at = text.find("{0}"); at != std::string::npos)
            text.replace(at, 3, std::to_string(*missing));
        return text;
    }
    return Text("StarsEndGamePromptFooterDescriptionPlayOn", "Play on with 3 extra turns!");
}

void StarsScoreSheetViewModel::RaiseGameRetryAlert()
{
    auto alert = std::make_shared<StandardAlertDto>();
    alert->Title = Text("error", "Sorry!");
    alert->Message = Text("GenericErrorMessage", "Error");
    alert->ActionLabel = Text("GotIt", "Got It");
    // The screen is looked up when the button is pressed and not captured now, as it may have been
    // replaced or closed by then.
    alert->OnAccept = [] {
        auto* service = CommonServiceFactory::GetServiceIfExists<IGameboardService>();
        if (auto* screen = service ? dynamic_cast<DynamicGameboardViewModel*>(service->GameboardViewModel()) : nullptr)
            screen->NavigateBack();
    };
    DomainEvents::Raise(PopupEvent {PopupType::Alert, alert});
}

std::function<void()> StarsScoreSheetViewModel::GetGameRetry(
    const std::shared_ptr<ruvo::GameEventData>& gameEventData) const
{
    // Type and id are copied out so that the returned function does not depend on the event data,
    // which may be missing here or changed later.
    const GameEventType eventType = gameEventData ? gameEventData->EventType : GameEventType::None;
    const std::string eventId = gameEventData ? gameEventData->EventId : std::string();
    return [eventType, eventId] {
        auto* modes = CommonServiceFactory::GetServiceIfExists<GameModesManager>();
        if (!modes) {
            RaiseGameRetryAlert();
            return;
        }
        modes->GetEventGame(eventType, eventId, [](std::shared_ptr<GameEventResponse> answer) {
            // The game over is raised for an event that has ended. No answer, or an event still
            // running, means there is no result to show, and the player gets the alert.
            if (!answer || !answer->EventHasEnded) {
                RaiseGameRetryAlert();
                return;
            }
            auto* current = CommonServiceFactory::GetServiceIfExists<IGameboardGameModes>();
            // Holds the answer by value because the end-of-game warning may call it later. Without
            // a game modes service there is no warning to wait for, and it runs at once.
            auto raise = [answer] {
                DomainEvents::Raise(
                    GameOverEvent(answer->Game, answer, answer->EventId.value_or(""), answer->EventType, false, false));
            };
            if (current)
                current->CheckEndOfGameWarning(answer->EventType, raise);
            else
                raise();
        });
    };
}

// The pointers are taken by value because the coroutine outlives the caller's frame; references
// could dangle after the delay.
engine::Routine StarsScoreSheetViewModel::ShowOutOfTurnsPrompt(
    std::shared_ptr<ruvo::StarsGameData> gameData, std::shared_ptr<ruvo::GameEventData> gameEventData, double delay)
{
    if (delay > 0)
        co_await engine::WaitForSeconds {delay};
    // Looked up after the delay, when the board may already be gone or the game over; in both
    // cases no prompt appears.
    auto* sheet = CurrentScoreSheet();
    auto* board = sheet ? sheet->DynamicGameboard() : nullptr;
    if (!gameEventData || !gameData || !sheet || !board || board->IsGameOver())
        co_return;
    const std::string matchId = sheet->EventId().value_or("");
    auto getGameRetry = GetGameRetry(gameEventData);
    const engine::Handle<StarsScoreSheetViewModel> self(this);
    const auto status = gameData->Game() && gameData->Game()->Player ? gameData->Game()->Player->StarsStatus : nullptr;
    auto buy = [self, gameEventData, status, getGameRetry] {
        auto* owner = self.Get();
        auto* current = owner ? owner->CurrentScoreSheet() : nullptr;
        if (!current)
            return;
        current->BuyTurns(
            gameEventData->EventType, status ? status->OutOfTurnsCostCommodityKey.value_or("") : std::string(),
            status ? status->OutOfTurnsCostQuantity : 0,
            [self, getGameRetry](const std::shared_ptr<GameEventResponse>& response) {
                auto* again = self.Get();
                // Tested before the owner, so a failed purchase is answered even if this view has
                // gone in the meantime.
                if (!response) {
                    getGameRetry();
                    return;
                }
                if (!again)
                    return;
                // Clears leftover waits and the combo status first. The spin started next waits
                // for resting reels and a finished celebration, and could be held up by either.
                again->ResetUI();
                again->StartCoroutine(again->StartSpinningAllCellWithDelay(0));
                if (auto* sequencer = ActionSequencer::Instance())
                    sequencer->QueueAction(StampAnimationCompleted, MainQueue, [] { return true; });
            },
            getGameRetry);
    };
    auto finish = [gameData, gameEventData, matchId, getGameRetry](std::shared_ptr<GameDtoV2> newGame) {
        if (!newGame) {
            getGameRetry();
            return;
        }
        // The new state goes into the game data before the event is built, because the event takes
        // its game from there.
        gameData->UpdateGameData(newGame);
        DomainEvents::Raise(GameOverEvent(
            gameData->Game(), gameEventData->GameEventResponse, matchId, gameEventData->EventType, false, true));
    };
    ShowGameModeEndGamePrompt(gameData, gameEventData, EndGamePromptTitle(), EndGamePromptFooterDescription(*gameData),
        BuyTurnsButtonText(*gameData), std::move(buy), std::move(finish));
}

} // namespace ruvo::ui
