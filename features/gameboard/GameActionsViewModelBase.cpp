/*
 * Decides what the play button offers at each point of a turn and carries out its taps. Board,
 * inventory, ad and submission events lead to OnChangeState, which picks one row (roll, bonus
 * roll, triple replay, buy or play) and pushes the values to the button; taps come back through
 * actions subscribed in Awake. The classic form looks up ads at each use and fixes video
 * availability when the row is chosen, while the dynamic form keeps the manager from Start and
 * checks availability on every read. Pending placements tie the reported video moments to one turn
 * and roll.
 */
#include "features/gameboard/GameActionsViewModelBase.h"

#include "core/common/CollectionExtensions.h"
#include "core/common/CommonServiceFactory.h"
#include "core/wire/WireEnum.h"
#include "features/ads/AdsManager.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/economy/piggybank/IPiggyBankManager.h"
#include "features/economy/store/StorefrontsManager.h"
#include "features/gameboard/GameboardSubmitToolViewModel.h"
#include "features/gameboard/PlayerActionsViewModel.h"
#include "game/boards/SolitaireBoard.h"
#include "game/boards/StarsBoard.h"
#include "game/gameboard/DynamicGameboard.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/gameboard/TripleReplayEvents.h"
#include "game/model/RollData.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "services/ads/AdPlacement.h"
#include "services/analytics/UXV5AnalyticsEvent.h"
#include "services/economy/InventoryEvents.h"
#include "services/economy/InventoryService.h"
#include "ui/framework/popups/TactileFeedbackEvent.h"
#include "ui/localization/LocalizationManager.h"

#include <algorithm>
#include <string>
#include <utility>

