#pragma once

// TutorialNewGameboardViewModelVeo: the stand-alone gameboard screen of the scripted first game, in both versions
// (the first tutorial, a solo game, and the first game against the bot). Nothing of either game reaches the server:
// the game is built on the device. It owns the static flow of the process (Flow), sets up a version, resumes the
// first tutorial at the stored turn and the bot game from its saved state, restarts the script at a turn, and
// offers the scripts the guidance overlays they steer the player with: die prompts and arrows, button prompts and
// bounces, shades, highlights and category pointers, cell locks, the talking character with its speech bubble,
// timed steps and input blocking. The overlays are view state announced by property and trigger names that the
// board's scene binds (TutorialBoardScene). It registers itself in the service locator once its scene has loaded
// and unregisters when destroyed. Main thread only.

#include "core/games/RollCategory.h"
#include "features/gameboard/GameBoardCellTutorialViewModel.h"
#include "features/tutorial/TutorialEvents.h"
#include "features/tutorial/TutorialFlow.h"
#include "game/gameboard/GameboardServiceCollaborators.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Seams.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ruvo {
class Game;
template<class T> class GenericHandler;
} // namespace ruvo

namespace ruvo::uikit {
class RectTransform;
}

namespace ruvo::ui {

struct IndeterminateOperation;

class TutorialNewGameboardViewModelVeo final : public ViewModel, public IGameboardScreen {
public:
    static constexpr int MaxTurns = 13;
    static constexpr int NumDazu = 5;
    static constexpr int LastUnskippableTurn = 2;
    static constexpr float QuintaraFadeTimeDelay = 0.6f;
    static constexpr int PlayerUserIdWithoutLogin = -2;
    static constexpr int OpponentUserId = -1;
    static constexpr int MaxRolls = 3;

    enum class FooterButtons { ROLL = 0, PLAY = 1, NEXT = 2 };

    struct DazuData {
        int CurrentValue = 0;
        int HeldValue = 0; // 0: not held
        bool HoldLockState = false;
    };

    // Where the speech bubble stands during one scripted step.
    struct DialogAnchorData {
        int turnIndex = 0;
        int stepIndex = 0;
        engine::Handle<uikit::RectTransform> transform;
    };

    // The shell's highlighter (a cut-out around one rectangle) and its pointer manager; bound by their owner.
    static inline engine::Hook<void(uikit::RectTransform*)> Highlight {"TutorialNewGameboardViewModelVeo::Highlight"};
    static inline engine::Hook<void()> ClearHighlight {"TutorialNewGameboardViewModelVeo::ClearHighlight"};
    static inline engine::Hook<void(const std::string& id, uikit::RectTransform* target, engine::Vector3 offset)>
        CreatePointer {"TutorialNewGameboardViewModelVeo::CreatePointer"};
    static inline engine::Hook<void(const std::string& id, bool finishInstantly)> RemovePointer {
        "TutorialNewGameboardViewModelVeo::RemovePointer"};

    static void Register(engine::TypeRegistry& registry);
    // The static flow of the process; dropped when the board has been left, and in tests.
    static TutorialFlow* Flow() { return _flow.get(); }
    static void ResetStaticState();

    ~TutorialNewGameboardViewModelVeo() override;

    // --- Scene settings ---
    engine::Vector3 DogOffscreenPosition {-1000, 0, 0};
    engine::Handle<uikit::RectTransform> _upperShade, _lowerShade, _totalShadeArea;
    engine::Handle<uikit::RectTransform> _upperCategoryRect, _lowerCategoryRect, _upperBonusRect;
    std::vector<DialogAnchorData> _dialogAnchorData;
    engine::Vector3 _scoreCellPointerPosOffset {0, 0, 0};
    // The 13 score-cell rectangles by category (the grid's spawners).
    std::vector<engine::Handle<uikit::RectTransform>> _cellRects;
    // The score sheet whose cell spawners make the 13 cells when the scene has loaded. A scene keeps it inactive
    // until then, so that the cells' bindings find the cells' view models when they start.
    engine::Handle<engine::GameObject> _grid;

