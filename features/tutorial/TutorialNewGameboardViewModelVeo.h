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

#include "core/games/LastRollDto.h"
#include "core/games/RollCategory.h"
#include "features/gameboard/GameBoardCellTutorialViewModel.h"
#include "features/presentation/RollPlayAnimationViewModel.h"
#include "features/presentation/SectionBonusSequencers.h"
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
#include <optional>
#include <string>
#include <vector>

namespace ruvo {
class Game;
class IRulesService;
struct GameRollData;
template<class T> class GenericHandler;
} // namespace ruvo

namespace ruvo::uikit {
class RectTransform;
}

namespace ruvo::ui {

struct IndeterminateOperation;
class TutorialNewGameboardViewModelVeo;

// The production bindings of the board's leaving and end-of-tutorial hooks (TutorialBoardLeaving.cpp).
namespace tutorialboard {
void CompleteTutorialBeforeScriptedEnd(TutorialNewGameboardViewModelVeo& board);
void ShowKeepPlayingDialog(TutorialNewGameboardViewModelVeo& board);
void LeaveTutorialEndOfFlow(TutorialNewGameboardViewModelVeo& board);
} // namespace tutorialboard

class DazuSkin;
class PlayerActionsViewModel;
class Sequenceable;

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
    enum class SubheaderStateType { Default = 0, BonusRollInventory = 1, OpponentTurn = 2 };

    // The states of the roll-and-play control; this board uses RollFull, RollPlay and PlayFull.
    struct RollStateType {
        static constexpr const char* RollFull = "RollFull";
        static constexpr const char* RollPlay = "RollPlay";
        static constexpr const char* BonusRoll = "BonusRoll";
        static constexpr const char* TripleReplay = "TripleReplay";
        static constexpr const char* BuyPlay = "BuyPlay";
        static constexpr const char* BuyWatch = "BuyWatch";
        static constexpr const char* PlayFull = "PlayFull";
    };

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

    // Puts the intro movie on screen; the movie raises shell::IntroMovieFinishedEvent when it ends, and the board
    // waits for that before the first turn only while this is bound: with nothing to play the movie, a new
    // player's first turn opens at once.
    static inline engine::Hook<void()> PlayIntroMovie {"TutorialNewGameboardViewModelVeo::PlayIntroMovie"};
    // The shell's highlighter (a cut-out around one rectangle) and its pointer manager; bound by their owner.
    static inline engine::Hook<void(uikit::RectTransform*)> Highlight {"TutorialNewGameboardViewModelVeo::Highlight"};
    static inline engine::Hook<void()> ClearHighlight {"TutorialNewGameboardViewModelVeo::ClearHighlight"};
    static inline engine::Hook<void(const std::string& id, uikit::RectTransform* target, engine::Vector3 offset)>
        CreatePointer {"TutorialNewGameboardViewModelVeo::CreatePointer"};
    static inline engine::Hook<void(const std::string& id, bool finishInstantly)> RemovePointer {
        "TutorialNewGameboardViewModelVeo::RemovePointer"};
    // The turn hand-over's two dialogs (the early end of the tutorial and the keep-playing offer); bound by the
    // board's leaving and end-of-tutorial dialogs.
    static inline engine::Hook<void(TutorialNewGameboardViewModelVeo&)> CompleteTutorialBeforeScriptedEnd {
        "TutorialNewGameboardViewModelVeo::CompleteTutorialBeforeScriptedEnd",
        &tutorialboard::CompleteTutorialBeforeScriptedEnd};
    static inline engine::Hook<void(TutorialNewGameboardViewModelVeo&)> ShowKeepPlayingDialog {
        "TutorialNewGameboardViewModelVeo::ShowKeepPlayingDialog", &tutorialboard::ShowKeepPlayingDialog};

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
    // The roll-and-play prompt, and its tablet-portrait form used where the landscape layout is forced.
    engine::Handle<RollPlayAnimationViewModel> _rollPlayAnimationViewModel;
    engine::Handle<RollPlayAnimationViewModel> _tabletPortraitRollPlayAnimationViewModel;
    // The upper-section progress animation run when a scored upper cell has counted up.
    engine::Handle<SectionBonusSequencer> _sectionBonusSequencer;
    // Seconds a roll animation is waited for, and seconds the roll-first notice stays.
    float _dieRollAnimationDuration = 0.2f;
    float _beforeRollMsgDuration = 2.0f;
    // The turns (1-based device turn numbers) at whose start the first tutorial offers to keep playing.
    std::vector<int> TutorialTurnsToShowKeepPlayingDialog {4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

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
        "TutorialNewGameboardViewModelVeo::LeaveTutorialEndOfFlow", &tutorialboard::LeaveTutorialEndOfFlow};

