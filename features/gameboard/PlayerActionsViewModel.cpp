/*
 * Turns layout requests and taps into animator triggers and callbacks for the play button, and
 * supplies the values its bindings show. The layout is not stored here: it is read back from the
 * animator, and a request is compared with it before a trigger goes out. The five taps share one
 * gate, which wants a subscriber and an animator at rest. The bindings cannot see the animator, so
 * coroutines announce CanRoll again a frame after a layout trigger or an ended animation. Prices
 * and the play text are worked out from the current gameboard at each read and are empty without
 * one.
 */
#include "features/gameboard/PlayerActionsViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "game/gameboard/Gameboard.h"
#include "game/gameboard/IGameboardService.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/widgets/AnimationEvents.h"

#include <string>

namespace ruvo::ui {

namespace {

// The free price's text; the text tables give it, the key's plain word stands in without one.
std::string FreeText()
{
    return LocalizationManager::GetString("FreeCaps").value_or("FREE");
}

} // namespace

void PlayerActionsViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = PlayerActionsViewModel;
    // The setters pass these same names to RaisePropertyChanged, so a name must change in both
    // places or its announcement no longer matches a registered property. The four entries without
    // a setter are computed from the gameboard when read.
    registry.Define<VM, ViewModel>("PlayerActionsViewModel")
        .Creatable()
        .Property("ShowRollFull", &VM::ShowRollFull, &VM::SetShowRollFull)
        .Property("ShowBonusRoll", &VM::ShowBonusRoll, &VM::SetShowBonusRoll)
        .Property("ShowTripleReplay", &VM::ShowTripleReplay, &VM::SetShowTripleReplay)
        .Property("ShowBuyWatch", &VM::ShowBuyWatch, &VM::SetShowBuyWatch)
        .Property("ShowBuyFull", &VM::ShowBuyFull, &VM::SetShowBuyFull)
        .Property("IsPlayerTurn", &VM::IsPlayerTurn, &VM::SetIsPlayerTurn)
        .Property("WatchVideoLabel", &VM::WatchVideoLabel, &VM::SetWatchVideoLabel)
        .Property("RollsRemaining", &VM::RollsRemaining, &VM::SetRollsRemaining)
        .Property("CanSubmitTurn", &VM::CanSubmitTurn, &VM::SetCanSubmitTurn)
        .Property("CanRoll", &VM::CanRoll, &VM::SetCanRoll)
        .Property("CanClickTripleReplay", &VM::CanClickTripleReplay, &VM::SetCanClickTripleReplay)
        .Property("BonusRollButtonIconEnabled", &VM::BonusRollButtonIconEnabled, &VM::SetBonusRollButtonIconEnabled)
        .Property(
            "TripleReplayButtonIconEnabled", &VM::TripleReplayButtonIconEnabled, &VM::SetTripleReplayButtonIconEnabled)
        .Property("ShowReplayButtonShineShort", &VM::ShowReplayButtonShineShort, &VM::SetShowReplayButtonShineShort)
        .Property("ShowReplayButtonShineLarge", &VM::ShowReplayButtonShineLarge, &VM::SetShowReplayButtonShineLarge)
        .Property("OverrideTransition", &VM::OverrideTransition, &VM::SetOverrideTransition)
        .Property("BonusRollCost", &VM::BonusRollCost)
        .Property("TripleReplayCost", &VM::TripleReplayCost)
        .Property("HasFreeTripleReplay", &VM::HasFreeTripleReplay)
        .Property("PlayButtonText", &VM::PlayButtonText)
        .Method("SubmitTurn", &VM::SubmitTurn)
        .Method("Roll", &VM::Roll)
        .Method("TriplePlay", &VM::TriplePlay)
        .Method("BuyMoreRolls", &VM::BuyMoreRolls)
        .Method("WatchVideo", &VM::WatchVideo)
        .Method("RaiseAnimationEnded", &VM::RaiseAnimationEnded);
}

void PlayerActionsViewModel::Start()
{
    ViewModel::Start();
    // The listener captures this, so it must not outlive the object; OnDestroy clears it.
    _animationEndedEventHandler.Listen<AnimationEndedEvent>(
        [this](const AnimationEndedEvent& ended) { OnAnimationEnded(ended); });
}

void PlayerActionsViewModel::OnDestroy()
{
    _animationEndedEventHandler.Clear();
    ViewModel::OnDestroy();
}

