/*
 * Supplies the harvest score sheet's cells to the scene and moves the fertilizer button between
 * three states: hidden, on offer, and cancel while a cell is being picked. SetData reads the
 * harvest status from the board's event data and sets the button from it; opponent turns and
 * fertilizer responses can replace that status later. A click checks the player's stock and opens
 * the selection, ApplyFertilizerEvent then names the cell and sends the request, and
 * FertilizerApplied settles the answer. Each event handler does nothing unless the view is live.
 * Deferred and network callbacks hold a weak pointer to the slot _self, which is nulled when this
 * object goes.
 */
#include "features/boards/harvest/HarvestScoreSheetViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/economy/Inventory.h"
#include "core/live_events/GameEventResponse.h"
#include "features/economy/commodities/CommoditySpriteSheets.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/events/EventNeedsInventoryEvent.h"
#include "features/presentation/DazuPresentationEvents.h"
#include "game/boards/HarvestScoreSheet.h"
#include "game/gameboard/DynamicGameboard.h"
#include "game/gameboard/GameEventData.h"
#include "game/gameboard/GameboardCollaborators.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/gameboard/GameboardTexts.h"
#include "game/manager/GameOverEvents.h"
#include "game/model/GameDataUpdateEvent.h"
#include "services/economy/InventoryService.h"
#include "services/network/NetworkService.h"
#include "services/network/routes/EventGamesNetworkRequestFactory.h"
#include "ui/framework/viewmodel/TandriApplication.h"

namespace ruvo::ui {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger();
}

// The device player's harvest status in a game record; none when the record has none.
std::shared_ptr<HarvestStatusDto> StatusOf(const std::shared_ptr<GameDtoV2>& game)
{
    return game && game->Player ? game->Player->HarvestStatus : nullptr;
}

} // namespace

// The slot is nulled here as well as in OnDestroy, so a callback that still holds it finds no
// object even if OnDestroy did not run.
HarvestScoreSheetViewModel::~HarvestScoreSheetViewModel()
{
    *_self = nullptr;
}

void HarvestScoreSheetViewModel::Register(engine::TypeRegistry& registry)
{
    // Repeated calls are allowed: once the type is in the registry, the definition is not made
    // again.
    if (registry.Find(typeid(HarvestScoreSheetViewModel))) {
        return;
    }
    using VM = HarvestScoreSheetViewModel;
    registry.Define<VM, ViewModel>("HarvestScoreSheetViewModel")
        .Creatable()
        .Property("HarvestGameCells", &VM::HarvestGameCells)
        .Property("ColumnLayoutCellCount", &VM::ColumnLayoutCellCount)
        .Property("FertilizeCommodityCost", &VM::FertilizeCommodityCost)
        .Property("IsFertilizeCostFree", &VM::IsFertilizeCostFree)
        .Property("FertilizeCommodityIcon", &VM::FertilizeCommodityIcon)
        .Property("IsFertilizeButtonShowed", &VM::IsFertilizeButtonShowed)
        .Property("IsFertilizeButton", &VM::IsFertilizeButton)
        .Property("IsFertilizeCancelButton", &VM::IsFertilizeCancelButton)
        .Property("ShouldFertilizeSelectionStart", &VM::ShouldFertilizeSelectionStart)
        .Property("ShouldFertilizeSelectionEnd", &VM::ShouldFertilizeSelectionEnd)
        .Property("PlayerDieMovedtoScoreboardArrived", &VM::PlayerDieMovedtoScoreboardArrived)
        .Method("OnClickFertilizeButton", &VM::OnClickFertilizeButton)
        .Method("OnClickFertilizeCancelButton", &VM::OnClickFertilizeCancelButton);
}

