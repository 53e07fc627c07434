/*
 * Drives one score cell of the tutorial sheet. Taps and submits become calls on the board found
 * above the cell, and tips go to the shared score tip; once the board has set the pending score,
 * the cell announces the values derived from it. Start subscribes to domain events that close the
 * tip, start or end the score animation and send off the opponent's dice, and OnDestroy removes
 * those subscriptions. The handlers capture the cell itself, so none of them may outlive it.
 */
#include "features/gameboard/GameBoardCellTutorialViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "features/gameboard/DevicePlayerScoreAnimationAdapter.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/gameboard/GameboardSkinViewModel.h"
#include "features/gameboard/IRollCategoryPropertyReceiver.h"
#include "features/onboarding/NewUserExperienceManager.h"
#include "features/presentation/DazuPresentationEvents.h"
#include "features/tutorial/TutorialEvents.h"
#include "features/tutorial/TutorialNewGameboardViewModelVeo.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/model/Game.h"
#include "platform/engine/GameObject.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/startup/ScreenManager.h"
#include "ui/framework/viewmodel/EnclosingViewModel.h"
#include "ui/theming/StaticImages.h"
#include "ui/theming/ThemeManager.h"
#include "ui/widgets/AnimationEvents.h"
#include "ui/widgets/scroll/ScrollToTarget.h"

namespace ruvo::ui {

void GameBoardCellTutorialViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = GameBoardCellTutorialViewModel;
    // A repeated call keeps the first definition instead of defining the type twice.
    if (registry.Find(typeid(VM)))
        return;
    // Bindings find members by these strings. The names passed to RaisePropertyChanged in this
    // class have to match them letter for letter, so rename both together.
    registry.Define<VM, GameBoardCellViewModel>("GameBoardCellTutorialViewModel")
        .Creatable()
        .Property("IsQuillaStyle", &VM::IsQuillaStyle)
        .Property("IsTooltipVisible", &VM::IsTooltipVisible, &VM::SetIsTooltipVisible)
        .Property("HasOpponentScore", &VM::HasOpponentScore)
        .Property("IsScoreEmpty", &VM::IsScoreEmpty)
        .Property("ShouldShowCellScoreAnimation", &VM::ShouldShowCellScoreAnimation)
        .Property("GameboardIsPlayerTurn", &VM::GameboardIsPlayerTurn)
        .Property("IsOpponentLastRoll", &VM::IsOpponentLastRoll)
        .Method("OnScoreCellClick", &VM::OnScoreCellClick)
        .Method("OnIconCellClick", &VM::OnIconCellClick)
        .Method("Submit", &VM::Submit)
        .Method("CloseTooltip", &VM::CloseTooltip)
        .Method("SetDevicePlayerScoreLocation", &VM::SetDevicePlayerScoreLocation);
}

// Searched again on each call and not cached. The result is null when no board stands above the
// cell, so callers test it before use.
TutorialNewGameboardViewModelVeo* GameBoardCellTutorialViewModel::Board() const
{
    return GetComponentInParent<TutorialNewGameboardViewModelVeo>(true);
}