    // --- Version ---
    ui::TutorialVersion TutorialVersion = ui::TutorialVersion::FirstTutorialVeo;
    bool IsPracticeMode = false;
    bool ExitToCatBotGame = false;
    bool FreePlay = false;
    bool UpperBonusTipDisabled = false;
    bool IsCatBotGame() const { return _isCatBotGame; }
    void SetIsCatBotGame(bool value);
    bool IsSoloGameMode() const { return !_isCatBotGame; }
    bool HasOpponent() const { return _hasOpponent; }
    void SetHasOpponent(bool value);
    bool IsIntroStagesEnded() const { return _isIntroStagesEnded; }

    // --- IGameboardScreen ---
    bool IsTransitioning() const override { return ViewModel::IsTransitioning(); }
    bool TransitionSegueComplete() const override { return _transitionSegueComplete; }
    void Show(
        bool didShowPregameAnim, bool ignoreOngoingTransition, bool skipSnapshot, bool didShowSplashScreen) override;
    // Pushes the board once the settings are loaded (a routine on the framework host).
    void Show(bool ignoreOngoingTransition);

    // --- Game ---
    const std::shared_ptr<ruvo::Game>& GetGame() const { return _game; }
    void SetGame(std::shared_ptr<ruvo::Game> game);
    bool HasGame() const { return _game != nullptr; }
    int CurrentTurnIndex() const { return _flow ? _flow->CurrentTurnIndex() : 0; }
    std::string PlayerName() const;
    int PlayerScore() const;
    int OpponentScore() const;
    bool EnableIntroMovie() const { return _enableIntroMovie; }
    void SetEnableIntroMovie(bool value);

    // --- Set-up and resume ---
    void OnLoaded();
    void CreateBasicGameData();
    void SetupFirstTutorialGame();
    void SetupCatBotGame();
    void CommonSetup();
    std::unique_ptr<TutorialFlow> CreateTutorialFlow();
    void ResetProperties();
    void ClearTutorialData();
    void OnEnteredFirstTutorial();
    void RestartTutorialAtTurn(int turnIndex);
    void InitOrResumeCatBotGame();
    void SaveCatBotGame(bool keepActive);
    std::vector<std::string> BuildTutorialStepNamesCollection() const;

    // The resume popup's three choices (the popup itself is the side view models').
    void ResumeFromStoredTurn();
    void RestartFromTheBeginning();
    static inline engine::Hook<void(
        std::function<void()> resume, std::function<void()> restart, std::function<void()> exit)>
        ShowResumePopup {"TutorialNewGameboardViewModelVeo::ShowResumePopup"};
    static inline engine::Hook<void(TutorialNewGameboardViewModelVeo&)> LeaveTutorialEndOfFlow {
        "TutorialNewGameboardViewModelVeo::LeaveTutorialEndOfFlow"};

    // --- The player's grid, held dice and roll rule (the parts the set-up and the scripts' helpers use) ---
    void SetPlayerGameboard(std::vector<std::int32_t> grid);
    void SetPlayerScore(int score);
    void SetPlayerTurnCount(int count);
    void SetOpponentGameboard(std::vector<std::int32_t> grid);
    void SetOpponentScore(int score);
    void SetOpponentTurnCount(int count);
    void SetRollsRemaining(int rolls);
    int RollsRemaining() const { return _rollsRemaining; }
    void SetCurrentRollSequenceNumber(int number) { _currentRollSequenceNumber = number; }
    int CurrentRollSequenceNumber() const { return _currentRollSequenceNumber; }
    void SetHeldDazuArray(const std::array<int, NumDazu>& held);
    // The faces the dice show (1 to 6), which the board judges a tapped category by.
    void SetDazuValues(const std::array<int, NumDazu>& values);
    const std::array<DazuData, NumDazu>& Dazu() const { return _dazuData; }
    void SetDieHoldLocks(const std::array<bool, NumDazu>& locks);
    // forceOff: rolling is refused whatever the board's own rule; ownRule: the board's rule applies again.
    void SetCanRoll(bool forceOff, bool ownRule);
    bool CanRoll() const { return !_overrideCanRoll; }