namespace ruvo::ui {

namespace {

constexpr auto BonusRollContext = ads::IncentivizedVideoContext::BonusRoll;

// A commodity without a sprite gives an empty string, so labels simply lack the icon.
std::string Sprite(const std::string& commodityKey)
{
    return CommodityStringHelper::GetSprite(commodityKey).value_or("");
}

std::string Formatted(const char* key, const char* english, const char* comment, const std::string& value)
{
    return LocalizationManager::GetFormattedString(key, english, comment, value).value_or(english);
}

// The empty check is needed because all_of is true for an empty range. A missing die counts as not
// held.
bool AllHeld(const RollData& roll)
{
    return !roll.Ruvo.empty()
        && std::all_of(roll.Ruvo.begin(), roll.Ruvo.end(), [](const auto& die) { return die && die->isHeld; });
}

} // namespace

void GameActionsViewModelBase::Register(engine::TypeRegistry& registry)
{
    using VM = GameActionsViewModelBase;
    // Both derived forms call this, and the base type may be defined just once.
    if (registry.Find(typeid(VM)))
        return;
    registry.Define<VM, ViewModel>("GameActionsViewModelBase")
        .Setting("_playerActionsViewModel", &VM::_playerActionsViewModel)
        .Property("RollVariant1", &VM::RollVariant1)
        .Property("RollVariant2", &VM::RollVariant2)
        .Property("RollVariant3", &VM::RollVariant3)
        .Property("RollVariant4", &VM::RollVariant4)
        .Property("RollVariant5", &VM::RollVariant5)
        .Property("ShouldShowAdButton", &VM::ShouldShowAdButton, &VM::SetShouldShowAdButton)
        .Property("IsIncentivizedVideoAvailable", &VM::IsIncentivizedVideoAvailable)
        .Property("HasBonusRolls", &VM::HasBonusRolls)
        .Property("CanAffordTripleReplay", &VM::CanAffordTripleReplay)
        .Property("CanAffordTripleReplayAfterWatchingAd", &VM::CanAffordTripleReplayAfterWatchingAd)
        .Property("CanRoll", &VM::CanRoll)
        .Property("IsRolling", &VM::IsRolling, &VM::SetIsRolling)
        .Property("CanClickTripleReplay", &VM::CanClickTripleReplay, &VM::SetCanClickTripleReplay)
        .Property("TripleReplayRollsRemaining", &VM::TripleReplayRollsRemaining)
        .Property("GetMoreLabel", &VM::GetMoreLabel)
        .Method("OnLoaded", &VM::OnLoaded);
}

GameActionsViewModelBase::GameActionsViewModelBase(Form form)
    : _form(form)
{
    // Lets the parent screen's transitions reach OnParentWillTransitionIn and
    // OnParentWillTransitionOut.
    subscribeToParentTransitions = true;
}

GameActionsViewModelBase::~GameActionsViewModelBase() = default;

// --- Lifecycle ---

void GameActionsViewModelBase::Awake()
{
    CommonGameboardViewModel::Awake();
    // The order of these five tokens is the order OnDestroy uses to unsubscribe them by index; a
    // new action must be added in both places.
    if (auto* button = _playerActionsViewModel.Get()) {
        _actionTokens = {button->SubmitTurnAction.Subscribe([this] { SubmitTurn(); }),
            button->RollAction.Subscribe([this] { Roll(); }),
            button->TriplePlayAction.Subscribe([this] { TriplePlay(); }),
            button->BuyMoreRollsAction.Subscribe([this] { BuyMoreRolls(); }),
            button->WatchVideoAction.Subscribe([this] { WatchVideo(); })};
        // No board state has been shown yet, so the first enable with a board, or the parent's
        // transition in, makes the opening refresh.
        _requestedPlayButtonStateChange = true;
    } else {
        engine::Console::LogError(MissingPlayButton);
    }
    // The classic form's roll, submission, dice and selection handlers do not wait for it to be active.
    const bool always = IsClassic();
    _awakeHandlers.Listen<NewDevicePlayerRollEvent>([this, always](const NewDevicePlayerRollEvent&) {
        if ((always || IsActiveAndEnabled()) && Gameboard())
            OnChangeState(true);
    });
    // A changed balance can turn a buy row into a bonus roll or triple replay row and back; the
    // row is recomputed without asking for the button's state change.
    _awakeHandlers.Listen<InventoryItemUpdatedEvent>([this](const InventoryItemUpdatedEvent&) {
        if (IsShownActive() && Gameboard())
            OnChangeState(false);
    });
    if (!IsClassic()) {
        // Availability matters only while the current row wants a video. The moment is then
        // checked again, so one that was skipped for want of a video can still be reached, and the
        // label changes between its free and paid wording.
        _awakeHandlers.Listen<ads::AdsAvailabilityChangedEvent>([this](const ads::AdsAvailabilityChangedEvent&) {
            if (!IsActiveAndEnabled() || !_shouldShowAdButtonWhenAdAvailable)
                return;
            CheckShowIncentivizedAdOpportunityChanged();
            RaisePropertyChanged("GetMoreLabel", engine::Value(GetMoreLabel()));
        });
    }
    _awakeHandlers.Listen<TurnSubmitStartEvent>([this, always](const TurnSubmitStartEvent&) {
        if (always || IsActiveAndEnabled())
            UpdatePlayerActionValues();
    });
    _awakeHandlers.Listen<TurnSubmitEndEvent>([this, always](const TurnSubmitEndEvent&) {
        if (always || IsActiveAndEnabled())
            TurnSubmitEndHandler();
    });
    // Ends the block that Roll set. Until this event, or the end of a submission, CanRoll stays
    // false.
    _awakeHandlers.Listen<DazuFinishedRollingEvent>([this, always](const DazuFinishedRollingEvent&) {
        if (always || IsActiveAndEnabled())
            SetIsRolling(false);
    });
    _awakeHandlers.Listen<SelectedGameboardCellChangedEvent>([this, always](const SelectedGameboardCellChangedEvent&) {
        auto* button = _playerActionsViewModel.Get();
        if (!(always || IsActiveAndEnabled()) || !button)
            return;
        // Choosing a cell can change whether the turn may be submitted; without a board the answer
        // is false.
        const auto board = Gameboard();
        button->SetCanSubmitTurn(board && board->CanSubmitTurn());
    });
    // The local price of a bonus roll is the server's to confirm: an accepted turn keeps it, a refused one gives it
    // back, as a refused do-over's is.
    _awakeHandlers.Listen<PlayedTurnEvent>([this](const PlayedTurnEvent& played) {
        // Only the game the debit belongs to settles it; a turn accepted in another game leaves it
        // open.
        if (_bonusRollDebit && _bonusRollDebit->GameId == played.GameId)
            _bonusRollDebit.reset();
    });
    _awakeHandlers.Listen<UnableToSubmitTurnEvent>(
        [this](const UnableToSubmitTurnEvent& refused) { OnTurnRefused(refused.GameId); });
}

void GameActionsViewModelBase::OnLoaded()
{
    CommonGameboardViewModel::OnLoaded();
    // Cached here because PayForNextTurn uses only this pointer: before loading, a roll takes
    // nothing locally. Quantity looks the service up itself while this is null.
    _inventoryService = CommonServiceFactory::GetServiceIfExists<InventoryService>();
}

void GameActionsViewModelBase::Start()
{
    CommonGameboardViewModel::Start();
    // The dynamic form looks just once, so a manager registered after Start is not picked up by
    // it.
    if (!IsClassic())
        _adsManager = CommonServiceFactory::GetServiceIfExists<ads::AdsManager>();
}

ads::AdsManager* GameActionsViewModelBase::Ads() const
{
    // The classic form asks the locator at every call, so the result can change from null to a
    // manager during its life.
    return IsClassic() ? CommonServiceFactory::GetServiceIfExists<ads::AdsManager>() : _adsManager;
}

void GameActionsViewModelBase::OnEnable()
{
    CommonGameboardViewModel::OnEnable();
    // Reset comes first so that a roll interrupted by disabling no longer blocks CanRoll when the
    // state is computed below.
    Reset();
    // The request is used up only when a board is there; otherwise it waits for a later enable or
    // transition.
    if (_requestedPlayButtonStateChange && Gameboard()) {
        _requestedPlayButtonStateChange = false;
        OnChangeState(true);
    }
    // TriplePlay blocks further taps on the replay; its failure or its completion opens them
    // again.
    _enabledHandlers.Listen<TripleReplayFailedEvent>(
        [this](const TripleReplayFailedEvent&) { SetCanClickTripleReplay(true); });
    _enabledHandlers.Listen<TripleReplaySequenceCompleteEvent>(
        [this](const TripleReplaySequenceCompleteEvent&) { SetCanClickTripleReplay(true); });
    _enabledHandlers.Listen<StorefrontFinishedWatchingIncentivizedVideo>(
        [this](const StorefrontFinishedWatchingIncentivizedVideo& finished) {
            // A video watched from the storefront has used the pending moment, so it must not be
            // reported as expired later.
            if (finished.Success)
                _pendingShowIncentivizedAdPlacement.reset();
        });
    if (IsClassic())
        return;
    // A card being drawn or, below, a spin in progress blocks rolling and the triple replay. The
    // classic form does not listen, so both of its flags keep their initial value.
    _enabledHandlers.Listen<SolitaireDrawCardEvent>([this](const SolitaireDrawCardEvent& draw) {
        _drawingCard = draw.IsDrawing;
        if (auto* button = _playerActionsViewModel.Get())
            button->SetCanRoll(CanRoll());
        RecomputeCanClickTripleReplay();
    });
    _enabledHandlers.Listen<StarsSpinEvent>([this](const StarsSpinEvent& spin) {
        _isSpinning = spin.IsSpinning;
        if (auto* button = _playerActionsViewModel.Get())
            button->SetCanRoll(CanRoll());
        RecomputeCanClickTripleReplay();
    });
}

void GameActionsViewModelBase::OnDisable()
{
    // OnEnable registers these handlers each time, so they are dropped here to keep them from
    // doubling up.
    _enabledHandlers.Clear();
    CommonGameboardViewModel::OnDisable();
}

void GameActionsViewModelBase::OnDestroy()
{
    _enabledHandlers.Clear();
    _awakeHandlers.Clear();
    // There are five tokens only if the button was present in Awake; with none there is nothing to
    // unsubscribe.
    if (auto* button = _playerActionsViewModel.Get(); button && _actionTokens.size() == 5) {
        button->SubmitTurnAction.Unsubscribe(_actionTokens[0]);
        button->RollAction.Unsubscribe(_actionTokens[1]);
        button->TriplePlayAction.Unsubscribe(_actionTokens[2]);
        button->BuyMoreRollsAction.Unsubscribe(_actionTokens[3]);
        button->WatchVideoAction.Unsubscribe(_actionTokens[4]);
    }
    _actionTokens.clear();
    CommonGameboardViewModel::OnDestroy();
}

void GameActionsViewModelBase::OnParentWillTransitionIn()
{
    if (IsActiveAndEnabled()) {
        Reset();
        if (_requestedPlayButtonStateChange)
            OnChangeState(true);
        _requestedPlayButtonStateChange = false;
    } else {
        // A screen kept inactive until it is shown (loaded in the background) hears of the board before it is
        // enabled, and missed the opening refresh: its buttons are set once it is enabled.
        _requestedPlayButtonStateChange = true;
    }
    if (auto* button = _playerActionsViewModel.Get())
        button->SetShowReplayButtonShine(true);
    // Asks for a video on entry, ahead of any row that offers one, since loading takes time.
    if (auto* ads = Ads())
        ads->LoadIncentivized(ads::AdPlacement::ScreenEntryPlacement(ads::AdPlacementScreens::Gameboard));
}

void GameActionsViewModelBase::OnParentWillTransitionOut()
{
    if (auto* button = _playerActionsViewModel.Get())
        button->SetShowReplayButtonShine(false);
}

void GameActionsViewModelBase::OnGameboardRefreshed(GameDataUpdateContext context)
{
    using C = GameDataUpdateContext;
    // A submitted turn counts only while it is still the player's turn; otherwise the row is left
    // as it is.
    const auto board = Gameboard();
    if (context == C::OpenNewGameboard || context == C::NewOpponentTurn || context == C::TripleReplay
        || (context == C::TurnSubmitted && board && board->IsPlayerTurn()))
        OnChangeState(true);
}

// --- The play button's state ---

void GameActionsViewModelBase::OnChangeState(bool animate)
{
    auto* button = _playerActionsViewModel.Get();
    const auto board = Gameboard();
    if (!button || !board)
        return;
    // Names the present turn and roll. A pending placement that differs from it belongs to a
    // moment that has passed.
    const auto current = RolledDazuIncentivizedPlacement();
    std::optional<sdk::Placement> expired;
    // The classic form drops stale placements before the row is chosen, so a new moment can be
    // reached in this same call. The dynamic form does so in
    // CheckShowIncentivizedAdOpportunityChanged.
    if (IsClassic()) {
        if (HasPendingPlacementExpired(_pendingShowIncentivizedAdPlacement, current))
            expired = std::exchange(_pendingShowIncentivizedAdPlacement, std::nullopt);
        if (HasPendingPlacementExpired(_pendingSkipIncentivizedAdPlacement, current))
            _pendingSkipIncentivizedAdPlacement.reset();
    }
    button->ResetButtonStates();
    // The rows below are tried in order: no roll yet, rolls left, bonus roll, triple replay, and
    // play alone. This default, rolling and playing side by side, holds for the middle three.
    ButtonState state = ButtonState::RollAndPlayButton;
    if (!board->HasRolled()) {
        button->SetShowRollFull(true);
        // Only a turn with no roll made restarts the bounce, and only on a button that is on
        // screen.
        if (board->CurrentRollSequence() == 0 && IsActiveAndEnabled())
            button->ResetBounceAnimation();
        state = ButtonState::RollButton;
    } else if (board->RollsRemaining() >= 1) {
        button->SetShowRollFull(true);
    } else if (board->IsBonusRollAvailable()) {
        // A price below 1 is free and needs no balance; otherwise one held bonus roll is enough to
        // offer the roll.
        if (board->GetReRollCostAmount() < 1 || HasBonusRolls()) {
            button->SetShowBonusRoll(true);
            _shouldShowAdButtonWhenAdAvailable = false;
        } else {
            // The classic form stores whether a video is ready now. The dynamic form stores only
            // whether the row wants one, which a timed jackpot game does not, and
            // ShouldShowAdButton adds the readiness at each read.
            button->SetShowBuyFull(true);
            SetShouldShowAdButton(IsClassic() ? IsIncentivizedVideoAvailable()
                                              : !(board->GameData() && board->GameData()->IsTimedJackpot()));
        }
    } else if (board->IsTripleReplayAvailable()) {
        if (CanAffordTripleReplay() || board->IsTripleReplayFree()) {
            button->SetShowTripleReplay(true);
            _shouldShowAdButtonWhenAdAvailable = false;
        } else {
            // A video is offered only if its single roll closes the gap: at cost 3 with 2 held, 2
            // + 1 covers it, but with 1 held it does not.
            button->SetShowBuyFull(true);
            SetShouldShowAdButton(IsClassic() ? IsIncentivizedVideoAvailable() && CanAffordTripleReplayAfterWatchingAd()
                                              : CanAffordTripleReplayAfterWatchingAd());
        }
    } else {
        state = ButtonState::PlayButton;
    }
    // Tied to the buy row, so an ad flag left over from an earlier row cannot bring the video
    // variant up beside a roll or play button.
    button->SetShowBuyWatch(button->ShowBuyFull() && ShouldShowAdButton());
    // Has to follow the choice of row, because the labels it refreshes read the ad flag set above.
    UpdatePlayerActionValues();
    if (animate) {
        // An inactive object cannot play the change, so it is remembered for the next enable or
        // transition in.
        if (IsActiveAndEnabled())
            button->OnPlayButtonStateChanged(state);
        else
            _requestedPlayButtonStateChange = true;
    }
    if (!IsClassic()) {
        CheckShowIncentivizedAdOpportunityChanged();
        return;
    }
    // The same conditions as the bonus roll and triple replay rows: the rolls are used up and one
    // of the two can still be had.
    const bool offered = board->HasRolled() && board->RollsRemaining() < 1
        && (board->IsBonusRollAvailable() || board->IsTripleReplayAvailable());
    ReportClassicOpportunities(animate, offered, current);
    // Sent last, after the new moment has been reported, using the placement taken out above.
    if (auto* ads = Ads(); ads && expired)
        ads->ExpiredShowIncentivizedAdOpportunity(*expired);
}

// The classic form reaches a moment when its row offers the video button, and reports it skipped once, at an
// animated change.
void GameActionsViewModelBase::ReportClassicOpportunities(bool animate, bool offered, const sdk::Placement& current)
{
    auto* ads = Ads();
    if (!offered || !ads)
        return;
    // The pending placement stops a repeat: later changes at the same turn and roll find it set
    // and report nothing.
    if (_shouldShowAdButtonWhenAdAvailable && !_pendingShowIncentivizedAdPlacement) {
        _pendingShowIncentivizedAdPlacement = current;
        ads->ReachedShowIncentivizedAdOpportunity(current);
    }
    // A skip is remembered too, until the turn or roll changes and OnChangeState clears it.
    if (animate && !_pendingSkipIncentivizedAdPlacement && !ShouldShowAdButton()) {
        _pendingSkipIncentivizedAdPlacement = current;
        ads->SkipShowIncentivizedAdOpportunity(current, SkipReason());
    }
}

void GameActionsViewModelBase::UpdatePlayerActionValues()
{
    // Bound properties are computed on read, so listeners are told to read them again before the
    // button gets its own copies of the values.
    RaiseAllPropertiesChanged();
    auto* button = _playerActionsViewModel.Get();
    if (!button)
        return;
    const auto board = Gameboard();
    button->SetCanSubmitTurn(board && board->CanSubmitTurn());
    button->SetIsPlayerTurn(board && board->IsPlayerTurn());
    button->SetRollsRemaining(board ? board->RollsRemaining() : 0);
    button->SetWatchVideoLabel(WatchVideoLabel());
    button->SetCanRoll(CanRoll());
    RecomputeCanClickTripleReplay();
    button->RefreshAllValues();
}

void GameActionsViewModelBase::TurnSubmitEndHandler()
{
    // SetIsRolling returns early when no roll was in progress, so the full update below is made in
    // either case.
    SetIsRolling(false);
    UpdatePlayerActionValues();
}

void GameActionsViewModelBase::Reset()
{
    // Clears both local blocks, so a roll or replay whose closing event was missed does not keep
    // the buttons disabled.
    SetIsRolling(false);
    SetCanClickTripleReplay(true);
    const auto board = Gameboard();
    if (auto* button = _playerActionsViewModel.Get();
        button && board && board->CurrentRollSequence() == 0 && IsActiveAndEnabled())
        button->ResetBounceAnimation();
}

void GameActionsViewModelBase::RecomputeCanClickTripleReplay()
{
    // Two conditions must hold: the board and the animations allow a roll, and no replay tap is
    // still being worked on.
    if (auto* button = _playerActionsViewModel.Get())
        button->SetCanClickTripleReplay(CanRoll() && _canClickTripleReplay);
}

// --- Taps ---

void GameActionsViewModelBase::HideSubmitTool() const
{
    if (auto* tool = CommonServiceFactory::GetServiceIfExists<GameboardSubmitToolViewModel>())
        tool->Hide();
}

void GameActionsViewModelBase::Roll()
{
    // CanRoll is false without a board, so the board can be used below without another check. It
    // also turns away a second tap while the dice are rolling.
    if (!CanRoll())
        return;
    HideSubmitTool();
    const auto board = Gameboard();
    // With five of five dice held a roll would change nothing; the player is told so, and the
    // method ends before anything is rolled or paid.
    if (const auto roll = board->CurrentRoll(); roll && AllHeld(*roll)) {
        TactileFeedbackEvent feedback;
        feedback.Message = LocalizationManager::GetString("TurnWithAllHeld", "You cannot roll with all dice selected!",
            "This message is called when a user tries roll when they have all 5 dice held")
                               .value_or("You cannot roll with all dice selected!");
        feedback.GenerateTimeAutomatically = true;
        DomainEvents::Raise(feedback);
        return;
    }
    RandomizeDazuRollAnimation();
    // The price is read before Roll advances the board, because afterwards it may be that of the
    // following roll.
    const int cost = board->GetReRollCostAmount();
    board->Roll();
    SetIsRolling(true);
    if (auto* ads = Ads()) {
        // Built after the roll, so the placement carries the number of the roll just made, while
        // the turn is the count of played turns plus one.
        ads->LoadInterstitial(ads::AdPlacement::RolledDazuPlacement(
            wire::EnumToString(board->GameType()), board->TurnCount() + 1, board->CurrentRollSequence()));
    }
    if (cost > 0)
        PayForNextTurn(cost, board->GetReRollCostCommodity());
}

void GameActionsViewModelBase::RandomizeDazuRollAnimation()
{
    // A shuffle only reorders the five values, so no two dice share an animation variant in one
    // roll.
    _rollVariants = ObjectExtensions::Shuffle(_rollVariants);
    const char* names[] = {"RollVariant1", "RollVariant2", "RollVariant3", "RollVariant4", "RollVariant5"};
    for (std::size_t die = 0; die < 5; ++die)
        RaisePropertyChanged(names[die], engine::Value(_rollVariants[die]));
}

void GameActionsViewModelBase::PayForNextTurn(int cost, const std::string& commodity)
{
    // With none held nothing is taken here: the server accounts for the roll when the turn is submitted.
    if (!_inventoryService || Quantity(commodity) <= 0)
        return;
    // A result that tests true ends the payment without a debit, so that a refused turn gives back
    // only what was recorded as taken.
    if (_inventoryService->AdjustInventoryLocally(commodity, -cost))
        return;
    const auto board = Gameboard();
    // Further paid rolls add to the open debit: with 1 already taken and a cost of 1, the new
    // amount is 2, returned in one adjustment on refusal.
    const int alreadyTaken = _bonusRollDebit ? _bonusRollDebit->Amount : 0;
    _bonusRollDebit = LocalDebit {board ? board->GameId() : std::string(), commodity, alreadyTaken + cost};
}

void GameActionsViewModelBase::OnTurnRefused(const std::string& gameId)
{
    if (!_bonusRollDebit || _bonusRollDebit->GameId != gameId)
        return;
    // The debit is emptied before the balance is adjusted, so a second refusal of the same game
    // returns nothing more.
    const auto debit = *std::exchange(_bonusRollDebit, std::nullopt);
    if (auto* inventory = CommonServiceFactory::GetServiceIfExists<InventoryService>())
        inventory->AdjustInventoryLocally(debit.Commodity, debit.Amount);
}

void GameActionsViewModelBase::TriplePlay()
{
    // Blocks a second tap while the replay is under way; the failed and complete events lift it.
    SetCanClickTripleReplay(false);
    HideSubmitTool();
    if (const auto board = Gameboard()) {
        board->ClearSelectedRollCategory();
        board->PlayTripleReplay();
    }
}

void GameActionsViewModelBase::BuyMoreRolls()
{
    HideSubmitTool();
    auto* piggyBank = CommonServiceFactory::GetSeam<IPiggyBankManager>();
    // The storefront is the fallback both when there is no piggy bank and when it has nothing to
    // show.
    if (!piggyBank || !piggyBank->ShouldShowGetMorePopUp()) {
        ShowStoreFront();
        return;
    }
    UXV5AnalyticsEvent tap;
    tap.ScreenType = "piggy_bank";
    tap.ActionButton = "get_more";
    tap.ActionType = "click";
    DomainEvents::Raise(tap);
    // The popup can outlast this view model, so the callback holds a handle and does nothing if
    // the object is gone. Closing it without a purchase leads on to the storefront.
    piggyBank->ShowGetMorePopUp([handle = engine::Handle<GameActionsViewModelBase>(this)](bool purchased) {
        if (auto* self = handle.Get(); self && !purchased)
            self->ShowStoreFront();
    });
}

void GameActionsViewModelBase::ShowStoreFront()
{
    // The pending moment goes with the storefront, so a video watched there counts for it; with
    // none pending a "none" placement is passed.
    const auto placement = _pendingShowIncentivizedAdPlacement.value_or(sdk::Placement::NonePlacement());
    StorefrontsManager::ShowStorefrontPopup(
        StorefrontsManager::GetGameboardStoreFrontName(), ShouldShowAdButton(), placement, nullptr);
}

void GameActionsViewModelBase::WatchVideo()
{
    HideSubmitTool();
    // Without a pending moment the video is shown under a general gameboard placement that names
    // no turn or roll.
    const auto placement = _pendingShowIncentivizedAdPlacement.value_or(
        ads::AdPlacement::IncentivizedVideoRewardPlacement(BonusRollContext, ads::AdPlacementScreens::Gameboard));
    // The result is ignored: after a completed or failed video alike, the values are refreshed and
    // the moment is closed.
    auto onComplete = [handle = engine::Handle<GameActionsViewModelBase>(this)](bool) {
        if (auto* self = handle.Get()) {
            self->UpdatePlayerActionValues();
            self->_pendingShowIncentivizedAdPlacement.reset();
        }
    };
    // With no ads manager the completion runs at once, so the button is still refreshed.
    if (auto* ads = Ads())
        ads->ShowIncentivizedAd(BonusRollContext, placement, onComplete);
    else
        onComplete(false);
}

void GameActionsViewModelBase::SubmitTurn()
{
    if (const auto board = Gameboard())
        board->TrySubmitTurn(false, GameAutoplayMode::None, false);
}

// --- Properties ---

std::int32_t GameActionsViewModelBase::Quantity(const std::string& commodityKey) const
{
    // Before OnLoaded has cached the service it is looked up here. A missing service or inventory
    // counts as a balance of 0, so nothing priced looks affordable.
    const auto* inventory
        = _inventoryService ? _inventoryService : CommonServiceFactory::GetServiceIfExists<InventoryService>();
    const auto held = inventory ? inventory->Inventory() : nullptr;
    return held ? held->GetQuantity(commodityKey) : 0;
}

bool GameActionsViewModelBase::ShouldShowAdButton() const
{
    // The classic form decided the availability when it set the flag.
    return _shouldShowAdButtonWhenAdAvailable && (IsClassic() || IsIncentivizedVideoAvailable());
}

void GameActionsViewModelBase::SetShouldShowAdButton(bool show)
{
    // A video is requested as soon as a row wants one, before the flag is stored; switching the
    // flag off loads nothing.
    if (auto* ads = Ads(); show && ads)
        ads->LoadIncentivized(RolledDazuIncentivizedPlacement());
    _shouldShowAdButtonWhenAdAvailable = show;
}

bool GameActionsViewModelBase::IsIncentivizedVideoAvailable() const
{
    auto* ads = Ads();
    if (!ads) {
        // The reason is kept as a side effect of this const query, and SkipReason reads it
        // afterwards.
        _incentivizedAdSkipReason = ads::AdPlacementSkipReasons::AdsSDKInitializationIncomplete;
        return false;
    }
    return ads->IsIncentivizedAdAvailable(BonusRollContext, _incentivizedAdSkipReason);
}

bool GameActionsViewModelBase::HasBonusRolls() const
{
    return Quantity(BonusRollCommodity) > 0;
}

// Both tests count the triple replay's own cost commodity, so what is offered and what it costs agree.
bool GameActionsViewModelBase::CanAffordTripleReplay() const
{
    const auto board = Gameboard();
    // A price of 0 passes with nothing held, and a balance equal to the price is enough.
    return board && Quantity(board->GetTripleReplayCostCommodity()) >= board->GetTripleReplayCostAmount();
}

bool GameActionsViewModelBase::CanAffordTripleReplayAfterWatchingAd() const
{
    const auto board = Gameboard();
    // The added 1 is the single bonus roll a video pays. With 2 held and a price of 3 this is
    // true, while CanAffordTripleReplay is false.
    return board && Quantity(board->GetTripleReplayCostCommodity()) + 1 >= board->GetTripleReplayCostAmount();
}

bool GameActionsViewModelBase::CanRoll() const
{
    const auto board = Gameboard();
    // The board's rules come first; the three flags then hold off a roll while dice, a card or a
    // spin is still moving.
    return board && board->CanRoll() && !_isRolling && !_drawingCard && !_isSpinning;
}

void GameActionsViewModelBase::SetIsRolling(bool rolling)
{
    // An unchanged value needs no push to the button.
    if (rolling == _isRolling)
        return;
    _isRolling = rolling;
    if (auto* button = _playerActionsViewModel.Get())
        button->SetCanRoll(CanRoll());
    RecomputeCanClickTripleReplay();
}

void GameActionsViewModelBase::SetCanClickTripleReplay(bool can)
{
    // Has no early return for an equal value, because CanRoll, the other half of the answer, may
    // have changed since.
    _canClickTripleReplay = can;
    RecomputeCanClickTripleReplay();
}

std::shared_ptr<ruvo::DynamicGameboard> GameActionsViewModelBase::DynamicGameboard() const
{
    // Gives null when there is no board or when it is of another type.
    return std::dynamic_pointer_cast<ruvo::DynamicGameboard>(Gameboard());
}

std::string GameActionsViewModelBase::TripleReplayRollsRemaining() const
{
    const auto board = Gameboard();
    if (!board)
        return {};
    const auto commodity = board->GetTripleReplayCostCommodity();
    // With 3 held this reads "You have: 3" followed by the commodity's sprite, in the fallback
    // wording.
    return LocalizationManager::GetString("YouHave",
               "You have: ", "Shown as the message on the Triple Replay button showing how many bonus rolls are left.")
               .value_or("You have: ")
        + std::to_string(Quantity(commodity)) + Sprite(commodity);
}

std::string GameActionsViewModelBase::GetMoreLabel() const
{
    const auto board = Gameboard();
    if (!board)
        return {};
    const auto sprite = Sprite(board->GetReRollCostCommodity());
    // The wording depends on whether a video can be shown now, which is why the ads availability
    // handler raises this property again.
    if (ShouldShowAdButton())
        return Formatted("GetFree", "Get Free {0}!", "Get free button text", sprite);
    return LocalizationManager::GetFormattedString("GetMore", std::nullopt, std::nullopt, sprite).value_or("");
}

std::string GameActionsViewModelBase::WatchVideoLabel() const
{
    if (!IsIncentivizedVideoAvailable()) {
        return LocalizationManager::GetString("NoInventivizedVideosAvailable", "No videos available right now",
            "Shown when no incentivized ads are ready to be shown")
            .value_or("No videos available right now");
    }
    return LocalizationManager::GetFormattedString("WatchInventivizedForRoll", "Watch Video\nFor {0:n0} Free {1}",
        "The watch video button label on the gameboard", 1, Sprite(BonusRollCommodity))
        .value_or("");
}

// --- Rewarded-video opportunities ---

sdk::Placement GameActionsViewModelBase::RolledDazuIncentivizedPlacement() const
{
    const auto board = Gameboard();
    // Without a board the placement carries just the context and the screen.
    if (!board)
        return ads::AdPlacement::IncentivizedVideoRewardPlacement(BonusRollContext, ads::AdPlacementScreens::Gameboard);
    // In a game's first turn after three rolls this gives turn 1 and roll 3. Those numbers
    // separate one moment from the next.
    return ads::AdPlacement::IncentivizedVideoRewardPlacement(BonusRollContext, ads::AdPlacementScreens::Gameboard,
        wire::EnumToString(board->GameType()), board->TurnCount() + 1, board->CurrentRollSequence());
}

bool GameActionsViewModelBase::HasPendingPlacementExpired(
    const std::optional<sdk::Placement>& pending, const sdk::Placement& current)
{
    // Nothing pending means nothing expired. A placement pending for roll 3 expires once the
    // current one says roll 4, even within the same turn.
    return pending && !ads::PlacementExtensions::IsEqual(&*pending, &current);
}

std::string GameActionsViewModelBase::SkipReason() const
{
    using R = ads::AdPlacementSkipReasons;
    const auto board = Gameboard();
    // Asked first, because the call also fills _incentivizedAdSkipReason, which the branches below
    // return. Callers make sure there is a board.
    const bool videoAvailable = IsIncentivizedVideoAvailable();
    // The tests follow the order of the rows in OnChangeState, so the reason fits what the button
    // shows. An empty string means that none of the reasons applies.
    if (board->IsBonusRollAvailable()) {
        if (board->GetReRollCostAmount() < 1)
            return R::HasFreeBonusRoll;
        if (HasBonusRolls())
            return R::HasBonusRolls;
        return videoAvailable ? std::string() : _incentivizedAdSkipReason;
    }
    if (board->IsTripleReplayFree())
        return R::HasFreeTripleReplay;
    if (CanAffordTripleReplay())
        return R::CanAffordTripleReplay;
    // With a video ready, the remaining obstacle is a price that one more roll would not cover,
    // such as 3 with 1 held.
    if (videoAvailable)
        return CanAffordTripleReplayAfterWatchingAd() ? std::string() : R::CantAffordTripleReplayAfterWatchingAd;
    return _incentivizedAdSkipReason;
}

void GameActionsViewModelBase::CheckShowIncentivizedAdOpportunityChanged()
{
    const auto board = Gameboard();
    if (!board || !_adsManager)
        return;
    const auto current = RolledDazuIncentivizedPlacement();
    std::optional<sdk::Placement> expired;
    // Taken out before the offer is examined, so the slot is free and the new turn or roll can be
    // reached in the same call.
    if (HasPendingPlacementExpired(_pendingShowIncentivizedAdPlacement, current))
        expired = std::exchange(_pendingShowIncentivizedAdPlacement, std::nullopt);
    const bool offered = board->IsBonusRollAvailable() || board->IsTripleReplayAvailable();
    // Only a reached placement stops further reports; a skipped one does not, so a skip is sent
    // again at every check while the offer lasts.
    if (offered && !_pendingShowIncentivizedAdPlacement && GetGameObject().ActiveInHierarchy()) {
        if (_shouldShowAdButtonWhenAdAvailable && IsIncentivizedVideoAvailable()) {
            _pendingShowIncentivizedAdPlacement = current;
            _adsManager->ReachedShowIncentivizedAdOpportunity(current);
        } else {
            // Calling SkipReason here also covers a row that wants no video, such as one where the
            // player already holds a bonus roll.
            _pendingSkipIncentivizedAdPlacement = current;
            _adsManager->SkipShowIncentivizedAdOpportunity(current, SkipReason());
        }
    }
    // The expiry of the old moment is sent after the report on the new one, the same order the
    // classic form keeps.
    if (expired)
        _adsManager->ExpiredShowIncentivizedAdOpportunity(*expired);
}

} // namespace ruvo::ui