// The category has to be set before this runs, because the receivers are given it here and the
// tutorial icon is picked by it.
void GameBoardCellTutorialViewModel::Start()
{
    GameBoardCellViewModel::Start();
    for (auto* adapter : GetComponentsInChildren<DevicePlayerScoreAnimationAdapter>(true))
        adapter->SetIsTutorial(true);
    // The children that animate the cell's score learn its category (the tutorial's arrivals carry no cell id).
    for (auto* component : GetGameObject().GetComponentsInChildren<engine::Component>(true))
        if (auto* receiver = dynamic_cast<IRollCategoryPropertyReceiver*>(component))
            receiver->Init(RollCategory());
    LoadIcons();
    HasPendingCellScoreAnimation = false;
    // A filled list means the handlers are already subscribed; a second pass would make each event
    // act twice.
    if (!_unregister.empty())
        return;
    // Pairs each registration with the call that undoes it. The lambda holds its own copy of what
    // the registration returned, so it can still name the handler when Unregister runs.
    const auto keep = [this](auto handler) {
        _unregister.push_back([handler] { DomainEvents::UnregisterDomainEventHandler(*handler); });
    };
    // The score tip closes when another cell's tip opens or a tutorial upper-bonus tip does.
    keep(DomainEvents::RegisterDomainEventHandler<ToggleSubmitToolEvent>([this](const ToggleSubmitToolEvent& toggle) {
        if (!IsActiveAndEnabled() || !_isTooltipVisible)
            return;
        // With the tip of Twos open, a display request for Fours closes it, while one for Twos or
        // without a category leaves it. A request with shouldDisplay false closes it whatever the
        // category.
        if (toggle.shouldDisplay && (!toggle.SelectedRollCategory || *toggle.SelectedRollCategory == RollCategory()))
            return;
        SetIsTooltipVisible(false);
    }));
    keep(DomainEvents::RegisterDomainEventHandler<OpenUpperBonusTipEvent>([this](const OpenUpperBonusTipEvent& tip) {
        if (tip.IsTutorial && _isTooltipVisible)
            SetIsTooltipVisible(false);
    }));
    keep(DomainEvents::RegisterDomainEventHandler<PlayerDieMovedtoScoreboardEvent>(
        [this](const PlayerDieMovedtoScoreboardEvent& moved) {
            // The flag decides which cell reacts. It is cleared at the first die that lands, so
            // the other dice of the same throw do not start the animation again.
            if (moved.IsTutorial && HasPendingCellScoreAnimation) {
                HasPendingCellScoreAnimation = false;
                SetShouldShowCellScoreAnimation(true);
            }
        }));
    keep(DomainEvents::RegisterDomainEventHandler<AnimationEndedEvent>([this](const AnimationEndedEvent& ended) {
        // The event is matched by animation name alone, so it reaches cells that are not animating
        // too; the setter ignores an unchanged value, and those cells announce nothing.
        if (ended.AnimationName == "ScoreboardSpin")
            SetShouldShowCellScoreAnimation(false);
    }));
    keep(DomainEvents::RegisterDomainEventHandler<OpponentRollWillTransitionOutEvent>(
        [this](const OpponentRollWillTransitionOutEvent& out) {
            // The category is optional on the event, so it is tested before it is read. Only the
            // active cell of that category answers, which gives one flight to one target.
            if (IsActiveAndEnabled() && out.RollCategory && *out.RollCategory == RollCategory())
                DomainEvents::Raise(
                    DazuSubmitAnimationEvent(_opponentScoreTargetTransform, false, RollCategory(), -1, true));
        }));
    keep(DomainEvents::RegisterDomainEventHandler<SelectedGameboardCellChangedEvent>(
        [this](const SelectedGameboardCellChangedEvent& selected) {
            // Each cell answers, not just the chosen one: a cell with a pending or stored score
            // sends true, an empty one false, so the cell that lost the choice toggles back.
            if (selected.IsTutorial)
                RaiseTrigger("TriggerCellToggle", !IsScoreEmpty());
        }));
    keep(DomainEvents::RegisterDomainEventHandler<GameboardCellScoreFinishedCountingEvent>(
        [this](const GameboardCellScoreFinishedCountingEvent& counted) {
            // This waits on HasPendingAnimation, a different flag from the one used for landing
            // dice, and on the count-up of this very category.
            if (counted.IsTutorial && HasPendingAnimation && counted.RollCategory == RollCategory()) {
                HasPendingAnimation = false;
                SetShouldShowCellScoreAnimation(true);
            }
        }));
    keep(DomainEvents::RegisterDomainEventHandler<OnTutorialWillTransitionInEvent>(
        [this](const OnTutorialWillTransitionInEvent&) {
            // The waiting flag is dropped as well, so a count-up that finishes later cannot start
            // the animation in the new step.
            HasPendingAnimation = false;
            SetShouldShowCellScoreAnimation(false);
        }));
    // CellIcon is worked out at each read, so there is no stored sprite to refresh here.
    keep(DomainEvents::RegisterDomainEventHandler<GameboardSkinChangedEvent>(
        [this](const GameboardSkinChangedEvent&) { RaisePropertyChanged("CellIcon"); }));
}

void GameBoardCellTutorialViewModel::OnDestroy()
{
    // The handlers go first, so no event can reach the cell while the base class tears down.
    Unregister();
    GameBoardCellViewModel::OnDestroy();
}

void GameBoardCellTutorialViewModel::Unregister()
{
    // The member is emptied before the calls are made, so a second Unregister finds nothing to
    // undo.
    for (auto& unregister : std::exchange(_unregister, {}))
        unregister();
}

// The flag belongs to the cell, but the tip is one service shared by the cells. The flag is set
// and announced first, so it changes even where no tip exists. There is no test for an unchanged
// value: each call with false also hides the tip.
void GameBoardCellTutorialViewModel::SetIsTooltipVisible(bool visible)
{
    _isTooltipVisible = visible;
    RaisePropertyChanged("IsTooltipVisible", visible);
    auto* tool = CommonServiceFactory::GetServiceIfExists<TutorialSubmitToolViewModel>();
    if (!tool) {
        LogManager::Instance().GetLogger("GameBoardCellTutorialViewModel")->Warn("No tutorial score tip to show");
        return;
    }
    if (visible)
        tool->ShowScoreTip(RollCategory(), _scoreTipTargetTransform.Get(), _scoreTipArrowLocation);
    else
        tool->Hide();
}

SkinSprite GameBoardCellTutorialViewModel::CellIcon() const
{
    if (const auto* skin = GetComponentInParent<GameboardSkinViewModel>(true))
        if (const auto sprites = skin->CategorySprites()) {
            const auto index = static_cast<std::size_t>(RollCategory());
            // The size is tested before the entry is read. A short list or an empty entry falls
            // through to the tutorial icon, as does a missing skin.
            if (sprites->size() > index && (*sprites)[index])
                return (*sprites)[index];
        }
    return _tutorialCellIcon;
}

