#pragma once

// One card of the Solitaire board, for the SolitaireCellInfo its stack view hands it (SetData). Everything it shows
// is read from the card's gameboard on every read: category, score or pending score, the cross-out of a card scored
// with 0, whether it has left its stack or still lies face down, its place on the grid. A tap before the first roll
// shows the score tip, after a roll selects the card. When the card's score is submitted it plays its scored
// animation and turns over the card beneath it; in draw mode it wiggles and a tap on it sends the draw.
//
// Only one draw request per board is in flight (DrawInFlight): set when a card sends it, cleared when the reply
// arrives, whatever became of the card, and when the board is left (ClearDrawInFlight). The reply holds only a weak
// handle to the card. Main thread.

#include "core/games/RollCategory.h"
#include "features/boards/GridCellEdges.h"
#include "features/gameboard/GameboardEventRegistrations.h"
#include "features/gameboard/GameboardSubmitToolViewModel.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Texture.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/widgets/Sequenceable.h"

#include <memory>
#include <optional>
#include <string>

namespace ruvo {
class DynamicGameboard;
class Gameboard;
class SolitaireCellInfo;
} // namespace ruvo

namespace ruvo::ui {

class GameboardSkinViewModel;
class SolitaireScoreSheetViewModel;
class SolitaireStackViewModel;

class SolitaireCategoryCellViewModel : public ViewModel, public GridCellEdgeProperties<SolitaireCategoryCellViewModel> {
public:
    static constexpr const char* MainAnimator = "MainAnimator";
    static constexpr const char* NoSolitaireAnimator = "NoSolitaireAnimator";
    static constexpr const char* FakeSolitaireAnimator = "FakeSolitaireAnimator";

    ~SolitaireCategoryCellViewModel() override;
    static void Register(engine::TypeRegistry& registry);

    // Scene settings.
    engine::Handle<uikit::RectTransform> _tipLocationUpperLeft;
    engine::Handle<uikit::RectTransform> _tipLocationUpperRight;
    engine::Handle<uikit::RectTransform> _tipLocationLowerLeft;
    engine::Handle<uikit::RectTransform> _tipLocationLowerRight;
    engine::Handle<Sequenceable> _cardFlyout;
    engine::Handle<Sequenceable> _submitSequenceable;
    engine::Handle<engine::GameObject> _tapArea;
    engine::Handle<engine::GameObject> _noSolitaireArea;
    engine::Handle<engine::GameObject> _noSolitaireAreaForFakeCard;

    // The card's data: a boxed std::shared_ptr<SolitaireCellInfo>.
    void SetData(const engine::Value& data) override;
    const std::shared_ptr<SolitaireCellInfo>& CellInfo() const { return _solitaireCellInfo; }
    ruvo::Gameboard* Gameboard() const;
    ruvo::DynamicGameboard* DynamicGameboard() const;

    // --- Bound properties ---
    int CellId() const;
    ruvo::RollCategory CellCategory() const;
    int CellIndex() const;
    std::string CellTitle() const;
    std::shared_ptr<uikit::Sprite> CellIcon() const;
    std::string CategoryIconText() const;
    bool CategoryIconContainsText() const { return !CategoryIconText().empty(); }
    bool IsQuintaraCategory() const;
    bool IsNumberCategory() const;
    bool IsNonQuintaraSpecialCategory() const;
    std::string NumberCategoryText() const;
    bool IsScoreLocked() const;
    int DevicePlayerScoreWithQuintaraBonus() const;
    int DevicePlayerScore() const;
    bool IsScoreLockedWithPoints() const { return IsScoreLocked() && DevicePlayerScoreWithQuintaraBonus() > 0; }
    bool IsScoreLockedWithOutPoints() const { return IsScoreLocked() && DevicePlayerScoreWithQuintaraBonus() == 0; }
    bool IsCellInvisible() const;
    bool ContainerVisible() const;
    bool HasPendingScore() const;
    int PendingScore() const;
    bool IsScoreEmpty() const { return !HasPendingScore() && !IsScoreLocked(); }
    bool HasQuintaraBonus() const;
    int DevicePlayerSubmitScore() const { return _devicePlayerSubmitScore; }
    bool ShouldShowCellScoreAnimation() const { return _isCellScoreAnimationDisplayed; }
    bool IsDrawingCard() const { return _isDrawingCard; }
    engine::Color CornerImageColor() const;
    engine::Color PreviewScoreGlowColor() const;
    engine::Color PreviewScoreTextColor() const;
    GridCellEdges Edges() const;

    // --- Commands ---
    void OnScoreCellClick();
    void ReplaceCell();

    // --- Operations for the stack and the score sheet ---
    void SetDrawCardStatus(bool isDrawing);
    // The end of this card's draw: ends draw mode on the sheet, refreshes the board and the card, and clears the
    // board's draw flag.
    void OnDrawCardFinish();
    engine::Handle<uikit::RectTransform> ToolTipLocation() const { return _toolTipLocationRectTransform; }
    GameboardSubmitToolViewModel::ArrowLocation ScoreTipArrowLocation() const { return _scoreTipArrowLocation; }
    bool IsVisibleSetUpReady() const { return _isOnVisibleSetUpReady; }
    std::size_t RegisteredHandlerCount() const { return _handlers.Count(); }

    void OnParentWillTransitionIn() override;
    void OnParentWillTransitionOut() override;

    // Whether a draw request of that board (by game id) is waiting for its reply.
    static bool DrawInFlight(const std::string& gameId);
    // The board was left: a reply still on its way may no longer hold back later draws.
    static void ClearDrawInFlight(const std::string& gameId);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ChooseTipPlace();
    void RunVisibleSetUp();
    void DropSubscriptions();
    void RegisterEventHandlers();
    void RefreshCrossOut();
    void ClearPendingScore();
    void PublishPendingScoreProperties();
    void ShowTip();
    void SetShouldShowCellScoreAnimation(bool value);
    void SetIsDrawingCard(bool value);
    void HandleSubmitStart();
    void HandleDrawReply(bool succeeded);
    SolitaireStackViewModel* StackView() const;
    SolitaireScoreSheetViewModel* ScoreSheet() const;
    engine::Routine TransitionInRoutine();
    engine::Routine RepairLater();
    engine::Routine ScoredRoutine();
    engine::Routine RefreshSelfThenRefreshGameboard();

    std::shared_ptr<SolitaireCellInfo> _solitaireCellInfo;
    mutable GameboardSkinViewModel* _gameboardSkin = nullptr;
    mutable bool _skinLookedUp = false;
    GameboardSubmitToolViewModel* _scoreBoxTipViewModel = nullptr;
    engine::Handle<uikit::RectTransform> _devicePlayerScoreTargetTransform;
    engine::Handle<uikit::RectTransform> _toolTipLocationRectTransform;
    GameboardSubmitToolViewModel::ArrowLocation _scoreTipArrowLocation
        = GameboardSubmitToolViewModel::ArrowLocation::Top;
    bool _isCellScoreAnimationDisplayed = false;
    bool _isDrawingCard = false;
    bool _hasPendingAnimation = false;
    bool _isRegistered = false;
    bool _isOnVisibleSetUpReady = false;
    int _devicePlayerSubmitScore = 0;
    std::uint64_t _visibilityToken = 0;
    bool _followingVisibility = false;
    GameboardEventRegistrations _handlers;
};

} // namespace ruvo::ui
