#pragma once

// The play button at the foot of every gameboard: a roll button that slides in beside a play (submit) button, expands
// into the play button alone and contracts back, and carries the bonus roll, triple replay, buy and watch-video
// variants. It holds no game logic: the game actions decide which variant shows and subscribe to the five taps; the
// button forwards a tap only while its animator is not in a transition (the slide, expand and contract animations),
// and re-announces CanRoll a frame after each layout change and after each of its animations ends. The layout lives
// in the animator on the button's own object (states "SlideIn", "SlideInIdle", "SlideOut", "Expand", "Contract");
// the button raises the triggers its animator bindings pass on. Five seconds after the first roll of a turn is
// offered the roll button bounces, once per offer. Main thread.

#include "platform/engine/Animator.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "services/core/DomainEventListeners.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <memory>
#include <string>

namespace ruvo {
class Gameboard;
} // namespace ruvo

namespace ruvo::ui {

struct AnimationEndedEvent;

enum class ButtonState { RollButton = 0, RollAndPlayButton = 1, PlayButton = 2 };

class PlayerActionsViewModel : public ViewModel {
public:
    static constexpr double kDelayBounceBySeconds = 5.0;
    static constexpr const char* MissingAnimator = "Animator missing for the new Play Button in the Gameboard.";

    // Animator vocabulary.
    static constexpr const char* TriggerSlideIn = "PlayButtonSlideIn";
    static constexpr const char* TriggerSlideOut = "PlayButtonSlideOut";
    static constexpr const char* TriggerExpand = "PlayButtonExpand";
    static constexpr const char* TriggerContract = "PlayButtonContract";
    static constexpr const char* TriggerNormal = "Normal";
    static constexpr const char* TriggerBounce = "Bounce";
    static constexpr const char* TriggerPressPlaySound = "PressPlaySound";
    static constexpr const char* StateSlideIn = "SlideIn";
    static constexpr const char* StateSlideInIdle = "SlideInIdle";
    static constexpr const char* StateSlideOut = "SlideOut";
    static constexpr const char* StateExpand = "Expand";
    static constexpr const char* StateContract = "Contract";
    static constexpr const char* BoolSlidePlayButtonOut = "SlidePlayButtonOut";

    static void Register(engine::TypeRegistry& registry);

    // What the five taps invoke; the game actions subscribe when they wake.
    engine::CallbackList<> SubmitTurnAction;
    engine::CallbackList<> RollAction;
    engine::CallbackList<> TriplePlayAction;
    engine::CallbackList<> BuyMoreRollsAction;
    engine::CallbackList<> WatchVideoAction;

    // --- Taps ---
    void SubmitTurn();
    void Roll();
    void TriplePlay();
    void BuyMoreRolls();
    void WatchVideo();

    // --- Layout ---
    void OnPlayButtonStateChanged(ButtonState requested);
    void ResetButtonStates();
    void ResetBounceAnimation();
    void RefreshAllValues() { RaiseAllPropertiesChanged(); }
    void SlidePlayButtonIn();
    void SlidePlayButtonOut();
    void ExpandPlayButton();
    void ContractPlayButton();
    ButtonState CurrentButtonState() const;
    bool IsInTransition() const;
    engine::Animator* PlayButtonAnimator() const;
    // Called by the button's clips when a layout animation has settled: reports it as its own object's animation.
    void RaiseAnimationEnded(const std::string& animationName);

    // --- Bound properties; the stored ones are announced by their owner's RefreshAllValues ---
    bool ShowRollFull() const { return _showRollFull; }
    void SetShowRollFull(bool show) { _showRollFull = show; }
    bool ShowBonusRoll() const { return _showBonusRoll; }
    void SetShowBonusRoll(bool show) { _showBonusRoll = show; }
    bool ShowTripleReplay() const { return _showTripleReplay; }
    void SetShowTripleReplay(bool show) { _showTripleReplay = show; }
    bool ShowBuyWatch() const { return _showBuyWatch; }
    void SetShowBuyWatch(bool show) { _showBuyWatch = show; }
    bool ShowBuyFull() const { return _showBuyFull; }
    void SetShowBuyFull(bool show) { _showBuyFull = show; }
    bool IsPlayerTurn() const { return _isPlayerTurn; }
    void SetIsPlayerTurn(bool turn) { _isPlayerTurn = turn; }
    std::string WatchVideoLabel() const { return _watchVideoLabel; }
    void SetWatchVideoLabel(std::string label) { _watchVideoLabel = std::move(label); }
    int RollsRemaining() const { return _rollsRemaining; }
    void SetRollsRemaining(int rolls) { _rollsRemaining = rolls; }
    bool OverrideTransition() const { return _overrideTransition; }
    void SetOverrideTransition(bool override) { _overrideTransition = override; }

    bool CanSubmitTurn() const { return _canSubmitTurn; }
    void SetCanSubmitTurn(bool can);
    bool CanRoll() const { return _canRoll && !IsInTransition(); }
    void SetCanRoll(bool can);
    bool CanClickTripleReplay() const { return _canClickTripleReplay; }
    void SetCanClickTripleReplay(bool can);
    bool BonusRollButtonIconEnabled() const { return _bonusRollButtonIconEnabled; }
    void SetBonusRollButtonIconEnabled(bool enabled);
    bool TripleReplayButtonIconEnabled() const { return _tripleReplayButtonIconEnabled; }
    void SetTripleReplayButtonIconEnabled(bool enabled);
    bool ShowReplayButtonShineShort() const { return _showReplayButtonShineShort; }
    void SetShowReplayButtonShineShort(bool show);
    bool ShowReplayButtonShineLarge() const { return _showReplayButtonShineLarge; }
    void SetShowReplayButtonShineLarge(bool show);
    void SetShowReplayButtonShine(bool show);

    // Reading a price also sets whether its commodity icon shows (a free price has none).
    std::string BonusRollCost() const;
    std::string TripleReplayCost() const;
    bool HasFreeTripleReplay() const;
    std::string PlayButtonText() const;
    std::shared_ptr<ruvo::Gameboard> Gameboard() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool ForwardsTaps(const engine::CallbackList<>& action) const;
    bool IsUsable(const engine::Animator* animator) const;
    void RaiseLayoutTrigger(const char* trigger);
    engine::Routine ExpandPlayButtonDelayed();
    engine::Routine WaitThenRaise();
    engine::Routine BounceAfterDelay();
    void OnAnimationEnded(const AnimationEndedEvent& ended);

    bool _canSubmitTurn = false;
    bool _canRoll = false;
    bool _canClickTripleReplay = false;
    bool _overrideTransition = false;
    bool _bonusRollButtonIconEnabled = false;
    bool _tripleReplayButtonIconEnabled = false;
    bool _showReplayButtonShineShort = false;
    bool _showReplayButtonShineLarge = false;
    bool _showRollFull = false;
    bool _showBonusRoll = false;
    bool _showTripleReplay = false;
    bool _showBuyWatch = false;
    bool _showBuyFull = false;
    bool _isPlayerTurn = false;
    std::string _watchVideoLabel;
    int _rollsRemaining = 0;
    std::optional<engine::Coroutine> _coroutine;
    mutable engine::Handle<engine::Animator> _playButtonAnimator;
    mutable bool _animatorLookedUp = false;
    DomainEventListeners _animationEndedEventHandler;
};

} // namespace ruvo::ui