bool GameBoardCellTutorialViewModel::IsQuillaStyle() const
{
    return ThemeManager::CurrentTheme() == Theme::Quilla;
}

void GameBoardCellTutorialViewModel::LoadIcons()
{
    const auto icons = GetNewVEOGameboardIcons();
    const auto index = static_cast<std::size_t>(RollCategory());
    // A category beyond the classic icons gets no icon. A negative value would turn into a huge
    // index and end up here too.
    _tutorialCellIcon = index < icons.size() ? icons[index] : nullptr;
    // The announced value is CellIcon(), not the icon just stored, because a skin's sprite takes
    // precedence over it.
    RaisePropertyChanged("CellIcon", engine::Value::Boxed(CellIcon()));
}

std::array<SkinSprite, StaticImages::ClassicCategoryIconCount>
GameBoardCellTutorialViewModel::GetNewVEOGameboardIcons() const
{
    const auto& images = CommonServiceFactory::GetService<StaticImages>();
    std::array<SkinSprite, StaticImages::ClassicCategoryIconCount> icons;
    for (int i = 0; i < StaticImages::ClassicCategoryIconCount; ++i)
        icons[static_cast<std::size_t>(i)] = images.CategoryCellIconNewVeo(static_cast<ruvo::RollCategory>(i));
    return icons;
}

bool GameBoardCellTutorialViewModel::HasOpponentScore() const
{
    const auto* board = Board();
    return board && board->HasOpponentScoredCategory(RollCategory());
}

bool GameBoardCellTutorialViewModel::GameboardIsPlayerTurn() const
{
    return EnclosingViewModelFlag(*this, "IsPlayerTurn");
}

bool GameBoardCellTutorialViewModel::IsOpponentLastRoll() const
{
    if (!Game())
        return false;
    const auto opponent = Game()->OpponentPlayer();
    // Each pointer is tested before it is followed. A last roll counts only after the opponent has
    // taken a turn: with TurnCount 0 the answer is false even if a roll is present.
    if (!opponent || !opponent->State || opponent->State->TurnCount <= 0 || !opponent->LastRoll)
        return false;
    return opponent->LastRoll->Category == RollCategory();
}

void GameBoardCellTutorialViewModel::OnScoreCellClick()
{
    auto* board = Board();
    if (!IsPendingScoreLocked() && board) {
        // Read before CloseAllTooltips, which resets the flag; afterwards the tap could not tell
        // that the tip had been open.
        const bool wasTooltipVisible = _isTooltipVisible;
        // This happens before the checks below, so it takes effect even when the tap then plays
        // nothing.
        board->ClearAllScores();
        board->CloseAllTooltips();
        // A tap with the cell's own tip open only closes it.
        if (wasTooltipVisible)
            return;
    }
    if (!board || !board->DevicePlayerHasRolled() || board->IsSubmittingTurn() || IsScoreLocked())
        return;
    // A cell locked for the current step skipped the block above, so its tap clears no score and
    // closes no tip; the board is only told which category was tapped.
    if (IsPendingScoreLocked()) {
        board->LockedCellClicked(RollCategory());
        return;
    }
    board->ClearAllScores();
    board->PlayDazu(RollCategory());
    // Announced after PlayDazu, so the getters return the new score. HasQuintaraBonus comes last
    // because its mark is set while a plain score is worked out.
    RaisePropertyChanged("HasPendingScore", HasPendingScore());
    RaisePropertyChanged("DevicePlayerScore", DevicePlayerScore());
    RaisePropertyChanged("DevicePlayerScoreWithQuintaraBonus", DevicePlayerScoreWithQuintaraBonus());
    RaisePropertyChanged("PendingScore", PendingScore());
    RaisePropertyChanged("HasQuintaraBonus", HasQuintaraBonus());
}

void GameBoardCellTutorialViewModel::Submit()
{
    // The tip closes even when the turn cannot be submitted. The check below ignores a second
    // press while the first submit is still running.
    SetIsTooltipVisible(false);
    auto* board = Board();
    if (board && board->DevicePlayerHasRolled() && !board->IsSubmittingTurn())
        board->SubmitTurn();
}

void GameBoardCellTutorialViewModel::SetShouldShowCellScoreAnimation(bool show)
{
    if (_shouldShowCellScoreAnimation == show)
        return;
    _shouldShowCellScoreAnimation = show;
    RaisePropertyChanged("ShouldShowCellScoreAnimation", show);
}

void GameBoardCellTutorialViewModel::BeginScrollTo(float secondsToArrive)
{
    const auto* screens = shell::ScreenManager::Instance();
    if (!NewUserExperienceManager::IsTutorial && screens && screens->IsLargeScreen())
        return;
    // The scroll component is added at the first call and reused later. Its duration has to be set
    // before the scroll begins.
    auto* scroll = GetComponent<ScrollToMeOnCall>();
    if (!scroll)
        scroll = &GetGameObject().AddComponent<ScrollToMeOnCall>();
    scroll->SetScrollDuration(secondsToArrive);
    scroll->BeginScroll(false);
}

} // namespace ruvo::ui