    // --- Die prompts and arrows ---
    bool ShowDiePrompts() const { return _showDiePrompts; }
    void SetShowDiePrompts(bool value);
    bool ShowDiePromptOf(int dazuIndex) const;
    bool ShowDie1Prompt() const { return ShowDiePromptOf(0); }
    bool ShowDie2Prompt() const { return ShowDiePromptOf(1); }
    bool ShowDie3Prompt() const { return ShowDiePromptOf(2); }
    bool ShowDie4Prompt() const { return ShowDiePromptOf(3); }
    bool ShowDie5Prompt() const { return ShowDiePromptOf(4); }
    void ShowDazuPrompts(const std::vector<int>& dazuIndexes);
    void ShowDiePrompt(int dazuIndex, bool show, bool checkToHide = true);
    void OnRequiredDieHeld(int dazuIndex) { ShowDiePrompt(dazuIndex, false, true); }
    void HideAllDazuPrompts();
    bool ShowDieArrows() const { return _showDieArrows; }
    void SetShowDieArrows(bool value);
    bool ShowDieArrowOf(int arrowIndex) const;
    bool ShowDie1Arrow() const { return ShowDieArrowOf(1); }
    bool ShowDie2Arrow() const { return ShowDieArrowOf(2); }
    bool ShowDie3Arrow() const { return ShowDieArrowOf(3); }
    bool ShowDie4Arrow() const { return ShowDieArrowOf(4); }
    bool ShowDie5Arrow() const { return ShowDieArrowOf(5); }
    void ShowDazuArrows(const std::vector<int>& dazuIndexes);
    void ShowDazuArrow(int arrowIndex, bool show);
    void HideAllDieArrows();
    bool ShowRollArrows() const { return _showRollArrows; }
    void SetShowRollArrows(bool value);
    bool ShowScoreArrows() const { return _showScoreArrows; }
    void SetShowScoreArrows(bool value);
    void ClearAllArrows();
    void SetGameboardDieAnimated(bool animated, const std::vector<int>& slots);

    // --- Button prompts ---
    bool ShowFullWidthButtonPrompt() const { return _showFullWidthButtonPrompt; }
    void SetShowFullWidthButtonPrompt(bool value);
    bool ShowOtherButtonPrompt() const { return _showOtherButtonPrompt; }
    void SetShowOtherButtonPrompt(bool value);
    bool ShowPlayButtonPrompt() const { return _showPlayButtonPrompt; }
    void SetShowPlayButtonPrompt(bool value);
    bool ShowSubmitButtonPrompt() const { return _showSubmitButtonPrompt; }
    void SetShowSubmitButtonPrompt(bool value);
    void ShowRollPrompt(bool fullWidth);
    void HideRollPrompt(bool fullWidth);
    void ShowSubmitPrompt(bool fullWidth);
    void HideSubmitPrompt(bool fullWidth);
    void ClearAllPrompts();

    // --- Category pointers, shades and highlights ---
    void ShowRollCategoryPrompt(RollCategory category);
    void HideRollCategoryPrompt(RollCategory category);
    void HideRollCategoryPrompts();
    void ShadeEntireBoard();
    void ShadeUpperCategories();
    void ShadeLowerCategories();
    void ClearShades();
    void SetUpperShadeRollCategory(RollCategory category);
    void SetLowerShadeRollCategory(RollCategory category);
    void HighlightRollCategory(RollCategory category);
    void HighlightUpperCategories();
    void HighlightLowerCategories();
    void HighlightUpperBonus();
    void TestShade();
    bool ShowTotalShade() const { return _showTotalShade; }
    bool ShowUpperShade() const { return _showUpperShade; }
    bool ShowLowerShade() const { return _showLowerShade; }

    // --- The sheet's cells: one per category, Ones to Chance, made through the grid's spawners ---
    void CreateCells();
    const std::vector<engine::Handle<GameBoardCellTutorialViewModel>>& Cells() const { return _cells; }
    GameBoardCellTutorialViewModel* CellOf(RollCategory category) const;
    // A roll of this turn has been made.
    bool DevicePlayerHasRolled() const { return _rollsRemaining < MaxRolls; }
    // From a submission until its dice have landed.
    bool IsSubmittingTurn() const { return _isSubmittingTurn; }
    void ClearAllScores();
    // Judges the current dice in the category (50 more for five of a kind), sets it as that cell's pending score
    // and announces the choice; the current step hears of the tap.
    void PlayDazu(RollCategory category);
    // A tap on a cell this step does not allow: the step's idle check starts again.
    void LockedCellClicked(RollCategory category);
    void CloseAllTooltips();
    // Enters the pending score into the device player's sheet and flies the dice to its cell (refused while
    // submissions are disabled or nothing is pending).
    void SubmitTurn();
    bool HasOpponentScoredCategory(RollCategory category) const;