    // --- Leaving, skipping and the end-of-tutorial dialogs (TutorialBoardLeaving.cpp) ---
    // The keep-playing dialog is on screen; the first tutorial's script waits on its dismissal (called once).
    bool IsKeepPlayingDialogActive = false;
    std::function<void()> KeepPlayingDialogDismissCallback;
    bool ShowSkipDialog() const { return _showSkipDialog; }
    void SetShowSkipDialog(bool value);
    // Leaves now, or once the bot's turn is over (one waiting request at a time, bounded).
    void NavigateBack();
    bool IsBackNavigationQueued() const { return _queuedNavigateBack.IsRunning(); }
    void LeaveTutorial(bool leaveViaBackButton);
    void ShowExitTutorialDialog();
    void TrySkip();
    void Skip();
    void CancelSkip() { SetShowSkipDialog(false); }
    // The first tutorial reached its configured last turn: it ends early, with the finished dialog.
    void CompleteTutorialEarly();
    void OpenKeepPlayingDialog();
    void DismissKeepPlayingDialog();
    // Switches between the versions on the same board: an application-wide routine each.
    engine::Routine SwitchToCatBotFromFirstTutorial();
    engine::Routine SwitchToFirstTutorialFromCatBot(std::function<void()> onComplete);
    // The longest a back request waits for the bot's turn to end.
    static constexpr float QueuedNavigateBackTimeout = 30.0f;
    static constexpr float FinishedDialogDelay = 2.0f;

    // --- Sheets and totals the scripts set ---
    void SetPlayerGameboard(std::vector<std::int32_t> grid);
    void SetPlayerScore(int score);
    void SetPlayerTurnCount(int count);
    void SetOpponentGameboard(std::vector<std::int32_t> grid);
    void SetOpponentScore(int score);
    void SetOpponentTurnCount(int count);

