#pragma once

// The controller of the Stars board's three reels. It is handed the open board's StarsScoreSheet as data (the screen's
// slot binding does it before the board transitions in) and follows the board's domain events while the board is
// shown: after a played turn it lights the combos the scored cell made, waits for their celebration (the combo
// overlay), spins the reels and stops them left to right on the centre cells of the new layout; a full window is
// celebrated and respun; a nudge moves one reel by a cell; a board out of turns opens the end-game prompt.
//
// Every wait is bounded: the combo status returns to None after ComboStatusTimeoutSeconds without its animation end,
// so a missing animation never keeps the reels from spinning, and the stop routines and the wait for a spin end on
// ResetUI (the board leaving). Board actions go through the action sequencer's gameboard main queue under fixed names
// ("WaitForStarsPostStampAnimation", "StarsGameDataUpdate", "StarsStartSpinning", "WaitStarsRespin", "StarsRespin").
// Registered in the service locator under its own type once its scene has loaded. Main thread only.

#include "features/gameboard/GameboardEventRegistrations.h"
#include "features/gameboard/ScoreSheetViewModel.h"
#include "game/boards/StarsBoard.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ruvo {
class GameData;
class GameDataUpdateEvent;
class GameEventData;
class GamePlayerDtoClient;
class StarsColumnInfo;
class StarsGameData;
class StarsScoreSheet;
struct GameboardRefreshEvent;
struct PlayedTurnEvent;
} // namespace ruvo

namespace ruvo::ui {

class StarsCategoryCellViewModel;
class StarsColumnViewModel;
struct AnimationEndedEvent;

// Where the celebration of the combos made at once stands.
class StarsComboAnimationStatus {
public:
    enum class State { None = 0, PendingOverlay = 1, ShowingOverlay = 2 };

    State CurrentStatus() const { return _currentStatus; }
    void AdvanceToNextStep();
    void Reset() { _currentStatus = State::None; }
    bool IsAnimationInProgress() const { return _currentStatus != State::None; }

private:
    State _currentStatus = State::None;
};

class StarsScoreSheetViewModel final : public ScoreSheetViewModel {
public:
    static constexpr float DefaultSpinningSpeed = -1200;
    static constexpr double ColumnStopInterval = 0.5;
    static constexpr double PostStampWaitSeconds = 2;
    static constexpr double RespinWaitSeconds = 3;
    static constexpr double OutOfTurnsPromptDelaySeconds = 2;
    // A celebration whose animation end never comes is given up after this long.
    static constexpr double ComboStatusTimeoutSeconds = 6;

    static void Register(engine::TypeRegistry& registry);
    ~StarsScoreSheetViewModel() override;

    // Scene settings.
    float _spinningSpeed = DefaultSpinningSpeed;
    std::optional<engine::AnimationCurve> _slowDownCurve;
    std::optional<engine::AnimationCurve> _comboSlowDownCurve;

    bool IsLoading = true;

    // --- Derived values ---
    ruvo::StarsScoreSheet* CurrentScoreSheet() const;
    std::shared_ptr<ruvo::GamePlayerDtoClient> GamePlayerDtoClient() const;
    int StarsTurnsRemaining() const;
    int StarsCompletedCombos() const;
    bool IsSpinning() const;
    bool IsColumnSpinning(int index) const;
    bool IsNudging() const { return _isNudging; }
    std::shared_ptr<StarsColumnInfo> LeftColumn() const;
    std::shared_ptr<StarsColumnInfo> MiddleColumn() const;
    std::shared_ptr<StarsColumnInfo> RightColumn() const;
    std::optional<std::vector<std::shared_ptr<StarsCellInfo>>> GetVisibleCellsDataByColumn(int columnIndex) const;
    bool IsStarsCategoryObjectiveGame() const;
    const StarsComboAnimationStatus& ComboAnimationStatus() const { return _comboAnimationStatus; }
    const std::vector<StarsColumnViewModel*>& Columns() const { return _columnViewModels; }