// Asks the service anew at each call, so a board opened later is picked up. Null means either no
// service or no current board, and callers need only the one check. The type is written
// ruvo::Gameboard because the method's own name hides the class inside this scope.
std::shared_ptr<ruvo::Gameboard> PlayerActionsViewModel::Gameboard() const
{
    auto* service = CommonServiceFactory::GetServiceIfExists<IGameboardService>();
    return service ? service->CurrentGameboard() : nullptr;
}

// --- Taps ---

bool PlayerActionsViewModel::ForwardsTaps(const engine::CallbackList<>& action) const
{
    // The subscriber check comes first, so a tap nobody listens to never steps the animator.
    return !action.Empty() && !IsInTransition();
}

void PlayerActionsViewModel::SubmitTurn()
{
    if (!ForwardsTaps(SubmitTurnAction))
        return;
    // Raised after the gate, so a refused tap stays silent, and before the callbacks, so the
    // trigger is already set when subscribers run.
    RaiseTrigger(TriggerPressPlaySound);
    SubmitTurnAction.Invoke();
}

void PlayerActionsViewModel::Roll()
{
    if (ForwardsTaps(RollAction))
        RollAction.Invoke();
}

void PlayerActionsViewModel::TriplePlay()
{
    if (ForwardsTaps(TriplePlayAction))
        TriplePlayAction.Invoke();
}

void PlayerActionsViewModel::BuyMoreRolls()
{
    if (ForwardsTaps(BuyMoreRollsAction))
        BuyMoreRollsAction.Invoke();
}

void PlayerActionsViewModel::WatchVideo()
{
    if (ForwardsTaps(WatchVideoAction))
        WatchVideoAction.Invoke();
}

// --- Animator ---

engine::Animator* PlayerActionsViewModel::PlayButtonAnimator() const
{
    // An empty handle causes a new look-up, so an animator that appears later is still found,
    // while a missing one is logged at each call and not just once.
    if (!_animatorLookedUp || !_playButtonAnimator) {
        _playButtonAnimator = GetGameObject().GetComponent<engine::Animator>();
        _animatorLookedUp = true;
        if (!_playButtonAnimator)
            engine::Console::LogError(MissingAnimator);
    }
    return _playButtonAnimator.Get();
}

bool PlayerActionsViewModel::IsUsable(const engine::Animator* animator) const
{
    return animator && animator->IsActiveAndEnabled();
}

bool PlayerActionsViewModel::IsInTransition() const
{
    // The override answers before the animator is touched, so it also skips the zero step below.
    if (_overrideTransition)
        return false;
    auto* animator = PlayButtonAnimator();
    // A missing, disabled or inactive animator counts as being at rest, so it does not hold back
    // taps or CanRoll.
    if (!IsUsable(animator))
        return false;
    // A zero step applies triggers set since the last frame, so a transition just asked for already counts.
    animator->Update(0);
    return animator->IsInTransition(0);
}

// The order of the tests matters: leaving is tested before resting. While SlideInIdle blends into
// SlideOut, the current state is still SlideInIdle, and the second test answers RollButton;
// without it the later test for SlideInIdle could answer RollAndPlayButton for a button on its way
// out.
ButtonState PlayerActionsViewModel::CurrentButtonState() const
{
    auto* animator = PlayButtonAnimator();
    if (!animator)
        return ButtonState::RollButton;
    // The zero step comes before the state is read, so a trigger raised earlier in this frame
    // already shows in the answer.
    animator->Update(0);
    const auto current = animator->GetCurrentAnimatorStateInfo(0);
    const auto next = animator->GetNextAnimatorStateInfo(0);
    if (current.IsName(StateSlideOut))
        return ButtonState::RollButton;
    if (animator->IsInTransition(0) && next.IsName(StateSlideOut))
        return ButtonState::RollButton;
    // With this bool set, the idle state already counts as sliding out, before any transition has
    // begun.
    if (current.IsName(StateSlideInIdle) && animator->GetBool(BoolSlidePlayButtonOut))
        return ButtonState::RollButton;
    if (current.IsName(StateContract))
        return ButtonState::RollButton;
    if (current.IsName(StateSlideIn) || current.IsName(StateSlideInIdle))
        return ButtonState::RollAndPlayButton;
    if (current.IsName(StateExpand))
        return ButtonState::PlayButton;
    // A state that matches none of the names is treated as the roll button alone.
    return ButtonState::RollButton;
}

