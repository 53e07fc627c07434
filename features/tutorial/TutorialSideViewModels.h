#pragma once

// The small view models beside the tutorial board in its scenes. TutorialOpponentDazuRollsViewModel: the popup that
// shows the opponent's last five dice when the board switches its header on, hidden again by the board's message
// "TransitionOutDazuRollPopup"; its hide launches the dice into the opponent's cell and its end reports the replay
// over. TutorialResumePopUpViewModel: the resume, restart and exit choice for an interrupted first tutorial, in a
// lazy scene of its own ("TutorialResumePopUp"); the back key resumes. TutorialThemingViewModel: fixed cell
// backgrounds of the score sheet. TutorialUpperBonusTipViewModel: the upper-bonus tip with the classic rules.
// TutorialSpeechBubbleVeoViewModel: the talking character's template for the speech bubble. None keeps game state:
// they read the board above them and talk through domain events and the service locator. Main thread.

#include "features/gameboard/GameboardThemingViewModel.h"
#include "features/gameboard/UpperBonusTipViewModel.h"
#include "features/presentation/DazuRollsViewModel.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ruvo {
class IRulesService;
}

namespace ruvo::ui {

class TutorialNewGameboardViewModelVeo;

class TutorialOpponentDazuRollsViewModel final : public DazuRollsViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    // The five dice of the second player's last roll; none without board, game, player or roll.
    std::shared_ptr<ruvo::RollData> RollData() const override;
    void OnRoll() override;
    void ShowOpponentRollAnimation() { OnRoll(); }
    void TransitionOutDazuRollPopup();
    // The face of die 1 to 5 as text ("" without a roll), for the popup's labels.
    std::string DieFace(int die) const;
    std::string Die1Face() const { return DieFace(1); }
    std::string Die2Face() const { return DieFace(2); }
    std::string Die3Face() const { return DieFace(3); }
    std::string Die4Face() const { return DieFace(4); }
    std::string Die5Face() const { return DieFace(5); }
    // The board's banner of the opponent's last move.
    std::string LastOpponentTurnPlayed() const;

    void OnWillTransitionOut() override;
    void HandleSegueComplete() override;

protected:
    void Start() override;
    void OnDestroy() override;
    bool IsTutorialTray() const override { return true; }

private:
    void Unregister();
    TutorialNewGameboardViewModelVeo* _gameboard = nullptr;
    std::vector<std::function<void()>> _unregister;
};

class TutorialResumePopUpViewModel final : public ViewModel {
public:
    static constexpr const char* SceneName = "TutorialResumePopUp";
    static void Register(engine::TypeRegistry& registry);

    // Pushes the registered popup with the three choices; before its scene is loaded it loads it, then shows.
    static void Show(std::function<void()> onResume, std::function<void()> onRestart, std::function<void()> onExit);

    std::function<void()> OnResumeCallback;
    std::function<void()> OnRestartCallback;
    std::function<void()> OnExitCallback;

    // The three buttons: each closes the popup first, then runs its choice.
    void OnResume();
    void OnRestart();
    void OnExit();
    // Its scene has loaded: it registers and waits, inactive, to be shown.
    void OnLoaded();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Close(const std::function<void()>& then);
    void Present(std::function<void()> onResume, std::function<void()> onRestart, std::function<void()> onExit);
    std::function<void()> _backRegistration;
    bool _registered = false;
};

class TutorialThemingViewModel final : public ViewModel, public IGameboardTheming {
public:
    static void Register(engine::TypeRegistry& registry);
    bool ShowScoreCellBackground() const override { return true; }
    bool ShowPlayerScoreCellBackground() const override { return false; }
    bool ShowOpponentScoreCellBackground() const override { return true; }
    bool ShowBonusCellBackground() const override { return true; }
    bool ShowPlayerBonusCellBackground() const override { return true; }
    bool ShowOpponentBonusCellBackground() const override { return true; }

protected:
    void OnEnable() override;
};

class TutorialUpperBonusTipViewModel final : public UpperBonusTipViewModel {
public:
    static void Register(engine::TypeRegistry& registry);
    int UpperScoreNeededForBonus() const override;
    int UpperScoreBonus() const override;
    void OnLoaded() override;

private:
    std::shared_ptr<IRulesService> _rulesService;
};

class TutorialSpeechBubbleVeoViewModel final : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);
    // Scene setting: the character shown with the speech bubble.
    engine::Handle<engine::GameObject> _dogTemplate;
    engine::GameObject* DogTemplate() const { return _dogTemplate.Get(); }
};

} // namespace ruvo::ui