    // --- Cell locks and attention ---
    void SetLockAllCells(bool isLocked);
    void SetLockCell(RollCategory category, bool isLocked);
    void LockAllCellsExcept(const std::vector<RollCategory>& unlockedCategories);
    bool IsCellLocked(RollCategory category) const;
    void SetGameboardCellsAnimated(bool animated, const std::vector<RollCategory>& categories);
    void ScrollToScore(RollCategory category);
    RollCategory FocusCategory() const { return _focusCategory; }

    // --- Footer ---
    void StartBounce(FooterButtons button);
    void StopBounce(FooterButtons button);
    bool ShowNext() const { return _showNext; }
    void SetShowNext(bool value);
    bool DisableNext() const { return _disableNext; }
    void SetDisableNext(bool value);
    bool NextButtonOverlay() const { return _nextButtonOverlay; }
    bool RollButtonOverlay() const { return _rollButtonOverlay; }
    void DelayNextEnable(float delayTime);
    bool ShowRoll() const { return _showRoll; }
    void SetShowRoll(bool value);
    bool ShowPlay() const { return _showPlay; }
    void SetShowPlay(bool value);
    bool ShowDazuRoll() const { return _showDazuRoll; }
    void SetShowDazuRoll(bool value);
    bool ShowLetsGo() const { return _showLetsGo; }
    void SetShowLetsGo(bool value);
    bool ForceHideRoll() const { return _forceHideRoll; }
    void SetForceHideRoll(bool value);
    bool ScoreboardScrolls() const { return _scoreboardScrolls; }
    void SetScoreboardScrolls(bool value);
    bool ShowSkipButton() const;
    bool SubmitTurnsDisabled() const { return _disableSubmitTurns; }
    void SetSubmitTurnsDisabled(bool value);

    // --- Speech bubble and the talking character ---
    const std::string& CurrentTutorialMessage() const { return _currentTutorialMessage; }
    void SetCurrentTutorialMessage(std::string message);
    bool ShowTutorialMessage() const { return _showTutorialMessage; }
    void SetShowTutorialMessage(bool value);
    bool ShowTutorialMessageGameboard() const { return _showTutorialMessageGameboard; }
    void SetShowTutorialMessageGameboard(bool value);
    bool MirrorTutorialMessage() const { return _mirrorTutorialMessage; }
    void SetMirrorTutorialMessage(bool value);
    engine::Vector2 TutorialMessageMirrorScale() const;
    uikit::RectTransform* TutorialMessageAnchor() const;
    int IdleVariant() const { return _idleVariant; }
    void SetIdleVariant(int value);
    bool ShowDog() const { return _showDog; }
    engine::Vector2 DogPosition() const;
    void AnimatePopupIn(int idleVariant, std::function<void()> onAnimationComplete, bool speechBubbleOnly);
    void AnimatePopupOut(std::function<void()> onAnimationComplete, bool speechBubbleOnly);
    bool ShowTutorialFooterMessage() const { return _showTutorialFooterMessage; }
    void SetShowTutorialFooterMessage(bool value);
    const std::string& TutorialFooterMessage() const { return _tutorialFooterMessage; }
    void SetTutorialFooterMessage(std::string message);

    // --- Tips ---
    bool IsScoreTipDisplayed() const { return _isScoreTipDisplayed; }
    void SetIsScoreTipDisplayed(bool value);
    bool IsCorrectCellFilled() const { return _isCorrectCellFilled; }
    void SetIsCorrectCellFilled(bool value);
    void HandleSubmitToolToggled(bool display);

