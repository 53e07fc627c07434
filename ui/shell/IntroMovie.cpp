/*
 * Runs the intro as a small stage machine driven by button presses and animation reports. A press
 * advances the stage index, disables the continue button and raises triggers for the scene; the
 * animations answer with domain events, which show the next text and enable the button again. The
 * index goes from 0 to 3 while slides are shown, and the press that makes it 4 starts the
 * transition out. From enabling until the transition, disabling or destruction, the scene loader
 * is told to hold back feature-driven loads.
 */
#include "ui/shell/IntroMovie.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/ui/RectTransform.h"
#include "services/analytics/FtueV2Event.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/shell/SceneLoader.h"
#include "ui/shell/StartupSeams.h"

#include <algorithm>

namespace ruvo::shell {

namespace {

std::string Localized(const char* key)
{
    return LocalizationManager::GetString(key).value_or("");
}

} // namespace

// The scale falls in a straight line as the board gets wider for its height: a square board gives
// 119 - 52.75 = 66.25. Ratios below about 0.55 would pass 90 and are capped. A height of zero or
// less returns the cap and so avoids the division.
float IntroMovieViewModel::ScaleFor(float width, float height)
{
    if (height <= 0)
        return ScaleGameboardMax;
    return std::min(ScaleGameboardConstant - ScaleGameboardRatio * width / height, ScaleGameboardMax);
}

float IntroMovieViewModel::ScaleGameBoard() const
{
    const auto* rect = GetComponent<uikit::RectTransform>();
    if (!rect)
        return ScaleGameboardMax;
    const auto r = rect->GetRect();
    return ScaleFor(r.Width, r.Height);
}

void IntroMovieViewModel::Start()
{
    SetContinueInteractive(false);
    SetContinueActive(false);
    // The first text is set directly, since later texts are only set once a bubble has faded out.
    // The handlers below capture this and are therefore kept for OnDestroy to unregister.
    _speechBubbleMessage = Localized(_speechBubbleMessages[0]);
    RaisePropertyChanged("SpeechBubbleMessage", _speechBubbleMessage);
    _onStep = DomainEvents::RegisterDomainEventHandler<IntroMovieAnimationStepFinishedEvent>(
        [this](const IntroMovieAnimationStepFinishedEvent&) { OnAnimationStepFinished(); });
    _onFadedIn = DomainEvents::RegisterDomainEventHandler<IntroMovieContinueButtonFadedInEvent>(
        [this](const IntroMovieContinueButtonFadedInEvent&) { SetContinueInteractive(true); });
    _onBubbleOut = DomainEvents::RegisterDomainEventHandler<IntroMovieSpeechBubbleFadedOutEvent>(
        [this](const IntroMovieSpeechBubbleFadedOutEvent&) { OnSpeechBubbleFadedOut(); });
}

void IntroMovieViewModel::OnEnable()
{
    SetDelaySceneLoads(true);
    RaiseTrigger("IntroVideoButtonBounce");
}

void IntroMovieViewModel::OnDisable()
{
    if (StartupSeams::EndCriticalSection)
        StartupSeams::EndCriticalSection();
    SetDelaySceneLoads(false);
}

void IntroMovieViewModel::OnDestroy()
{
    SetDelaySceneLoads(false);
    // The handles are still null if the object is destroyed before Start ran.
    if (_onStep)
        DomainEvents::UnregisterDomainEventHandler<IntroMovieAnimationStepFinishedEvent>(*_onStep);
    if (_onFadedIn)
        DomainEvents::UnregisterDomainEventHandler<IntroMovieContinueButtonFadedInEvent>(*_onFadedIn);
    if (_onBubbleOut)
        DomainEvents::UnregisterDomainEventHandler<IntroMovieSpeechBubbleFadedOutEvent>(*_onBubbleOut);
}

void IntroMovieViewModel::SetDelaySceneLoads(bool delay)
{
    if (auto* loader = CommonServiceFactory::GetServiceIfExists<SceneLoader>())
        loader->DelayHandleFeaturesChangedSceneLoad = delay;
}

void IntroMovieViewModel::TransitionOut(bool reverseEdge)
{
    SetDelaySceneLoads(false);
    ShellViewModel::TransitionOut(reverseEdge);
    // If the base transition has already deactivated the view, this raises the finished event at
    // once. If the view is still active, the call does nothing and the event is left to
    // navigation's own call on completion.
    OnSegueComplete();
}

void IntroMovieViewModel::OnSegueComplete()
{
    if (!IsActiveAndEnabled())
        DomainEvents::Raise(IntroMovieFinishedEvent {});
}

void IntroMovieViewModel::SetContinueInteractive(bool value)
{
    _continueInteractive = value;
    RaisePropertyChanged("IntroContinueButtonInteractive", value);
}

void IntroMovieViewModel::SetContinueActive(bool value)
{
    _continueActive = value;
    RaisePropertyChanged("IntroContinueButtonActive", value);
}

void IntroMovieViewModel::SetRollButton(bool active, bool interactive)
{
    _rollInteractive = interactive;
    RaisePropertyChanged("IntroRollButtonInteractive", interactive);
    _rollActive = active;
    RaisePropertyChanged("IntroRollButtonActive", active);
}

void IntroMovieViewModel::IntroRollButtonPressed()
{
    MoveIntroStage();
    SetRollButton(false, false);
}

void IntroMovieViewModel::MoveIntroStage()
{
    // The roll button makes this 1, and the continue button then makes it 2, 3 and 4. At 4 the
    // intro ends, and the index keeps that value.
    ++_activeStageIndex;
    SetContinueInteractive(false);
    if (_activeStageIndex > 3) {
        DomainEvents::Raise(FtueV2Event {"core_onboarding", "lets_go", std::nullopt, true});
        TransitionOut(false);
        return;
    }
    // The trigger is a toggle, so the flag makes sure it is raised here only for a bubble that is
    // showing. It starts as true because the first slide's bubble is there from the beginning.
    if (_speechBubbleActive) {
        RaiseTrigger("ToggleSpeechBubble");
        _speechBubbleActive = false;
    }
    // Stage 1 is left out here and in OnAnimationStepFinished, so from stage 2 on each press
    // toggles the button once and the finished step toggles it back.
    if (_activeStageIndex >= 2) {
        RaiseTrigger("ToggleIntroButton");
        RaiseTrigger("IntroVideoButtonBounce");
    }
    RaiseTrigger("ContinueIntro");
}

void IntroMovieViewModel::OnAnimationStepFinished()
{
    SetContinueActive(true);
    _continueButtonText = Localized(_activeStageIndex > 2 ? "LetsGo" : "Next");
    // The range check must come first, because index 4 would lie outside the four messages. An
    // empty key, recognised by its first character, means that the stage has no bubble.
    const bool hasSpeech
        = _activeStageIndex <= 3 && *_speechBubbleMessages[static_cast<std::size_t>(_activeStageIndex)];
    if (hasSpeech) {
        RaiseTrigger("ToggleSpeechBubble");
        _speechBubbleActive = true;
    }
    RaisePropertyChanged("ContinueButtonText", _continueButtonText);
    if (_activeStageIndex >= 2) {
        RaiseTrigger("IntroVideoButtonBounce");
        RaiseTrigger("ToggleIntroButton");
    }
}

void IntroMovieViewModel::OnSpeechBubbleFadedOut()
{
    // The text changes only now, when the old bubble is out of sight. A stage without speech keeps
    // the previous text.
    if (_activeStageIndex <= 3 && *_speechBubbleMessages[static_cast<std::size_t>(_activeStageIndex)])
        _speechBubbleMessage = Localized(_speechBubbleMessages[static_cast<std::size_t>(_activeStageIndex)]);
    RaisePropertyChanged("SpeechBubbleMessage", _speechBubbleMessage);
}

} // namespace ruvo::shell