void HarvestScoreSheetViewModel::Awake()
{
    ScoreSheetViewModel::Awake();
    // The pointer is built from an empty shared_ptr, so it owns nothing and does not keep this
    // object alive. The registration therefore has to be removed in OnDestroy, or the service
    // would point at a dead object.
    CommonServiceFactory::Register<HarvestScoreSheetViewModel>(
        std::shared_ptr<HarvestScoreSheetViewModel>(std::shared_ptr<void>(), this));
    _events.Listen<GameboardRefreshEvent>([this](const GameboardRefreshEvent&) {
        if (IsLive()) {
            RaisePropertyChanged("HarvestGameCells");
        }
    });
    _events.Listen<OpponentDieMovedtoScoreboardEvent>([this](const OpponentDieMovedtoScoreboardEvent&) {
        auto* board = CurrentDynamicGameboard();
        if (!IsLive() || !HarvestSheet() || !board) {
            return;
        }
        // The opponent's total is announced when the dice land on the scoreboard, so the shown
        // score changes together with the animation.
        ScoreChangedEvent changed;
        changed.IsDevicePlayer = false;
        changed.Score = board->TotalOpponentPlayerScore();
        changed.Animate = true;
        DomainEvents::Raise(changed);
    });
    _events.Listen<PlayerDieMovedtoScoreboardEvent>([this](const PlayerDieMovedtoScoreboardEvent& event) {
        // Only the last die counts as the arrival. Setting the flag releases the turn work that
        // OnNewOpponentTurn has deferred.
        if (IsLive() && event.IsLastDazu()) {
            SetPlayerDieMovedtoScoreboardArrived(true);
        }
    });
    _events.Listen<DazuRollFirstEvent>([this](const DazuRollFirstEvent&) {
        if (IsLive()) {
            // The fertilizer is offered only before the first roll of a turn.
            SetFertilizeCurrentState(FertilizeState::NotShowed);
            EndSelection();
        }
    });
    _events.Listen<GameDataUpdateEvent>([this](const GameDataUpdateEvent& event) {
        if (!IsLive() || event.UpdateContext != GameDataUpdateContext::NewOpponentTurn || !event.GameData) {
            return;
        }
        // The new status goes in before the turn is handled, because the button's state is later
        // decided from _status. A game record without a status leaves the earlier one in place.
        if (auto status = StatusOf(event.GameData->Game())) {
            SetStatus(std::move(status));
        }
        OnNewOpponentTurn(event.GameModeGameOver);
    });
    _events.Listen<ApplyFertilizerEvent>([this](const ApplyFertilizerEvent& event) {
        if (IsLive()) {
            ApplyFertilizer(event.CellId);
        }
    });
}

void HarvestScoreSheetViewModel::OnDestroy()
{
    // Listeners and the deferred turn are stopped first, so neither can run on a half-destroyed
    // object.
    _events.Clear();
    TandriApplication::StopApplicationCoroutine(_deferredTurn, "HarvestScoreSheetViewModel new turn");
    _isFertilizerBeingApplied = false;
    *_self = nullptr;
    // Another sheet may have registered itself since this one's Awake. Unregistering without this
    // check would remove that sheet's entry.
    if (CommonServiceFactory::GetServiceIfExists<HarvestScoreSheetViewModel>() == this) {
        CommonServiceFactory::Unregister<HarvestScoreSheetViewModel>();
    }
    ScoreSheetViewModel::OnDestroy();
}

bool HarvestScoreSheetViewModel::IsLive() const
{
    return IsActiveAndEnabled() && IsVisibleInHierarchy();
}

HarvestScoreSheet* HarvestScoreSheetViewModel::HarvestSheet() const
{
    // Gives null both when there is no score sheet and when the sheet is of another kind, so
    // callers test the result before use.
    return dynamic_cast<HarvestScoreSheet*>(ScoreSheet());
}

void HarvestScoreSheetViewModel::SetData(const engine::Value& data)
{
    ScoreSheetViewModel::SetData(data);
    // The status has to be in place before the next steps, since the icon and the button's state
    // are both worked out from it.
    SetHarvestStatus();
    InitFertilizeButton();
    auto* board = CurrentDynamicGameboard();
    // Roll sequence 0 means the turn has no roll yet. Without a board both arguments are false,
    // which hides the button.
    ChangeFertilizeButtonState(board && board->CurrentRollSequence() == 0, board && board->IsGameOver());
}

