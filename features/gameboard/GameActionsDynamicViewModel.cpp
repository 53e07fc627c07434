#include "features/gameboard/GameActionsDynamicViewModel.h"

#include "core/common/CollectionExtensions.h"
#include "core/common/CommonServiceFactory.h"
#include "core/wire/WireEnum.h"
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
#include "services/ads/AdsManager.h"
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

std::string Sprite(const std::string& commodityKey)
{
    return CommodityStringHelper::GetSprite(commodityKey).value_or("");
}

std::string Formatted(const char* key, const char* english, const char* comment, const std::string& value)
{
    return LocalizationManager::GetFormattedString(key, english, comment, value).value_or(english);
}

bool AllHeld(const RollData& roll)
{
    return !roll.Ruvo.empty()
        && std::all_of(roll.Ruvo.begin(), roll.Ruvo.end(), [](const auto& die) { return die && die->isHeld; });
}

} // namespace

void GameActionsDynamicViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = GameActionsDynamicViewModel;
    registry.Define<VM, ViewModel>("GameActionsDynamicViewModel")
        .Creatable()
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

GameActionsDynamicViewModel::GameActionsDynamicViewModel()
{
    subscribeToParentTransitions = true;
}

GameActionsDynamicViewModel::~GameActionsDynamicViewModel() = default;

// --- Lifecycle ---

void GameActionsDynamicViewModel::Awake()
{
    CommonGameboardViewModel::Awake();
    if (auto* button = _playerActionsViewModel.Get()) {
        _actionTokens = {button->SubmitTurnAction.Subscribe([this] { SubmitTurn(); }),
            button->RollAction.Subscribe([this] { Roll(); }),
            button->TriplePlayAction.Subscribe([this] { TriplePlay(); }),
            button->BuyMoreRollsAction.Subscribe([this] { BuyMoreRolls(); }),
            button->WatchVideoAction.Subscribe([this] { WatchVideo(); })};
        _requestedPlayButtonStateChange = true;
    } else {
        engine::Console::LogError(MissingPlayButton);
    }
    _awakeHandlers.Listen<NewDevicePlayerRollEvent>([this](const NewDevicePlayerRollEvent&) {
        if (IsActiveAndEnabled() && Gameboard())
            OnChangeState(true);
    });
    _awakeHandlers.Listen<InventoryItemUpdatedEvent>([this](const InventoryItemUpdatedEvent&) {
        if (IsShownActive() && Gameboard())
            OnChangeState(false);
    });
    _awakeHandlers.Listen<ads::AdsAvailabilityChangedEvent>([this](const ads::AdsAvailabilityChangedEvent&) {
        if (!IsActiveAndEnabled() || !_shouldShowAdButtonWhenAdAvailable)
            return;
        CheckShowIncentivizedAdOpportunityChanged();
        RaisePropertyChanged("GetMoreLabel", engine::Value(GetMoreLabel()));
    });
    _awakeHandlers.Listen<TurnSubmitStartEvent>([this](const TurnSubmitStartEvent&) {
        if (IsActiveAndEnabled())
            UpdatePlayerActionValues();
    });
    _awakeHandlers.Listen<TurnSubmitEndEvent>([this](const TurnSubmitEndEvent&) {
        if (IsActiveAndEnabled())
            TurnSubmitEndHandler();
    });
    _awakeHandlers.Listen<DazuFinishedRollingEvent>([this](const DazuFinishedRollingEvent&) {
        if (IsActiveAndEnabled())
            SetIsRolling(false);
    });
    _awakeHandlers.Listen<SelectedGameboardCellChangedEvent>([this](const SelectedGameboardCellChangedEvent&) {
        auto* button = _playerActionsViewModel.Get();
        if (!IsActiveAndEnabled() || !button)
            return;
        const auto board = Gameboard();
        button->SetCanSubmitTurn(board && board->CanSubmitTurn());
    });
    // The local price of a bonus roll is the server's to confirm: an accepted turn keeps it, a refused one gives it
    // back, as a refused do-over's is.
    _awakeHandlers.Listen<PlayedTurnEvent>([this](const PlayedTurnEvent& played) {
        if (_bonusRollDebit && _bonusRollDebit->GameId == played.GameId)
            _bonusRollDebit.reset();
    });
    _awakeHandlers.Listen<UnableToSubmitTurnEvent>(
        [this](const UnableToSubmitTurnEvent& refused) { OnTurnRefused(refused.GameId); });
}