    // --- Rolling and holding (TutorialBoardDice.cpp) ---
    // Every rolled face is drawn, in order, from the device player's queue that the script sets here.
    void SetPlayerRolledDie(std::vector<std::int32_t> dazuRolled);
    // The roll button: the step's roll check (or the board's roll rule) decides; the script advances either way.
    void Roll();
    // A tap on die 0 to 4.
    void ToggleDieHeld(int index);
    // A tap on the board before the first roll, while DetectGameboardClick is on: the roll-first notice.
    void PlayedDazuBeforeRoll();
    // Outside free play only holds are taken, and a locked die keeps its state.
    void HoldDie(int index, bool newHoldState);
    bool IsDieHeld(int index) const;
    // The dice tray's faces (empty until the die shows one) and hold marks, by die 1 to 5.
    std::string DieFace(int die) const;
    std::string Die1Face() const { return DieFace(1); }
    std::string Die2Face() const { return DieFace(2); }
    std::string Die3Face() const { return DieFace(3); }
    std::string Die4Face() const { return DieFace(4); }
    std::string Die5Face() const { return DieFace(5); }
    bool IsDie1Held() const { return IsDieHeld(0); }
    bool IsDie2Held() const { return IsDieHeld(1); }
    bool IsDie3Held() const { return IsDieHeld(2); }
    bool IsDie4Held() const { return IsDieHeld(3); }
    bool IsDie5Held() const { return IsDieHeld(4); }
    bool CheckAllDazuHeld();
    void RaiseHeldDazuChanged();
    void SetHeldDazuArray(const std::array<int, NumDazu>& held);
    void SetDieHoldLocks(const std::array<bool, NumDazu>& locks);
    // Rolls left of the turn: 3 means no roll yet (the counter at -1).
    void SetRollsRemaining(int rollsRemaining);
    void SetCurrentRollSequenceNumber(int number);
    int CurrentRollSequenceNumber() const { return _currentRollSequenceNumber; }
    int GetCurrentRollSequenceNumber() const { return _currentRollSequenceNumber; }
    // ignoreBase: canRollOverride alone decides; otherwise the board's own rule applies.
    void SetCanRoll(bool ignoreBase, bool canRollOverride);
    bool CanRoll() const;
    bool HasRolled() const { return _currentRollSequenceNumber >= 0; }
    // The device player's dice show faces (and are not hidden).
    bool DevicePlayerHasRolled() const;
    int NumberOfRollsRemaining() const;
    std::string RollsRemaining() const;
    const std::string& RollState() const { return _rollState; }
    void SetRollState(const std::string& state, bool useTransitions);
    void UpdateRollPlayAnimationState(bool useTransitions);
    void UpdatePlayerActionValues();
    void ProgressTutorial();
    // The roll cache's answer for the board's game (none for a scripted game).
    void LoadGameRollData(const std::shared_ptr<GameRollData>& record);
    bool IsFirstFiveOfKind() const;
    RollPlayAnimationViewModel* ActiveRollPlayAnimationViewModel() const;
    bool Is3dDazuEnabled() const;
    // The device player's dice look, once loaded (the equipped vanity dice, else the classic one).
    const std::shared_ptr<DazuSkin>& DieSkin() const { return _dieSkin; }
    bool HasLoadedPlayerDieSkin() const { return _hasLoadedPlayerDieSkin; }
    // The themed bonus-achieved message: the template's Sequenceable goes to the section bonus sequencer.
    void SetBonusAchievedMessageSequenceable(engine::GameObject& themedTemplate);
    bool HasQuintaraBonus() const { return _hasQuintaraBonus; }
    // How many values of the queue the earlier rolls took (held dice give theirs back when released).
    int NumDieUsed() const { return _numDieUsed; }
    std::vector<int> CurrentDazuValues() const;
    std::vector<int> HeldDazuValues() const;
    std::vector<bool> HeldDazuStates() const;
    std::vector<bool> DesiredDazuStates() const;
    // The faces the dice show (1 to 6), set without a roll (a restored or staged roll): the bonus flag follows
    // them as it does for restored rolls.
    void SetDazuValues(const std::array<int, NumDazu>& values);
    const std::array<DazuData, NumDazu>& Dazu() const { return _dazuData; }
    bool IsPlayerTurn() const;
    // Not waiting for the bot, a game in the player's turn, and not ended.
    bool IsGamePlayable() const;
    bool EnableDieToggleDesiredStateCheck = false;
    bool DisableProgressTutorialOnRoll() const { return _disableProgressTutorialOnRoll; }
    void SetDisableProgressTutorialOnRoll(bool value);
    bool DetectGameboardClick() const { return _detectPlayFirstTurn; }
    void SetDetectGameboardClick(bool value);
    bool ShowRollCount() const { return _showRollCount; }
    void SetShowRollCount(bool value);
    bool IsRollFirstNoticePending() const { return static_cast<bool>(_rollReset); }