// Follows board, event data, response and game to the status. If a link is null the current status
// is kept, not cleared.
void HarvestScoreSheetViewModel::SetHarvestStatus()
{
    auto* board = CurrentDynamicGameboard();
    const auto& eventData = board ? board->GameEventData() : nullptr;
    const auto& response = eventData ? eventData->GameEventResponse : nullptr;
    if (auto status = response ? StatusOf(response->Game) : nullptr) {
        SetStatus(std::move(status));
    }
}

std::vector<std::shared_ptr<IScoreSheetItem>> HarvestScoreSheetViewModel::HarvestGameCells() const
{
    auto* sheet = HarvestSheet();
    return sheet ? sheet->ScoreSheetItems() : std::vector<std::shared_ptr<IScoreSheetItem>> {};
}

void HarvestScoreSheetViewModel::SetStatus(std::shared_ptr<HarvestStatusDto> status)
{
    // Compares the pointers, not the contents: the same record changed in place announces nothing,
    // while a new record with equal values is announced again.
    if (status == _status) {
        return;
    }
    _status = std::move(status);
    if (_status) {
        Log()->Debug("Harvest status: cost " + std::to_string(_status->FertilizerCostQuantity) + " "
            + _status->FertilizerCostCommodityKey.value_or("")
            + (_status->CanUseFertilizer ? ", usable" : ", not usable"));
    }
    RaisePropertyChanged("FertilizeCommodityCost", FertilizeCommodityCost());
    RaisePropertyChanged("IsFertilizeCostFree", IsFertilizeCostFree());
}

// Gives an empty text without a status, the localized word for free at a cost of 0, and otherwise
// the plain number, so a cost of 3 reads "3".
std::string HarvestScoreSheetViewModel::FertilizeCommodityCost() const
{
    if (!_status) {
        return {};
    }
    if (_status->FertilizerCostQuantity == 0) {
        return GameboardTexts::Get("Free", "Free", "The price of a fertilizer that costs nothing");
    }
    return std::to_string(_status->FertilizerCostQuantity);
}

void HarvestScoreSheetViewModel::SetFertilizeCurrentState(FertilizeState state)
{
    // Setting the current state again is silent, so listeners of FertilizeStateChangedEvent hear
    // real changes only.
    if (state == _state) {
        return;
    }
    // Stored before the announcements, so a listener that reads the state back gets the new one.
    _state = state;
    RaisePropertyChanged("IsFertilizeButtonShowed", IsFertilizeButtonShowed());
    RaisePropertyChanged("IsFertilizeButton", IsFertilizeButton());
    RaisePropertyChanged("IsFertilizeCancelButton", IsFertilizeCancelButton());
    DomainEvents::Raise(FertilizeStateChangedEvent {state});
}

// Fires the trigger when the stored flag changes, in either direction, with the new value as its
// argument. StartSelection, EndSelection and ResetSelection do not come through here and leave the
// stored flag alone.
void HarvestScoreSheetViewModel::SetShouldFertilizeSelectionStart(bool value)
{
    if (value == _shouldFertilizeSelectionStart) {
        return;
    }
    _shouldFertilizeSelectionStart = value;
    RaiseTrigger(StartFertilizeSelectionTrigger, engine::Value(value));
}

void HarvestScoreSheetViewModel::SetShouldFertilizeSelectionEnd(bool value)
{
    if (value == _shouldFertilizeSelectionEnd) {
        return;
    }
    _shouldFertilizeSelectionEnd = value;
    RaiseTrigger(EndFertilizeSelectionTrigger, engine::Value(value));
}

