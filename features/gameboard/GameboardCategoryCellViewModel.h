#pragma once

// One cell of the dynamic board's score sheet, for the cell info the screen hands it (SetData). It publishes what
// the cell shows, all read from the gameboard on every read: the device player's score or pending score and the
// five-of-a-kind marks, the opponent's score and pip, the category icon (the skin's, else the built-in one), title and
// icon text, the multiplier and, for the bonus cells, the progress toward the upper bonus. A tap on the score area
// selects the cell (not before the first roll, while submitting, on a scored cell or under the pass-and-play lock);
// a tap on the icon opens the score tip. During a submit the cell with the pending score flies the dice to its score,
// plays its score animation once its count-up ends, and, as the board's last submitted cell, the threshold
// animation. Selection changes are published at most once a frame. While invisible it hears only the board's
// transitions. Main thread.

#include "core/games/RollCategory.h"
#include "features/gameboard/GameBoardCellViewModel.h"
#include "features/gameboard/GameboardEventRegistrations.h"
#include "features/gameboard/GameboardSubmitToolViewModel.h"
#include "features/gameboard/IRollCategoryPropertyReceiver.h"
#include "features/presentation/ScoreAnimationData.h"
#include "platform/engine/Handle.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Texture.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {
class BonusSectionCategoryCellInfo;
class DynamicGameboard;
class Gameboard;
class GameboardCategoryCellInfo;
class RegularCategoryCellInfo;
} // namespace ruvo

namespace ruvo::ui {

class GameboardSkinViewModel;
class StaticImages;

class GameboardCategoryCellViewModel : public ViewModel {
public:
    static constexpr const char* OverSymbol = "/";
    static constexpr int LowerScoreThresholdNeededForAnimation = 20;
    static constexpr int MediumScoreThresholdNeededForAnimation = 30;
    static constexpr int HighScoreThresholdNeededForAnimation = 40;

    ~GameboardCategoryCellViewModel() override;
    static void Register(engine::TypeRegistry& registry);

    // The cell's data: a boxed std::shared_ptr<GameboardCategoryCellInfo>.
    void SetData(const engine::Value& data) override;
    void SetCellInfo(std::shared_ptr<GameboardCategoryCellInfo> cellInfo);
    const std::shared_ptr<GameboardCategoryCellInfo>& CellInfo() const { return _basicCellInfo; }

    // Scene setting: where the opponent's dice fly.
    engine::Handle<uikit::RectTransform> _opponentScoreTargetTransform;

    // --- Read-only accessors for code ---
    ruvo::Gameboard* Gameboard() const;
    ruvo::DynamicGameboard* DynamicGameboard() const;
    const RegularCategoryCellInfo* RegularCellInfo() const;
    const BonusSectionCategoryCellInfo* BonusSectionCellInfo() const;