// Compares the request with the animator's present layout and raises only the triggers that lead
// on from there. From RollButton, PlayButton takes two: slide in now, expand a frame later. From
// RollAndPlayButton one trigger is enough either way. From PlayButton any other request contracts,
// and Contract reads as RollButton, so reaching RollAndPlayButton takes another request.
void PlayerActionsViewModel::OnPlayButtonStateChanged(ButtonState requested)
{
    // The animator is looked up first, so a missing one is logged even when the button is
    // inactive. An inactive button ignores the request; it is not kept for later.
    if (!PlayButtonAnimator() || !IsActiveAndEnabled())
        return;
    const auto current = CurrentButtonState();
    if (current == requested)
        return;
    switch (current) {
    case ButtonState::RollButton:
        SlidePlayButtonIn();
        if (requested == ButtonState::PlayButton)
            StartCoroutine(ExpandPlayButtonDelayed());
        break;
    case ButtonState::RollAndPlayButton:
        if (requested == ButtonState::PlayButton)
            ExpandPlayButton();
        else
            SlidePlayButtonOut();
        break;
    case ButtonState::PlayButton:
        ContractPlayButton();
        break;
    }
}

// Keeps the two triggers in separate frames, with the slide in asked for first. The expand goes
// through RaiseLayoutTrigger as well, so CanRoll is announced after both.
engine::Routine PlayerActionsViewModel::ExpandPlayButtonDelayed()
{
    co_await engine::WaitForNextFrame {};
    ExpandPlayButton();
}

// The four layout methods go through here, which ties each trigger to a later CanRoll
// announcement. A layout trigger raised directly would leave the roll binding with its old value.
void PlayerActionsViewModel::RaiseLayoutTrigger(const char* trigger)
{
    RaiseTrigger(trigger);
    StartCoroutine(WaitThenRaise());
}

void PlayerActionsViewModel::SlidePlayButtonIn()
{
    RaiseLayoutTrigger(TriggerSlideIn);
}

void PlayerActionsViewModel::SlidePlayButtonOut()
{
    RaiseLayoutTrigger(TriggerSlideOut);
}

void PlayerActionsViewModel::ExpandPlayButton()
{
    RaiseLayoutTrigger(TriggerExpand);
}

void PlayerActionsViewModel::ContractPlayButton()
{
    RaiseLayoutTrigger(TriggerContract);
}

// CanRoll depends on the animator's transition, which the bindings cannot watch: it is announced again once the
// frame that started or ended an animation is over.
engine::Routine PlayerActionsViewModel::WaitThenRaise()
{
    co_await engine::WaitForNextFrame {};
    // CanRoll is evaluated after the wait, not when the coroutine was started: with rolling
    // allowed but a slide under way it announces false, and the wait that follows the animation's
    // end announces true.
    RaisePropertyChanged("CanRoll", engine::Value(CanRoll()));
}

void PlayerActionsViewModel::RaiseAnimationEnded(const std::string& animationName)
{
    // The event goes out to every listener, this object's own handler among them, and carries this
    // object as its source so that listeners can tell whose animation ended.
    DomainEvents::Raise(AnimationEndedEvent(engine::Handle<engine::GameObject>(&GetGameObject()), animationName, ""));
}

void PlayerActionsViewModel::OnAnimationEnded(const AnimationEndedEvent& ended)
{
    // Other objects raise the same event, so only this button's own animations count, and an
    // inactive button starts no coroutine.
    if (ended.SourceObject.Get() == &GetGameObject() && GetGameObject().ActiveInHierarchy())
        StartCoroutine(WaitThenRaise());
}

// --- Bounce ---

void PlayerActionsViewModel::ResetButtonStates()
{
    // The flags are written without an announcement; the bindings follow once RefreshAllValues is
    // called.
    _showRollFull = false;
    _showBonusRoll = false;
    _showTripleReplay = false;
    _showBuyWatch = false;
    _showBuyFull = false;
    RaiseTrigger(TriggerNormal);
    // Stopping the wait cancels a bounce still to come, and dropping the handle is what lets
    // ResetBounceAnimation start a new one.
    if (_coroutine) {
        StopCoroutine(*_coroutine);
        _coroutine.reset();
    }
}

void PlayerActionsViewModel::ResetBounceAnimation()
{
    // The handle stays held after the wait has run, so the bounce comes once per offer of the first roll.
    if (!_coroutine && IsActiveAndEnabled())
        _coroutine = StartCoroutine(BounceAfterDelay());
}