// Unlike the other setters this one announces even an unchanged value. The stored flag is also
// what the deferred opponent turn waits on.
void HarvestScoreSheetViewModel::SetPlayerDieMovedtoScoreboardArrived(bool value)
{
    _playerDieArrived = value;
    RaisePropertyChanged("PlayerDieMovedtoScoreboardArrived", value);
}

// The selection signals announce values without storing them: the scene's animator follows the announcements.
void HarvestScoreSheetViewModel::StartSelection()
{
    RaisePropertyChanged("ShouldFertilizeSelectionStart", true);
    RaisePropertyChanged("ShouldFertilizeSelectionEnd", false);
}

void HarvestScoreSheetViewModel::EndSelection()
{
    RaisePropertyChanged("ShouldFertilizeSelectionEnd", true);
    RaisePropertyChanged("ShouldFertilizeSelectionStart", false);
}

// Both signals go to false: the button is being offered afresh, with no selection to open or to
// close.
void HarvestScoreSheetViewModel::ResetSelection()
{
    RaisePropertyChanged("ShouldFertilizeSelectionStart", false);
    RaisePropertyChanged("ShouldFertilizeSelectionEnd", false);
}

// Looks up the sprite for the commodity the fertilizer costs. Without a status, a key or a known
// sprite, the icon stays as it was.
void HarvestScoreSheetViewModel::InitFertilizeButton()
{
    if (!_status || !_status->FertilizerCostCommodityKey) {
        return;
    }
    const auto& sprites = CommodityStringHelper::Sprites();
    const auto found = sprites.find(*_status->FertilizerCostCommodityKey);
    if (found == sprites.end()) {
        return;
    }
    _fertilizeCommodityIcon = CommoditySpriteSheets::ImageSprite(found->second, FertilizeIconSize);
    RaisePropertyChanged("FertilizeCommodityIcon", engine::Value::Boxed(_fertilizeCommodityIcon));
}

void HarvestScoreSheetViewModel::ChangeFertilizeButtonState(bool isFirstRoll, bool isGameOver)
{
    // The button is offered only if all four conditions hold. For example, an unrolled turn with a
    // usable fertilizer still hides it once the game is over.
    if (isFirstRoll && _status && _status->CanUseFertilizer && !isGameOver) {
        SetFertilizeCurrentState(FertilizeState::Fertilize);
        ResetSelection();
    } else {
        SetFertilizeCurrentState(FertilizeState::NotShowed);
        EndSelection();
    }
}

void HarvestScoreSheetViewModel::OnClickFertilizeButton()
{
    // The check takes nothing from the inventory; the price is deducted after a successful
    // response. When it fails, the state stays as it is and no selection opens.
    if (_state == FertilizeState::NotShowed || !TryUseFertilizer()) {
        return;
    }
    SetFertilizeCurrentState(FertilizeState::Cancel);
    StartSelection();
}

void HarvestScoreSheetViewModel::OnClickFertilizeCancelButton()
{
    if (_state != FertilizeState::NotShowed) {
        ResetFertilizeButton();
    }
}

// Puts the button back on offer and closes the selection. Clearing the flag lets a cell picked
// afterwards send a request again.
void HarvestScoreSheetViewModel::ResetFertilizeButton()
{
    SetFertilizeCurrentState(FertilizeState::Fertilize);
    EndSelection();
    _isFertilizerBeingApplied = false;
}