    // --- Bound properties ---
    int CellId() const;
    ruvo::RollCategory CellCategory() const;
    std::string CellTitle() const;
    std::shared_ptr<uikit::Sprite> CellIcon() const;
    std::string CategoryIconText() const;
    bool CategoryIconContainsText() const { return !CategoryIconText().empty(); }
    bool ShowQuintaraLogo() const;
    bool IsBonusSection() const;
    bool IsEmpty() const;
    bool IsScoreSection() const;
    virtual bool IsTopCell() const;
    bool IsBottomCell() const;
    virtual bool IsMiddleCell() const;
    bool IsLeft() const;
    bool IsRight() const;
    bool IsTopLeftCell() const { return IsTopCell() && IsLeft(); }
    bool IsTopRightCell() const { return IsTopCell() && IsRight(); }
    bool IsBottomLeftCell() const { return IsBottomCell() && IsLeft(); }
    bool IsBottomRightCell() const { return IsBottomCell() && IsRight(); }
    bool IsBottomLeftBonusSection() const { return IsBottomLeftCell() && IsBonusSection(); }
    bool IsMiddleBonusSection() const { return IsMiddleCell() && IsBonusSection(); }
    bool IsMaxRowLayout() const;
    bool IsDimmed() const;
    virtual bool ShouldHaveGutterVisible() const;
    engine::Color BackgroundColor() const { return {1, 1, 1, 1}; }
    virtual int Multiplier() const;
    virtual bool CellHasMultiplier() const;
    virtual bool HasMultiplier() const { return Multiplier() > 1; }
    int DevicePlayerScore() const;
    int DevicePlayerScoreWithQuintaraBonus() const;
    int PendingScore() const;
    bool HasPendingScore() const;
    bool IsScoreLocked() const;
    bool IsScoreEmpty() const { return !HasPendingScore() && !IsScoreLocked(); }
    bool HasQuintaraBonus() const;
    int DevicePlayerSubmitScore() const { return _devicePlayerSubmitScore; }
    bool HasOpponent() const;
    bool ShowOpponentScoreColumn() const { return HasOpponent(); }
    bool ShowOpponentScoreCell() const { return !IsBonusSection() && !IsEmpty() && HasOpponent(); }
    int OpponentPlayerScore() const;
    bool HasOpponentScore() const;
    float OpponentScoreAlpha() const { return HasOpponentScore() ? 1.0F : 0.0F; }
    bool OpponentHasQuintaraBonus() const;
    bool IsPlayerTurn() const;
    int UpperSectionMaxValue() const;
    int DevicePlayerUpperSectionScore() const;
    int OpponentPlayerUpperSectionScore() const;
    float DevicePlayerRadialFillRatio() const { return FillRatio(DevicePlayerUpperSectionScore()); }
    float OpponentRadialFillRatio() const { return FillRatio(OpponentPlayerUpperSectionScore()); }
    virtual std::string DevicePlayerBonus() const;
    virtual std::string OpponentBonus() const;
    bool DevicePlayerHasAttainedBonus() const;
    bool OpponentHasAttainedBonus() const;
    int BonusScoreThreshold() const;
    int BonusPoints() const;
    std::string BonusSectionBonusPointsText() const;
    int DevicePlayerLastRollScore() const;
    bool DevicePlayerHasAttainedQuintara() const;
    int LowerThreshold() const { return LowerScoreThresholdNeededForAnimation; }
    int MediumThreshold() const { return MediumScoreThresholdNeededForAnimation; }
    int HighThreshold() const { return HighScoreThresholdNeededForAnimation; }
    bool DevicePlayerHasAttainedScoreThreshold() const
    {
        return DevicePlayerLastRollScore() >= LowerScoreThresholdNeededForAnimation;
    }
    bool ShouldShowHighAnimationThreshold() const { return _shouldShowHighAnimationThreshold; }
    void SetShouldShowHighAnimationThreshold(bool value);
    bool ShouldShowMediumAnimationThreshold() const { return _shouldShowMediumAnimationThreshold; }
    void SetShouldShowMediumAnimationThreshold(bool value);
    bool ShouldShowLowerAnimationThreshold() const { return _shouldShowLowerAnimationThreshold; }
    void SetShouldShowLowerAnimationThreshold(bool value);
    bool ShouldShowCellScoreAnimation() const { return _isCellScoreAnimationDisplayed; }
    void SetShouldShowCellScoreAnimation(bool value);
    std::optional<ruvo::ui::ScoreAnimationData> ScoreAnimationData() const { return _scoreAnimationData; }
    bool ShowOpponentAvatar() const;
    bool ShowDMSAvatar() const;
    virtual bool ShouldShowOpponentPip() const { return ShowOpponentAvatar() || ShowDMSAvatar(); }
    bool AllowPip() const { return _allowPip; }
    void SetAllowPip(bool allow);
    bool PipsParentActiveState() const { return _pipsParentActiveState; }
    bool LocalGameCellSelectLock() const { return _localGameCellSelectLock; }
    bool HasPendingAnimation() const { return _hasPendingAnimation; }
    GameboardSubmitToolViewModel::ArrowLocation ScoreTipArrowLocation() const { return _scoreTipArrowLocation; }

    // --- Commands ---
    virtual void OnScoreCellClick();
    void OnIconCellClick() { TryShowScoreTip(); }
    virtual void ShowTips();
    void Dismiss();