engine::Routine PlayerActionsViewModel::BounceAfterDelay()
{
    co_await engine::WaitForSeconds {kDelayBounceBySeconds};
    // The button may have been disabled during the wait, so it is checked again before the
    // trigger.
    if (IsActiveAndEnabled())
        RaiseTrigger(TriggerBounce);
}

// --- Properties ---

void PlayerActionsViewModel::SetCanSubmitTurn(bool can)
{
    _canSubmitTurn = can;
    RaisePropertyChanged("CanSubmitTurn", engine::Value(can));
}

void PlayerActionsViewModel::SetCanRoll(bool can)
{
    _canRoll = can;
    // Announces the gated value and not the argument: SetCanRoll(true) during a slide stores true
    // but announces false.
    RaisePropertyChanged("CanRoll", engine::Value(CanRoll()));
}

void PlayerActionsViewModel::SetCanClickTripleReplay(bool can)
{
    _canClickTripleReplay = can;
    RaisePropertyChanged("CanClickTripleReplay", engine::Value(can));
}

void PlayerActionsViewModel::SetBonusRollButtonIconEnabled(bool enabled)
{
    _bonusRollButtonIconEnabled = enabled;
    RaisePropertyChanged("BonusRollButtonIconEnabled", engine::Value(enabled));
}

void PlayerActionsViewModel::SetTripleReplayButtonIconEnabled(bool enabled)
{
    _tripleReplayButtonIconEnabled = enabled;
    RaisePropertyChanged("TripleReplayButtonIconEnabled", engine::Value(enabled));
}

void PlayerActionsViewModel::SetShowReplayButtonShineShort(bool show)
{
    _showReplayButtonShineShort = show;
    RaisePropertyChanged("ShowReplayButtonShineShort", engine::Value(show));
}

void PlayerActionsViewModel::SetShowReplayButtonShineLarge(bool show)
{
    _showReplayButtonShineLarge = show;
    RaisePropertyChanged("ShowReplayButtonShineLarge", engine::Value(show));
}

// The short shine follows the argument and the large one is switched off in both cases, so the two
// never stay on together after this call.
void PlayerActionsViewModel::SetShowReplayButtonShine(bool show)
{
    SetShowReplayButtonShineShort(show);
    SetShowReplayButtonShineLarge(false);
}

// The price getters are read by the price bindings, and the icon beside each price follows what was read; the icon
// flag is announced from here, so the getters are logically const but not physically.
std::string PlayerActionsViewModel::BonusRollCost() const
{
    const auto board = Gameboard();
    if (!board)
        return {};
    auto& self = const_cast<PlayerActionsViewModel&>(*this);
    const int cost = board->GetReRollCostAmount();
    // A cost of 0 reads as free and hides the icon; a cost of 1 reads "1" and shows it. Without a
    // board the method has already returned, and the icon flag keeps its last value.
    self.SetBonusRollButtonIconEnabled(cost >= 1);
    return cost < 1 ? FreeText() : std::to_string(cost);
}

std::string PlayerActionsViewModel::TripleReplayCost() const
{
    const auto board = Gameboard();
    if (!board)
        return {};
    auto& self = const_cast<PlayerActionsViewModel&>(*this);
    // Here the board's own flag decides what is free, not an amount below 1 as for the bonus roll.
    if (HasFreeTripleReplay()) {
        self.SetTripleReplayButtonIconEnabled(false);
        return FreeText();
    }
    self.SetTripleReplayButtonIconEnabled(true);
    return std::to_string(board->GetTripleReplayCostAmount());
}

bool PlayerActionsViewModel::HasFreeTripleReplay() const
{
    const auto board = Gameboard();
    return board && board->IsTripleReplayFree();
}

std::string PlayerActionsViewModel::PlayButtonText() const
{
    const auto board = Gameboard();
    // The game data is needed to tell the mode, so a board without it gives no text rather than a
    // guessed one.
    if (!board || !board->GameData())
        return {};
    if (board->GameData()->IsStars()) {
        return LocalizationManager::GetString("PlayToSpin", "Play<size=12> to </size>spin",
            "Play to spin String to be used in Stars game mode play button.")
            .value_or("");
    }
    return LocalizationManager::GetString("Play", std::nullopt, "Play String to be used anywhere with play text.")
        .value_or("Play");
}

} // namespace ruvo::ui
