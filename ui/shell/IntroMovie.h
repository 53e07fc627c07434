#pragma once

// IntroMovieViewModel: the short animated introduction a new player sees before the scripted first game. A roll
// button starts it; three slides with a speech bubble follow, each advanced by the continue button; the last
// button ("LetsGo") ends it. The scene's animations draw it and report back through the three small view models
// below (their events); the continue button stays disabled from each press until its fade-in reports. While the
// intro is on screen feature changes do not reload scenes. Once it has transitioned out it raises
// IntroMovieFinishedEvent, upon which the tutorial board starts the first turn. Main thread.

#include "services/core/DomainEvents.h"
#include "ui/shell/ShellViewModel.h"

#include <array>
#include <memory>
#include <string>

namespace ruvo::shell {

struct IntroMovieAnimationStepFinishedEvent { };
struct IntroMovieContinueButtonFadedInEvent { };
struct IntroMovieSpeechBubbleFadedOutEvent { };
struct IntroMovieFinishedEvent { };

class IntroMovieViewModel final : public ShellViewModel {
public:
    static constexpr int IntroStagesCount = 4;
    static constexpr float ScaleGameboardConstant = 119.0F;
    static constexpr float ScaleGameboardRatio = 52.75F;
    static constexpr float ScaleGameboardMax = 90.0F;
    static constexpr std::array<const char*, 4> _speechBubbleMessages {
        "TutorialIntroFirstSlideVeo", "TutorialIntroSecondSlideVeo", "TutorialIntroThirdSlideVeo", ""};
    static constexpr bool HandlesDebugCommandsWhileInactive = true;

    static float ScaleFor(float width, float height);

    int ActiveStageIndex() const { return _activeStageIndex; }
    bool IntroContinueButtonInteractive() const { return _continueInteractive; }
    bool IntroContinueButtonActive() const { return _continueActive; }
    bool IntroRollButtonActive() const { return _rollActive; }
    bool IntroRollButtonInteractive() const { return _rollInteractive; }
    const std::string& SpeechBubbleMessage() const { return _speechBubbleMessage; }
    const std::string& ContinueButtonText() const { return _continueButtonText; }
    float ScaleGameBoard() const;

    // Commands.
    void IntroRollButtonPressed();
    void MoveIntroStage();

    void TransitionOut(bool reverseEdge = false) override;
    // Called by navigation when a segue of this view completes.
    void OnSegueComplete();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetContinueInteractive(bool value);
    void SetContinueActive(bool value);
    void SetRollButton(bool active, bool interactive);
    void SetDelaySceneLoads(bool delay);
    void OnAnimationStepFinished();
    void OnSpeechBubbleFadedOut();

    int _activeStageIndex = 0;
    bool _speechBubbleActive = true;
    bool _continueInteractive = false, _continueActive = false;
    bool _rollActive = true, _rollInteractive = true;
    std::string _speechBubbleMessage;
    std::string _continueButtonText;
    std::shared_ptr<GenericHandler<IntroMovieAnimationStepFinishedEvent>> _onStep;
    std::shared_ptr<GenericHandler<IntroMovieContinueButtonFadedInEvent>> _onFadedIn;
    std::shared_ptr<GenericHandler<IntroMovieSpeechBubbleFadedOutEvent>> _onBubbleOut;
};

class IntroMovieAnimationViewModel final : public ShellViewModel {
public:
    void OnAnimationStepFinished() { DomainEvents::Raise(IntroMovieAnimationStepFinishedEvent {}); }
};

class IntroMovieContinueButtonViewModel final : public ShellViewModel {
public:
    void OnContinueButtonFadedIn()
    {
        DomainEvents::Raise(IntroMovieContinueButtonFadedInEvent {});
        RaiseTrigger("ContinueButtonBounce");
    }
};

class IntroMovieSpeechBubbleViewModel final : public ShellViewModel {
public:
    void OnSpeechBubbleFadedOut() { DomainEvents::Raise(IntroMovieSpeechBubbleFadedOutEvent {}); }
};

} // namespace ruvo::shell