// Tells whether the player can pay, without spending anything. With a cost of 3 and 1 held it
// returns false and, for BonusRollKey, opens the storefront for the missing 2. No status or a cost
// of 0 or less counts as payable.
bool HarvestScoreSheetViewModel::TryUseFertilizer()
{
    if (!_status || _status->FertilizerCostQuantity <= 0) {
        return true;
    }
    const std::string key = _status->FertilizerCostCommodityKey.value_or(std::string());
    const auto* inventory = CommonServiceFactory::GetServiceIfExists<InventoryService>();
    const auto held = inventory ? inventory->Inventory() : nullptr;
    // A missing inventory service, inventory or key counts as holding 0, so a priced fertilizer is
    // then refused.
    const std::int32_t have = held && !key.empty() ? held->GetQuantity(key) : 0;
    const std::int32_t cost = _status->FertilizerCostQuantity;
    if (have >= cost) {
        return true;
    }
    // Other commodities are refused without an event or a storefront.
    if (key != BonusRollKey) {
        return false;
    }
    DomainEvents::Raise(EventNeedsInventoryEvent {FertilizerPayAheadContext, key, cost, cost - have});
    if (auto* presenter = CommonServiceFactory::GetSeam<IGameboardPresenter>()) {
        presenter->ShowStorefrontWithMessage(cost - have, key,
            GameboardTexts::Get("InsufficientFertilizerInventoryAction", "use a Fertilizer",
                "Shown as the action text when the user doesn't have enough inventory to use the fertilizer"),
            "BonusRollStore");
    }
    return false;
}

// Sends the request for one cell. It is dropped while another is marked as in flight, when the
// status does not allow fertilizer, or when the board has no event data to address it with.
void HarvestScoreSheetViewModel::ApplyFertilizer(int cellId)
{
    if (!_status || !_status->CanUseFertilizer || _isFertilizerBeingApplied) {
        return;
    }
    auto* sheet = HarvestSheet();
    auto* board = sheet ? sheet->DynamicGameboard() : nullptr;
    const auto& eventData = board ? board->GameEventData() : nullptr;
    if (!eventData) {
        return;
    }
    // Set only once the request can go: a flag left set by a request never sent would refuse every later one.
    _isFertilizerBeingApplied = true;
    // The answer may come after this object is gone. The lock fails once the slot is freed, and
    // the null test covers a slot that something else still holds.
    std::weak_ptr<HarvestScoreSheetViewModel*> self = _self;
    NetworkService::QueueNetworkRequest(EventGamesNetworkRequestFactory::UseFertilize(
        eventData->EventType, eventData->EventId, cellId, [self, cellId](const Response<GameEventResponse>& response) {
            auto alive = self.lock();
            if (alive && *alive) {
                (*alive)->FertilizerApplied(&response, cellId);
            }
        }));
}

void HarvestScoreSheetViewModel::FertilizerApplied(const Response<GameEventResponse>* response, int cellId)
{
    // Cleared before any early return, so a failed request does not block the next one.
    _isFertilizerBeingApplied = false;
    const auto data = response ? response->Data : nullptr;
    FertilizerRequestEndedEvent ended;
    ended.Success = response && response->Succeeded();
    ended.CellId = cellId;
    ended.Game = data ? data->Game : nullptr;
    // Raised ahead of the checks below, so listeners learn of failed and missing responses too,
    // with Success false.
    DomainEvents::Raise(ended);
    if (!response) {
        Log()->Error("We couldn't receive the evt response because the response is null. Tried to apply the "
                     "fertilizer on "
            + std::to_string(cellId));
        return;
    }
    if (!response->Succeeded()) {
        // The selection stays open: the player can pick a cell again.
        Log()->Error(response->Error ? response->Error->Message.value_or(response->Error->ToString())
                                     : std::string("The fertilizer request failed"));
        return;
    }
    if (!data) {
        Log()->Error("The fertilizer response has no data!");
        return;
    }
    if (data->EventHasEnded) {
        if (auto* modes = CommonServiceFactory::GetServiceIfExists<IGameboardGameModes>()) {
            // Copied so that the callback owns its values: the response is only borrowed for the
            // length of this call.
            auto game = data->Game;
            auto eventId = data->EventId.value_or(std::string());
            auto eventType = data->EventType;
            modes->CheckEndOfGameWarning(eventType,
                [game, eventId, eventType] { DomainEvents::Raise(GameOverEvent(game, eventId, eventType)); });
        }
    }
    // The price must be taken before SetStatus below, which may bring a different cost. With a
    // cost of 3 the local quantity is adjusted by -3; a free fertilizer skips this.
    if (_status && _status->FertilizerCostQuantity > 0) {
        if (auto* inventory = CommonServiceFactory::GetServiceIfExists<InventoryService>()) {
            // A failed local adjustment is only logged. The request has already succeeded, so the
            // status and the button are still updated.
            if (auto error = inventory->AdjustInventoryLocally(
                    _status->FertilizerCostCommodityKey.value_or(std::string()), -_status->FertilizerCostQuantity)) {
                Log()->Warn("The fertilizer's price could not be taken locally: " + error->ToString());
            }
        }
    }
    if (auto status = StatusOf(data->Game)) {
        SetStatus(std::move(status));
    }
    SetFertilizeCurrentState(FertilizeState::NotShowed);
    EndSelection();
}