void GameActionsDynamicViewModel::OnLoaded()
{
    CommonGameboardViewModel::OnLoaded();
    _inventoryService = CommonServiceFactory::GetServiceIfExists<InventoryService>();
}

void GameActionsDynamicViewModel::Start()
{
    CommonGameboardViewModel::Start();
    _adsManager = CommonServiceFactory::GetServiceIfExists<ads::AdsManager>();
}

void GameActionsDynamicViewModel::OnEnable()
{
    CommonGameboardViewModel::OnEnable();
    Reset();
    _enabledHandlers.Listen<TripleReplayFailedEvent>(
        [this](const TripleReplayFailedEvent&) { SetCanClickTripleReplay(true); });
    _enabledHandlers.Listen<TripleReplaySequenceCompleteEvent>(
        [this](const TripleReplaySequenceCompleteEvent&) { SetCanClickTripleReplay(true); });
    _enabledHandlers.Listen<StorefrontFinishedWatchingIncentivizedVideo>(
        [this](const StorefrontFinishedWatchingIncentivizedVideo& finished) {
            if (finished.Success)
                _pendingShowIncentivizedAdPlacement.reset();
        });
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

void GameActionsDynamicViewModel::OnDisable()
{
    _enabledHandlers.Clear();
    CommonGameboardViewModel::OnDisable();
}

void GameActionsDynamicViewModel::OnDestroy()
{
    _enabledHandlers.Clear();
    _awakeHandlers.Clear();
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

void GameActionsDynamicViewModel::OnParentWillTransitionIn()
{
    if (IsActiveAndEnabled()) {
        Reset();
        if (_requestedPlayButtonStateChange)
            OnChangeState(true);
        _requestedPlayButtonStateChange = false;
    }
    if (auto* button = _playerActionsViewModel.Get())
        button->SetShowReplayButtonShine(true);
    if (_adsManager)
        _adsManager->LoadIncentivized(ads::AdPlacement::ScreenEntryPlacement(ads::AdPlacementScreens::Gameboard));
}

void GameActionsDynamicViewModel::OnParentWillTransitionOut()
{
    if (auto* button = _playerActionsViewModel.Get())
        button->SetShowReplayButtonShine(false);
}

void GameActionsDynamicViewModel::OnGameboardRefreshed(GameDataUpdateContext context)
{
    using C = GameDataUpdateContext;
    const auto board = Gameboard();
    if (context == C::OpenNewGameboard || context == C::NewOpponentTurn || context == C::TripleReplay
        || (context == C::TurnSubmitted && board && board->IsPlayerTurn()))
        OnChangeState(true);
}

// --- The play button's state ---

void GameActionsDynamicViewModel::OnChangeState(bool animate)
{
    auto* button = _playerActionsViewModel.Get();
    const auto board = Gameboard();
    if (!button || !board)
        return;
    button->ResetButtonStates();
    ButtonState state = ButtonState::RollAndPlayButton;
    if (!board->HasRolled()) {
        button->SetShowRollFull(true);
        if (board->CurrentRollSequence() == 0 && IsActiveAndEnabled())
            button->ResetBounceAnimation();
        state = ButtonState::RollButton;
    } else if (board->RollsRemaining() >= 1) {
        button->SetShowRollFull(true);
    } else if (board->IsBonusRollAvailable()) {
        if (board->GetReRollCostAmount() < 1 || HasBonusRolls()) {
            button->SetShowBonusRoll(true);
            _shouldShowAdButtonWhenAdAvailable = false;
        } else {
            button->SetShowBuyFull(true);
            SetShouldShowAdButton(!(board->GameData() && board->GameData()->IsTimedJackpot()));
        }
    } else if (board->IsTripleReplayAvailable()) {
        if (CanAffordTripleReplay() || board->IsTripleReplayFree()) {
            button->SetShowTripleReplay(true);
            _shouldShowAdButtonWhenAdAvailable = false;
        } else {
            button->SetShowBuyFull(true);
            SetShouldShowAdButton(CanAffordTripleReplayAfterWatchingAd());
        }
    } else {
        state = ButtonState::PlayButton;
    }
    button->SetShowBuyWatch(button->ShowBuyFull() && ShouldShowAdButton());
    UpdatePlayerActionValues();
    if (animate) {
        if (IsActiveAndEnabled())
            button->OnPlayButtonStateChanged(state);
        else
            _requestedPlayButtonStateChange = true;
    }
    CheckShowIncentivizedAdOpportunityChanged();
}

void GameActionsDynamicViewModel::UpdatePlayerActionValues()
{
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

void GameActionsDynamicViewModel::TurnSubmitEndHandler()
{
    SetIsRolling(false);
    UpdatePlayerActionValues();
}

void GameActionsDynamicViewModel::Reset()
{
    SetIsRolling(false);
    SetCanClickTripleReplay(true);
    const auto board = Gameboard();
    if (auto* button = _playerActionsViewModel.Get();
        button && board && board->CurrentRollSequence() == 0 && IsActiveAndEnabled())
        button->ResetBounceAnimation();
}

void GameActionsDynamicViewModel::RecomputeCanClickTripleReplay()
{
    if (auto* button = _playerActionsViewModel.Get())
        button->SetCanClickTripleReplay(CanRoll() && _canClickTripleReplay);
}

// --- Taps ---

void GameActionsDynamicViewModel::HideSubmitTool() const
{
    if (auto* tool = CommonServiceFactory::GetServiceIfExists<GameboardSubmitToolViewModel>())
        tool->Hide();
}

void GameActionsDynamicViewModel::Roll()
{
    if (!CanRoll())
        return;
    HideSubmitTool();
    const auto board = Gameboard();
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
    const int cost = board->GetReRollCostAmount();
    board->Roll();
    SetIsRolling(true);
    if (_adsManager) {
        _adsManager->LoadInterstitial(ads::AdPlacement::RolledDazuPlacement(
            wire::EnumToString(board->GameType()), board->TurnCount() + 1, board->CurrentRollSequence()));
    }
    if (cost > 0)
        PayForNextTurn(cost, board->GetReRollCostCommodity());
}

void GameActionsDynamicViewModel::RandomizeDazuRollAnimation()
{
    _rollVariants = ObjectExtensions::Shuffle(_rollVariants);
    const char* names[] = {"RollVariant1", "RollVariant2", "RollVariant3", "RollVariant4", "RollVariant5"};
    for (std::size_t die = 0; die < 5; ++die)
        RaisePropertyChanged(names[die], engine::Value(_rollVariants[die]));
}

void GameActionsDynamicViewModel::PayForNextTurn(int cost, const std::string& commodity)
{
    // With none held nothing is taken here: the server accounts for the roll when the turn is submitted.
    if (!_inventoryService || Quantity(commodity) <= 0)
        return;
    if (_inventoryService->AdjustInventoryLocally(commodity, -cost))
        return;
    const auto board = Gameboard();
    const int alreadyTaken = _bonusRollDebit ? _bonusRollDebit->Amount : 0;
    _bonusRollDebit = LocalDebit {board ? board->GameId() : std::string(), commodity, alreadyTaken + cost};
}

void GameActionsDynamicViewModel::OnTurnRefused(const std::string& gameId)
{
    if (!_bonusRollDebit || _bonusRollDebit->GameId != gameId)
        return;
    const auto debit = *std::exchange(_bonusRollDebit, std::nullopt);
    if (auto* inventory = CommonServiceFactory::GetServiceIfExists<InventoryService>())
        inventory->AdjustInventoryLocally(debit.Commodity, debit.Amount);
}

void GameActionsDynamicViewModel::TriplePlay()
{
    SetCanClickTripleReplay(false);
    HideSubmitTool();
    if (const auto board = Gameboard()) {
        board->ClearSelectedRollCategory();
        board->PlayTripleReplay();
    }
}

void GameActionsDynamicViewModel::BuyMoreRolls()
{
    HideSubmitTool();
    auto* piggyBank = CommonServiceFactory::GetSeam<IPiggyBankManager>();
    if (!piggyBank || !piggyBank->ShouldShowGetMorePopUp()) {
        ShowStoreFront();
        return;
    }
    UXV5AnalyticsEvent tap;
    tap.ScreenType = "piggy_bank";
    tap.ActionButton = "get_more";
    tap.ActionType = "click";
    DomainEvents::Raise(tap);
    piggyBank->ShowGetMorePopUp([handle = engine::Handle<GameActionsDynamicViewModel>(this)](bool purchased) {
        if (auto* self = handle.Get(); self && !purchased)
            self->ShowStoreFront();
    });
}

void GameActionsDynamicViewModel::ShowStoreFront()
{
    const auto placement = _pendingShowIncentivizedAdPlacement.value_or(sdk::Placement::NonePlacement());
    StorefrontsManager::ShowStorefrontPopup(StorefrontsManager::GetGameboardStoreFrontName(),
        _shouldShowAdButtonWhenAdAvailable && IsIncentivizedVideoAvailable(), placement, nullptr);
}

void GameActionsDynamicViewModel::WatchVideo()
{
    HideSubmitTool();
    const auto placement = _pendingShowIncentivizedAdPlacement.value_or(
        ads::AdPlacement::IncentivizedVideoRewardPlacement(BonusRollContext, ads::AdPlacementScreens::Gameboard));
    auto onComplete = [handle = engine::Handle<GameActionsDynamicViewModel>(this)](bool) {
        if (auto* self = handle.Get()) {
            self->UpdatePlayerActionValues();
            self->_pendingShowIncentivizedAdPlacement.reset();
        }
    };
    if (_adsManager)
        _adsManager->ShowIncentivizedAd(BonusRollContext, placement, onComplete);
    else
        onComplete(false);
}

void GameActionsDynamicViewModel::SubmitTurn()
{
    if (const auto board = Gameboard())
        board->TrySubmitTurn(false, GameAutoplayMode::None, false);
}

// --- Properties ---

std::int32_t GameActionsDynamicViewModel::Quantity(const std::string& commodityKey) const
{
    const auto* inventory
        = _inventoryService ? _inventoryService : CommonServiceFactory::GetServiceIfExists<InventoryService>();
    const auto held = inventory ? inventory->Inventory() : nullptr;
    return held ? held->GetQuantity(commodityKey) : 0;
}

bool GameActionsDynamicViewModel::ShouldShowAdButton() const
{
    return _shouldShowAdButtonWhenAdAvailable && IsIncentivizedVideoAvailable();
}

void GameActionsDynamicViewModel::SetShouldShowAdButton(bool show)
{
    if (show && _adsManager)
        _adsManager->LoadIncentivized(RolledDazuIncentivizedPlacement());
    _shouldShowAdButtonWhenAdAvailable = show;
}

bool GameActionsDynamicViewModel::IsIncentivizedVideoAvailable() const
{
    if (!_adsManager) {
        _incentivizedAdSkipReason = ads::AdPlacementSkipReasons::AdsSDKInitializationIncomplete;
        return false;
    }
    return _adsManager->IsIncentivizedAdAvailable(BonusRollContext, _incentivizedAdSkipReason);
}

bool GameActionsDynamicViewModel::HasBonusRolls() const
{
    return Quantity(BonusRollCommodity) > 0;
}

// Both tests count the triple replay's own cost commodity, so what is offered and what it costs agree.
bool GameActionsDynamicViewModel::CanAffordTripleReplay() const
{
    const auto board = Gameboard();
    return board && Quantity(board->GetTripleReplayCostCommodity()) >= board->GetTripleReplayCostAmount();
}

bool GameActionsDynamicViewModel::CanAffordTripleReplayAfterWatchingAd() const
{
    const auto board = Gameboard();
    return board && Quantity(board->GetTripleReplayCostCommodity()) + 1 >= board->GetTripleReplayCostAmount();
}

bool GameActionsDynamicViewModel::CanRoll() const
{
    const auto board = Gameboard();
    return board && board->CanRoll() && !_isRolling && !_drawingCard && !_isSpinning;
}

void GameActionsDynamicViewModel::SetIsRolling(bool rolling)
{
    if (rolling == _isRolling)
        return;
    _isRolling = rolling;
    if (auto* button = _playerActionsViewModel.Get())
        button->SetCanRoll(CanRoll());
    RecomputeCanClickTripleReplay();
}

void GameActionsDynamicViewModel::SetCanClickTripleReplay(bool can)
{
    _canClickTripleReplay = can;
    RecomputeCanClickTripleReplay();
}

std::shared_ptr<ruvo::DynamicGameboard> GameActionsDynamicViewModel::DynamicGameboard() const
{
    return std::dynamic_pointer_cast<ruvo::DynamicGameboard>(Gameboard());
}

std::string GameActionsDynamicViewModel::TripleReplayRollsRemaining() const
{
    const auto board = Gameboard();
    if (!board)
        return {};
    const auto commodity = board->GetTripleReplayCostCommodity();
    return LocalizationManager::GetString("YouHave",
               "You have: ", "Shown as the message on the Triple Replay button showing how many bonus rolls are left.")
               .value_or("You have: ")
        + std::to_string(Quantity(commodity)) + Sprite(commodity);
}

std::string GameActionsDynamicViewModel::GetMoreLabel() const
{
    const auto board = Gameboard();
    if (!board)
        return {};
    const auto sprite = Sprite(board->GetReRollCostCommodity());
    if (_shouldShowAdButtonWhenAdAvailable && IsIncentivizedVideoAvailable())
        return Formatted("GetFree", "Get Free {0}!", "Get free button text", sprite);
    return LocalizationManager::GetFormattedString("GetMore", std::nullopt, std::nullopt, sprite).value_or("");
}

std::string GameActionsDynamicViewModel::WatchVideoLabel() const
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

sdk::Placement GameActionsDynamicViewModel::RolledDazuIncentivizedPlacement() const
{
    const auto board = Gameboard();
    if (!board)
        return ads::AdPlacement::IncentivizedVideoRewardPlacement(BonusRollContext, ads::AdPlacementScreens::Gameboard);
    return ads::AdPlacement::IncentivizedVideoRewardPlacement(BonusRollContext, ads::AdPlacementScreens::Gameboard,
        wire::EnumToString(board->GameType()), board->TurnCount() + 1, board->CurrentRollSequence());
}

bool GameActionsDynamicViewModel::HasPendingPlacementExpired(
    const std::optional<sdk::Placement>& pending, const sdk::Placement& current)
{
    return pending && !ads::PlacementExtensions::IsEqual(&*pending, &current);
}

std::string GameActionsDynamicViewModel::SkipReason() const
{
    using R = ads::AdPlacementSkipReasons;
    const auto board = Gameboard();
    const bool videoAvailable = IsIncentivizedVideoAvailable();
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
    if (videoAvailable)
        return CanAffordTripleReplayAfterWatchingAd() ? std::string() : R::CantAffordTripleReplayAfterWatchingAd;
    return _incentivizedAdSkipReason;
}

void GameActionsDynamicViewModel::CheckShowIncentivizedAdOpportunityChanged()
{
    const auto board = Gameboard();
    if (!board || !_adsManager)
        return;
    const auto current = RolledDazuIncentivizedPlacement();
    std::optional<sdk::Placement> expired;
    if (HasPendingPlacementExpired(_pendingShowIncentivizedAdPlacement, current))
        expired = std::exchange(_pendingShowIncentivizedAdPlacement, std::nullopt);
    const bool offered = board->IsBonusRollAvailable() || board->IsTripleReplayAvailable();
    if (offered && !_pendingShowIncentivizedAdPlacement && GetGameObject().ActiveInHierarchy()) {
        if (_shouldShowAdButtonWhenAdAvailable && IsIncentivizedVideoAvailable()) {
            _pendingShowIncentivizedAdPlacement = current;
            _adsManager->ReachedShowIncentivizedAdOpportunity(current);
        } else {
            _pendingSkipIncentivizedAdPlacement = current;
            _adsManager->SkipShowIncentivizedAdOpportunity(current, SkipReason());
        }
    }
    if (expired)
        _adsManager->ExpiredShowIncentivizedAdOpportunity(*expired);
}

} // namespace ruvo::ui