    // --- Scoring and submitting (TutorialBoardScoring.cpp) ---
    // The judges of the current dice: each answers the value and records it with its category.
    int ScoreTop(int number);
    int ScoreThreeOfAKind();
    int ScoreFourOfAKind();
    int ScoreFiveOfAKind();
    int ScoreFullHouse();
    int ScoreSmallStraight();
    int ScoreLargeStraight();
    int ScoreChance();
    void ScoreTurn();
    // Answers whether a category was chosen (the turn was written).
    bool SubmitTurnWithFlag(bool submitToServer, std::optional<bool> autoPlayWin);
    void UpdatePreviousBonusScore(bool raisePropertiesChanged);
    void CheckLeftSectionBonus();
    void UpdateGameboardScoresAnimation(bool playerSubmitted);
    void EnableSubmitTurns() { SetSubmitTurnsDisabled(false); }
    void UpdatePlayerScore();
    void RefreshCells();
    GameBoardCellViewModel* GetScoreCell(RollCategory category) const;
    uikit::RectTransform* GetRectTransformOfScoreCell(RollCategory category) const;
    void ClearAllOppScores();
    bool IsCellPlayed(RollCategory category) const;
    std::optional<RollCategory> ChosenCategory() const { return _scoreType; }
    bool CanSubmit() const;
    bool HasScored() const { return _scoreType.has_value(); }
    void SetIsSubmittingTurn(bool value);
    int DevicePlayerSubmitScore() const { return _lastSubmittedScore; }
    int TotalPlayerScore() const { return PlayerScore(); }
    int TurnsRemaining() const;
    std::string TurnsRemainingText() const;
    int PlayerUpperSubtotal() const;
    int PlayerUpperTotal() const;
    int PlayerLowerTotal() const;
    int PlayerUpperBonus() const;
    bool DevicePlayerHasAttainedBonus() const;
    float UpperBonusProgress() const;
    std::string UpperBonusProgressText() const;
    bool ShouldShowCellScoreAnimation() const { return _isCellScoreAnimationDisplayed; }
    void SetShouldShowCellScoreAnimation(bool value);