    // --- Commands ---
    void TapStarsLogoArea();
    void SkipSpin();
    void PrintCells(const std::vector<std::shared_ptr<StarsCellInfo>>& cells) const;

    // --- Operations of the columns and the prompt ---
    void NudgeColumn(int columnIndex, std::function<void(const ruvo::StarsGameLayout*)> callback);
    void OnColumnSpinFinished(StarsColumnViewModel* columnViewModel);
    void ResetUI();
    engine::Routine StartSpinningAllCellWithDelay(double delay);
    engine::Routine ShowOutOfTurnsPrompt(std::shared_ptr<ruvo::StarsGameData> gameData,
        std::shared_ptr<ruvo::GameEventData> gameEventData, double delay);

    // The texts of the out-of-turns prompt.
    static std::string EndGamePromptTitle();
    std::string BuyTurnsButtonText(const ruvo::StarsGameData& gameData) const;
    std::string EndGamePromptFooterDescription(const ruvo::StarsGameData& gameData) const;
    // Fetches the event's game again after a missing reply: the generic alert while the event runs, the end of the
    // game once it has ended.
    std::function<void()> GetGameRetry(const std::shared_ptr<ruvo::GameEventData>& gameEventData) const;
    static void RaiseGameRetryAlert();

    // ViewModel
    void OnLoaded();
    void OnParentWillTransitionIn() override;
    void OnParentWillTransitionOut() override;
    void HandleParentSegueComplete() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RegisterHandlers();
    void UnregisterHandlers();
    void Init();
    void AssignVisibleStarsCategoryViewModels();
    void DoUpdateGameData(const std::shared_ptr<ruvo::GameData>& gameData);
    void StartSpinningAllCells(float speed);
    void StopSpinningAll(const ruvo::StarsGameLayout* layout, std::optional<engine::AnimationCurve> customCurve);
    engine::Routine StopSpinColumnAt(
        int columnIndex, int cellIndex, std::optional<engine::AnimationCurve> curve, double time);
    engine::Routine WaitForSpinThenStopSpinning();
    engine::Routine UpdateScoreSheetWithDelay(double delay);
    engine::Routine TriggerStarsComboAchievedEventOnStarsCellAnimationComplete(
        int countCount, std::vector<std::int32_t> comboConfigs);
    engine::Routine ResiseStarsComboEndEventAfterOneFrame();
    void UpdateColumnUI(int columnIndex);
    void SetUpStarsCombos();
    void AddStarsCombos(const std::vector<StarsCombo>& combos);
    void UpdateStarsCellsWithCombos(const std::optional<std::vector<StarsCombo>>& starsCombos, bool resetNonComboCells);
    bool HasPlayableCells() const;
    void AdvanceComboStatus();
    void RunRespin();
    void OnNudgeComplete();
    void UpdateGameDataAfterSubmission(const std::shared_ptr<GameDataUpdateEvent>& evt);
    bool IsThisGame(const std::string& gameId) const;

    void OnGameDataUpdate(const GameDataUpdateEvent& evt);
    void OnGameboardRefreshed(const GameboardRefreshEvent& evt);
    void OnPlayedTurn(const PlayedTurnEvent& evt);
    void OnAnimationEnded(const AnimationEndedEvent& evt);

    std::vector<StarsColumnViewModel*> _columnViewModels;
    std::vector<std::pair<engine::Handle<StarsColumnViewModel>, engine::CallbackList<StarsColumnViewModel*>::Token>>
        _columnTokens;
    std::vector<StarsCategoryCellViewModel*> _visibleCategoryCellViewModels;
    bool _isRegistered = false;
    GameboardEventRegistrations _handlers;
    StarsComboAnimationStatus _comboAnimationStatus;
    double _comboStatusSeconds = 0;
    bool _skipSpin = false;
    int _currIndex = 0;
    int _lastUsedTurnRemaining = 0;
    std::array<engine::Coroutine, 3> _stopRoutines;
    engine::Coroutine _waitForSpinRoutine;
    bool _isNudging = false;
    std::shared_ptr<GameDataUpdateEvent> _cachedGameData;
};

} // namespace ruvo::ui