    // --- Timed steps, input blocking and inactivity ---
    void DelayAction(float timeToDelay, std::function<void()> delayedCallback);
    void AdvanceDelayedAction();
    void ClearDelayedAction();
    bool HasDelayedAction() const { return static_cast<bool>(_delayedCallback); }
    void BlockUserInput();
    void UnblockUserInput();
    bool IsInputBlocked() const;
    void RestartInactivityCheck();
    void MarkQuintaraAnimationSkipped() { _quintaraAnimationSkipped = true; }

    // Segue hooks.
    void OnWillTransitionIn() override;
    void OnWillTransitionOut() override;
    void HandleSegueBegin() override;
    void HandleSegueComplete() override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine ShowRoutine();
    engine::Routine Delayed(float timeToDelay, std::function<void()> action);
    engine::Routine EnableNextAfter(float delayTime);
    void StartPendingDelay();
    void RaiseBool(const char* name, bool value);
    void RegisterHandlers();
    void UnregisterHandlers();
    bool IsActiveAndEnabledHere() const;
    uikit::RectTransform* CellRect(RollCategory category) const;
    void ApplyCellLocks();
    bool& DiePromptFlag(int dazuIndex);
    bool& DieArrowFlag(int arrowIndex);

    static std::unique_ptr<TutorialFlow> _flow;

    std::shared_ptr<ruvo::Game> _game;
    bool _isCatBotGame = false;
    bool _hasOpponent = false;
    bool _isIntroStagesEnded = false;
    bool _transitionSegueComplete = false;
    bool _isTransitioningOut = false;
    bool _enableIntroMovie = false;
    bool _registeredInLocator = false;

    std::vector<engine::Handle<GameBoardCellTutorialViewModel>> _cells;
    bool _isSubmittingTurn = false;
    std::array<DazuData, NumDazu> _dazuData {};
    int _currentRollSequenceNumber = -1;
    int _rollsRemaining = 3;
    bool _overrideCanRoll = false;
    bool _forceHideRoll = false;
    bool _rollButtonOverlay = false;
    bool _disableSubmitTurns = false;

    std::vector<int> _shownDiePrompts;
    std::vector<int> _shownArrow;
    std::vector<RollCategory> _animtedCells;
    std::array<bool, NumDazu> _diePrompts {};
    std::array<bool, NumDazu> _dieArrows {};
    bool _showDiePrompts = false;
    bool _showDieArrows = false;
    bool _showRollArrows = false;
    bool _showScoreArrows = false;
    bool _showFullWidthButtonPrompt = false;
    bool _showOtherButtonPrompt = false;
    bool _showPlayButtonPrompt = false;
    bool _showSubmitButtonPrompt = false;
    bool _isUpperShadeSet = false;
    bool _isLowerShadeSet = false;
    bool _showTotalShade = false;
    bool _showUpperShade = false;
    bool _showLowerShade = false;
    std::array<bool, 13> _cellLocks {};
    RollCategory _focusCategory = RollCategory::Ones;
    bool _rollBouncing = false;
    bool _showNext = false;
    bool _disableNext = false;
    bool _nextButtonOverlay = false;
    bool _showRoll = false;
    bool _showPlay = false;
    bool _showDazuRoll = false;
    bool _showLetsGo = false;
    bool _scoreboardScrolls = true;
    std::string _currentTutorialMessage;
    bool _showTutorialMessage = false;
    bool _showTutorialMessageGameboard = false;
    bool _mirrorTutorialMessage = false;
    int _idleVariant = 0;
    bool _dogEntered = false;
    bool _showDog = false;
    bool _showTutorialFooterMessage = false;
    std::string _tutorialFooterMessage;
    bool _isScoreTipDisplayed = false;
    bool _isCorrectCellFilled = false;
    bool _quintaraAnimationSkipped = false;

    // The pending timed step: its routine while it runs, or only its action and time while the board is inactive.
    engine::Coroutine _delayedAction;
    std::function<void()> _delayedCallback;
    float _pendingDelay = -1; // below 0: none waits for the board to be active
    float _delayRemaining = 0;
    std::shared_ptr<int> _delayGeneration = std::make_shared<int>(0);
    engine::Coroutine _nextEnable;
    std::shared_ptr<IndeterminateOperation> _blockInputOp;

    std::vector<std::function<void()>> _unregister;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ruvo::ui