// Offers the fertilizer for the player's new turn, but only after the last die has reached the
// scoreboard. Stopping the earlier deferral first keeps at most one pending.
void HarvestScoreSheetViewModel::OnNewOpponentTurn(bool gameModeGameOver)
{
    TandriApplication::StopApplicationCoroutine(_deferredTurn, "HarvestScoreSheetViewModel new turn");
    std::weak_ptr<HarvestScoreSheetViewModel*> self = _self;
    // Also true when the view model is gone, so the wait ends instead of going on for a flag that
    // nobody will set; the deferred work then returns at once.
    auto arrived = [self] {
        auto alive = self.lock();
        return !alive || !*alive || (*alive)->PlayerDieMovedtoScoreboardArrived();
    };
    _deferredTurn = TandriApplication::Defer(
        [self, gameModeGameOver] {
            auto alive = self.lock();
            if (!alive || !*alive) {
                return;
            }
            auto* vm = *alive;
            auto* board = vm->CurrentDynamicGameboard();
            // Checked when the work runs, not when it was queued: the player may have rolled
            // during the wait, and the button must then stay hidden.
            if (board && !board->HasRolled()) {
                vm->ChangeFertilizeButtonState(true, gameModeGameOver);
            }
            // Reset for the next turn. A flag left true would let the next deferral run before its
            // dice arrive.
            vm->SetPlayerDieMovedtoScoreboardArrived(false);
        },
        arrived);
}

// A 32-bit FNV-1a hash of the game id, so the same game gets the same seed each time. The id "a"
// gives 3826002220, which becomes -468965076 as a signed value.
std::int32_t HarvestRandomizeCropsEvent::SeedOf(const std::string& gameId)
{
    std::uint32_t hash = 2166136261U;
    // Read as unsigned char because a negative char would be sign-extended and change the upper
    // bits of the hash. The multiplication wraps, which is well defined for unsigned values.
    for (const unsigned char c : gameId) {
        hash ^= c;
        hash *= 16777619U;
    }
    return static_cast<std::int32_t>(hash);
}

void HarvestScoreSheetViewModel::Init()
{
    // Before the cells are announced: they name their crops when they receive their items.
    if (auto* board = CurrentDynamicGameboard()) {
        DomainEvents::Raise(HarvestRandomizeCropsEvent {HarvestRandomizeCropsEvent::SeedOf(board->GameId())});
    }
    RaisePropertyChanged("HarvestGameCells");
    // The arrival flag starts out clear, so the first deferred turn waits for its own dice.
    SetPlayerDieMovedtoScoreboardArrived(false);
}

void HarvestScoreSheetViewModel::OnParentWillTransitionIn()
{
    auto* board = CurrentDynamicGameboard();
    // The parent may come in with another kind of board or none; the crops and cells are set up
    // again only for a harvest game.
    if (board && board->GameData() && board->GameData()->IsHarvest()) {
        Init();
    }
}

void HarvestScoreSheetViewModel::OnParentWillTransitionOut()
{
    // Leaving the board ends a selection and forgets a request still in flight: its answer is no longer awaited.
    if (_state == FertilizeState::Cancel) {
        ResetFertilizeButton();
    }
    _isFertilizerBeingApplied = false;
}

} // namespace ruvo::ui