    // --- Operations for other code ---
    void SetDevicePlayerScoreLocation(uikit::RectTransform* target);
    engine::Handle<uikit::RectTransform> DevicePlayerScoreTarget() const { return _devicePlayerScoreTargetTransform; }
    void OnSkipBonusAnimFinished()
    {
        RaisePropertyChanged("DevicePlayerHasAttainedBonus", DevicePlayerHasAttainedBonus());
    }
    bool IsCellBust(int cellId, bool isPlayer) const;
    void ClearPendingScores();
    static std::string FormatBonusScore(std::int64_t currentScore, std::int64_t maximumScore);
    void UpdateScoreTipArrowLocation();
    virtual bool ShouldShowScoreTip() const;
    void InitializeCategoryReceivers();
    void OnGameboardRefreshed() { RefreshProperties(); }
    virtual void RefreshProperties() { RaiseAllPropertiesChanged(); }
    bool QueueThresholdAnimation() { return true; }
    void SetTargetTag() { }
    void ClearTargetTag() { }
    virtual bool ShouldSelectScoreCellOnClick() const;
    virtual bool ShouldSelectCellWhenShowingScoreTip() const;
    virtual void TryShowScoreTip();
    bool ShouldHandleGameboardCellScoreFinishedCountingEvent(
        bool isTutorial, ruvo::RollCategory category, int cellId) const;
    // The cell into which the device player last submitted on its board; none before a submit.
    static GameboardCategoryCellViewModel* LastCellAnimated(const std::string& gameId);
    std::size_t RegisteredHandlerCount() const { return _handlers.Count(); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    virtual void OnBecomeVisible();
    virtual void RegisterEventHandlers();
    virtual void UnregisterDomainEvents();
    virtual void UpdateOpponentAvatar();
    // Whether the cell's score tip shows the fertilizer line (a Harvest cell with a multiplier does).
    virtual bool ScoreTipHasFertilizer() const { return false; }

private:
    bool SameGame(const std::shared_ptr<ruvo::Gameboard>& other) const;
    void BecomeInvisible();
    void PublishPendingScoreProperties();
    void CollectReceivers();
    void HandleSubmitStart();
    void HandleCountFinished(bool isTutorial, ruvo::RollCategory category, int cellId);
    void HandleThreshold(bool& flag, const char* name);
    void SelectThisCell();
    float FillRatio(int score) const;
    void SetPipsParentActiveState(bool active);

    std::shared_ptr<GameboardCategoryCellInfo> _basicCellInfo;
    GameboardSubmitToolViewModel* _scoreBoxTipViewModel = nullptr;
    StaticImages* _staticImages = nullptr;
    mutable GameboardSkinViewModel* _gameboardSkin = nullptr;
    mutable bool _skinLookedUp = false;
    std::vector<IRollCategoryPropertyReceiver*> _categoryReceivers;
    engine::Handle<uikit::RectTransform> _devicePlayerScoreTargetTransform;
    GameboardSubmitToolViewModel::ArrowLocation _scoreTipArrowLocation
        = GameboardSubmitToolViewModel::ArrowLocation::Top;
    std::optional<ruvo::ui::ScoreAnimationData> _scoreAnimationData;
    bool _isCellScoreAnimationDisplayed = false;
    bool _hasPendingAnimation = false;
    int _devicePlayerSubmitScore = 0;
    bool _shouldShowHighAnimationThreshold = false;
    bool _shouldShowMediumAnimationThreshold = false;
    bool _shouldShowLowerAnimationThreshold = false;
    bool _allowPip = false;
    bool _pipsParentActiveState = false;
    bool _previousShowOpponentAvatarValue = false;
    bool _previousShowDMSAvatarValue = false;
    bool _localGameCellSelectLock = false;
    bool _shouldUpdatePendingScoreProperties = false;
    bool _visibleHandlersRegistered = false; // shown by the board's transition in
    GameboardEventRegistrations _handlers;
    GameboardEventRegistrations _transitionHandlers;
};

} // namespace ruvo::ui