    // --- The opponent's turn and the game end (TutorialBoardOpponent.cpp) ---
    void SetOpponentName(const std::string& name);
    void SetOpponentLastRoll(std::shared_ptr<LastRollDto> lastRoll);
    void SetOpponentGameboardScore(RollCategory scoreCategory, int score);
    void UpdateOpponentScore();
    bool WaitingForDMSTurn() const { return _waitingForDMSTurn; }
    void SetWaitingForDMSTurn(bool value);
    void DMSTurnFinished();
    bool ShowHeader() const { return _showHeader; }
    void SetShowHeader(bool value);
    bool ShowOpponentsRoll() const { return _showOpponentsRoll; }
    void SetShowOpponentsRoll(bool value);
    void StartDevicePlayerTurn();
    // At the start of each device turn: the configured early end, else the keep-playing offer of that turn.
    void HandleTurnStarted();
    void RaiseGameOverEvent();
    void CheckOpponentLeftSectionBonus();
    bool HasRaisedGameOver() const { return _hasRaisedGameOver; }
    bool GameboardIsPlayerTurn() const;
    bool ShowOpponentTurn() const { return !IsPlayerTurn(); }
    bool ShowOpponentAvatar() const { return false; }
    SubheaderStateType SubheaderState() const;
    bool IsGameOver() const;
    int TotalOpponentScore() const { return OpponentScore(); }
    std::string OpponentName() const;
    // The presence tags come with the profile screens; until then the name stands alone.
    std::string OpponentNameWithPresence() const { return OpponentName(); }
    // The dice of the opponent's last roll as the scripts set it.
    const std::vector<std::int32_t>& LastOpponentRoll() const { return _lastOpponentRoll; }
    int OpponentUpperSubtotal() const;
    int OpponentUpperBonus() const;
    int OpponentUpperTotal() const;
    int OpponentLowerTotal() const;
    bool OpponentHasAttainedBonus() const { return OpponentUpperBonus() > 0; }
    float OpponentUpperBonusProgress() const;
    std::string OpponentUpperBonusProgressText() const;
    std::string LastTurnPlayed() const;
    std::string LastOpponentTurnPlayed() const;
    int LastRollPoints() const;
    std::string DazuMasterIsPlaying() const;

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
    // A submission is being written, or its dice are still flying to the sheet.
    bool IsSubmittingTurn() const { return _isSubmittingTurn || _submitFlightUnderway; }
    void ClearAllScores();
    // Judges the current dice in the category (50 more when the roll earns the five-of-a-kind bonus), sets it as
    // that cell's pending score and announces the choice; the current step hears of the tap first.
    void PlayDazu(RollCategory category);
    // A tap on a cell this step does not allow: the step hears of it.
    void LockedCellClicked(RollCategory category);
    void CloseAllTooltips();
    // Writes the chosen category's score into the device player's sheet and flies the dice to its cell; without a
    // chosen category the player is told to pick one and nothing changes.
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
    bool HideFullButtons() const { return _hideFullButtons; }
    void SetHideFullButtons(bool value);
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
    void Update() override;

private:
    engine::Routine ShowRoutine();
    engine::Routine QueuedNavigateBack();
    engine::Routine ShowInitialTutorialFinishedDialog();
    void RegisterLeavingHandlers();
    void OnHardwareBack();
    void OnTutorialGameOver();
    engine::Routine WaitForPlayerRollAnim();
    engine::Routine BeforeRollReset();
    engine::Routine PostSubmitTurnEffects();
    engine::Routine DelayForSubmitTurnEffect(float delay, GameBoardCellViewModel* cell);
    engine::Routine RollOpponentDazuDefferred();
    engine::Routine RaiseGameOverEventLater();
    // When the board has been shown: both players' last dice again, and the end of a game that is over.
    void ReplayLastDiceAndEndFinishedGame();
    void ClearRollReset();
    bool RollLogic();
    void UpdateCachedRolls();
    PlayerActionsViewModel* PlayerActions() const;
    void LoadDazuSkin();
    void PassCanRoll();
    void PassCanSubmit();
    // The roll, scoring, submission and opponent handlers the board registers when it starts.
    void RegisterTurnHandlers();
    void SendToChildren(const char* message, const engine::Value& argument);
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
    bool _submitFlightUnderway = false;
    std::array<DazuData, NumDazu> _dazuData {};
    int _currentRollSequenceNumber = -1;
    int _numDieUsed = 0;
    bool _showPlayerDazu = true;
    bool _waitingForPlayerRollAnim = false;
    bool _loadedCachedRolls = false;
    bool _ignoreBaseCanRoll = false;
    bool _overrideCanRoll = false;
    bool _forceHideRoll = false;
    bool _rollButtonOverlay = false;
    bool _disableSubmitTurns = false;
    bool _disableProgressTutorialOnRoll = false;
    bool _detectPlayFirstTurn = false;
    bool _showRollCount = true;
    bool _hasQuintaraBonus = false;
    std::string _rollState = RollStateType::RollFull;
    std::shared_ptr<DazuSkin> _dieSkin;
    bool _hasLoadedPlayerDieSkin = false;
    std::shared_ptr<bool> _skinRequest;
    std::function<void()> _rollReset;
    engine::Coroutine _rollResetDelay;
    engine::Coroutine _rollAnimWait;

    std::optional<RollCategory> _scoreType;
    int _score = 0;
    int _lastSubmittedScore = 0;
    int _previousBonusScore = 0;
    bool _devicePlayerBonusAnimationPlayed = false;
    GameBoardCellTutorialViewModel* _scoredCell = nullptr;
    bool _isCellScoreAnimationDisplayed = false;
    std::shared_ptr<IRulesService> _rulesService;

    bool _opponentBonusAnimationPlayed = false;
    std::vector<std::int32_t> _lastOpponentRoll;
    bool _waitingForDMSTurn = false;
    bool _showHeader = false;
    bool _showOpponentsRoll = false;
    bool _hasRaisedGameOver = false;
    bool _replayingOpponentDazu = false;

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
    bool _hideFullButtons = false;
    bool _showSkipDialog = false;
    engine::Coroutine _queuedNavigateBack;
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
