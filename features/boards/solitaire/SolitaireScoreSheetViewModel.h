#pragma once

// The Solitaire board's frame around its cards. It hands the board's rows to the scene (a new game resets the rows
// first), owns the draw pile (its price text, draw mode, the draw sequence in which the drawn card flies onto the card
// it replaces), plays a cleared stack's logo and clearing animations in order and, on the last stack, the end-of-board
// celebration beside them, answers taps on the logo and beside the cards, and opens the out-of-moves prompt. It keeps
// no game state: every property reads the current gameboard. Board waits queued on the action sequencer's main queue
// all carry a time-out, so the end-of-game overlay never hangs on a missing animation. Main thread.

#include "features/gameboard/CommonGameboardViewModel.h"
#include "features/gameboard/GameboardEventRegistrations.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Texture.h"
#include "ui/widgets/Sequenceable.h"
#include "ui/widgets/TweenControllers.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {
class DynamicGameboard;
class GameEventData;
class SolitaireCellInfo;
class SolitaireGameData;
} // namespace ruvo

namespace ruvo::ui {

class SolitaireEndCelebratoryViewModel;

class SolitaireScoreSheetViewModel : public CommonGameboardViewModel {
public:
    static constexpr const char* AnimTriggerShuffle = "DrawCardShuffle";
    static constexpr const char* AnimTriggerIdle = "DrawCardIdle";
    static constexpr const char* SolitaireAnimationSequence = "SolitaireAnimationSequence";
    static constexpr const char* WaitForSolitaireAnimation = "WaitForSolitaireAnimation";
    static constexpr const char* NoScorePromptReady = "SolitaireNoScoreAnimationCompletePromptReady";
    static constexpr const char* NoScoreAnimationComplete = "SolitaireNoScoreAnimationComplete";
    static constexpr const char* ShowEndOfGameOverlay = "ShowEndOfGameOverlay";
    static constexpr double BlockInputTimeout = 5.0;
    static constexpr double NoScoreAnimationTimeout = 3.0;
    static constexpr float NoScorePromptDelay = 0.5f;

    static void Register(engine::TypeRegistry& registry);
    ~SolitaireScoreSheetViewModel() override;

    // Scene settings.
    engine::Handle<SequenceableSerialSequence> _drawSequence;
    engine::Handle<Sequenceable> _drawCardSequenceable;
    engine::Handle<Sequenceable> _cardLockInSequenceable;
    engine::Handle<Sequenceable> _solitaireAnimationSequenceable;
    engine::Handle<TweenTransform> _cardLockInTween;
    engine::Handle<uikit::RectTransform> _solitaireLogoArea;

    bool IsLoading = true;

    // --- Bound properties ---
    engine::Value SolitaireRows() const;
    engine::Value SolitaireRowsComparer() const;
    bool IsDrawingSolitaire() const { return _isDrawingSolitaire; }
    bool IsLockinCardVisible() const { return _isLockInCardVisible; }
    engine::Value DrawCard() const;
    std::shared_ptr<SolitaireCellInfo> DrawCardInfo() const;
    std::string SolitaireDrawCostText() const;
    int FreeDrawCount() const;
    bool IsDrawAvailable() const;
    int DrawCostQuantity() const;
    std::string DrawCostCommodityKey() const;
    bool CanAffordDrawCost() const;
    bool IsInSolitaireCelebratory() const { return _isInSolitaireCelebratory; }
    std::shared_ptr<uikit::Texture2D> CelebratoryRenderTexture() const { return _celebratoryRenderTexture; }

    // --- Commands ---
    void OnDrawCardClicked();
    void OnGrayedOutDrawCardClicked();
    void TapSolitaireLogoArea();
    void TapSolitaireBackground();
    void SetSolitaireAnimationSequenceable(engine::GameObject* themedObject);

    // --- Operations of the cards and the out-of-moves prompt ---
    void StartDraw();
    void CancelDrawCard();
    void FinishDraw();
    void ResetDrawCard();
    // Runs the draw sequence for the card: the pile's animation beside the card's fly-out, then the lock-in of the
    // drawn card where the replaced card stood; onFinish runs once at its end (or when the board is left first).
    void StartDrawSequence(int cellId, Sequenceable* cardFlyout, std::function<void()> onFinish);
    // Every stack of every row is cleared; false for a board without a stack.
    bool AreAllStacksCleared() const;
    int DrawingCellId() const { return _drawingCellId; }
    bool HasDrawCleanup() const { return !_objectsToCleanup.empty(); }

    // The prompt's texts for the game.
    std::string EndGamePromptFooter(const SolitaireGameData* gameData) const;
    std::string EndGamePromptButtonTitle(const SolitaireGameData* gameData) const;
    engine::Routine RunOutOfTurnFlow(std::shared_ptr<SolitaireGameData> gameData,
        std::shared_ptr<GameEventData> gameEventData, float delayInSeconds);

    void OnLoaded() override;
    void HandleParentSegueComplete() override;
    void OnParentWillTransitionIn() override;
    void OnParentWillTransitionOut() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void LeaveServiceLocator();
    ruvo::DynamicGameboard* Board() const;
    std::shared_ptr<SolitaireGameData> BoardSolitaireData() const;
    void SetIsDrawingSolitaire(bool value);
    void SetIsLockInCardVisible(bool value);
    void SetIsInSolitaireCelebratory(bool value);
    void FinishDrawSequence();
    void RegisterSubscriptions();
    void DropSubscriptions();
    void StartOutOfMovesCheck(
        std::shared_ptr<SolitaireGameData> gameData, std::shared_ptr<GameEventData> eventData, float delay);
    void HandleGameDataUpdate(const std::shared_ptr<SolitaireGameData>& gameData,
        const std::shared_ptr<GameEventData>& eventData, GameDataUpdateContext context);
    void HandleStackCleared(Sequenceable* revealStackCleared);
    engine::Routine RaiseRowsNextFrame();
    engine::Routine CelebrateNextFrame();

    std::function<void()> _onDrawFinish;
    std::vector<engine::Handle<engine::Object>> _objectsToCleanup;
    std::vector<std::pair<engine::Handle<Sequenceable>, std::uint64_t>> _drawCompletions;
    bool _isLockInCardVisible = false;
    mutable std::string _assignedGameId;
    int _drawingCellId = -1;
    bool _isInSolitaireCelebratory = false;
    std::shared_ptr<uikit::Texture2D> _celebratoryRenderTexture;
    bool _isDrawingSolitaire = false;
    bool _eventHandlerRegistered = false;
    GameboardEventRegistrations _boardHandlers;
    GameboardEventRegistrations _rollHandler;
};

} // namespace ruvo::ui
