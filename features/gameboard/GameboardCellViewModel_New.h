#pragma once

// One cell of the classic board's fixed two-column sheet, for a cell id of the default layout and its category,
// both set by the screen when it places the cells. It publishes what the cell shows, read from the gameboard
// service's current board on every read: the device player's score or pending score and the five-of-a-kind marks,
// the opponent's score and pip, the category icon (the skin's, else the built-in one), title and icon text. The
// selection and the opponent's last roll are matched by category, not by cell id. A tap on the score area selects the
// cell (after the first roll, not while submitting, not on a scored cell, not under the pass-and-play lock); a tap on
// the icon opens the score tip and selects too. A selection change is published at once. During a submit the cell
// with the pending score flies the dice to its score, plays its score animation when a count-up of its category ends,
// and, as the classic cells' last submitted cell, the threshold animation. It listens for its whole life, from waking
// to destruction. Main thread.

#include "core/games/RollCategory.h"
#include "features/gameboard/CommonGameboardViewModel.h"
#include "features/gameboard/GameboardEventRegistrations.h"
#include "features/gameboard/GameboardSubmitToolViewModel.h"
#include "platform/engine/Handle.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Texture.h"

#include <array>
#include <memory>
#include <string>

namespace ruvo::ui {

class StaticImages;

class GameboardCellViewModel_New : public CommonGameboardViewModel {
public:
    using ArrowLocation = GameboardSubmitToolViewModel::ArrowLocation;
    static constexpr int ClassicCategoryCount = 13; // Ones .. Chance

    static void Register(engine::TypeRegistry& registry);
    ~GameboardCellViewModel_New() override;

    // --- Set by the screen and the spawner ---
    int CellId() const { return _cellId; }
    void SetCellId(int cellId) { _cellId = cellId; }
    ruvo::RollCategory RollCategory() const { return _rollCategory; }
    void SetRollCategory(ruvo::RollCategory category);
    ArrowLocation ScoreTipArrowLocation() const { return _scoreTipArrowLocation; }
    void SetScoreTipArrowLocation(ArrowLocation location) { _scoreTipArrowLocation = location; }
    const engine::Handle<uikit::RectTransform>& OpponentScoreTargetTransform() const
    {
        return _opponentScoreTargetTransform;
    }
    void SetOpponentScoreTargetTransform(engine::Handle<uikit::RectTransform> target)
    {
        _opponentScoreTargetTransform = std::move(target);
    }
    void SetDevicePlayerScoreLocation(uikit::RectTransform* target);

    // --- Bound properties ---
    std::string CellTitle() const;
    std::shared_ptr<uikit::Sprite> CellIcon() const;
    std::string CategoryIconText() const;
    bool CategoryIconContainsText() const { return !CategoryIconText().empty(); }
    bool ShouldHaveGutterVisible() const;
    bool IsLowerCategory() const;
    bool ShowQuintaraLogo() const;
    int DevicePlayerScore() const;
    int DevicePlayerScoreWithQuintaraBonus() const;
    bool IsScoreLocked() const;
    bool HasQuintaraBonus() const;
    int OpponentPlayerScore() const;
    bool HasOpponentScore() const;
    bool OpponentHasQuintaraBonus() const;
    int PendingScore() const;
    bool HasPendingScore() const;
    bool IsScoreEmpty() const { return !HasPendingScore() && !IsScoreLocked(); }
    bool HasOpponent() const;
    bool ShowOpponentScoreColumn() const { return HasOpponent(); }
    bool IsPlayerTurn() const;
    bool ShowOpponentAvatar() const;
    bool ShowDMSAvatar() const;
    bool AllowPip() const { return _allowPip; }
    bool PipsParentActiveState() const { return _pipsParentActiveState; }
    bool ShouldShowCellScoreAnimation() const { return _isCellScoreAnimationDisplayed; }
    void SetShouldShowCellScoreAnimation(bool value);
    bool ShouldShowHighAnimationThreshold() const { return _shouldShowHighAnimationThreshold; }
    bool ShouldShowMediumAnimationThreshold() const { return _shouldShowMediumAnimationThreshold; }
    bool ShouldShowLowerAnimationThreshold() const { return _shouldShowLowerAnimationThreshold; }
    int DevicePlayerSubmitScore() const { return _devicePlayerSubmitScore; }
    bool HasPendingAnimation() const { return _hasPendingAnimation; }

    // --- Commands ---
    void OnScoreCellClick();
    void OnIconCellClick();

    // --- Operations ---
    void ClearPendingScores();
    void LoadIcons();
    // The built-in icons of Ones .. Chance (the current generation).
    std::array<std::shared_ptr<uikit::Sprite>, ClassicCategoryCount> GetNewVEOGameboardIcons() const;
    // The previous generation's built-in icon of the category given (none past Chance).
    std::shared_ptr<uikit::Sprite> GetOriginalVEOGameboardIcons(ruvo::RollCategory category) const;
    void UpdateOpponentAvatar();
    void RaisePendingScorePropertiesChanged();
    std::size_t RegisteredHandlerCount() const { return _handlers.Count(); }
    // The classic cell into which the device player submitted last; none before a submit.
    static GameboardCellViewModel_New* LastCellAnimated();

    // CommonGameboardViewModel
    void OnLoaded() override { CommonGameboardViewModel::OnLoaded(); }
    void OnGameboardRefreshed(GameDataUpdateContext context) override;
    void OnParentWillTransitionIn() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void RegisterHandlers();
    bool HasRolledAndCanSelect() const;
    void SelectThisCell();
    void HandleSubmitStart();
    void HandleThreshold(bool& flag, const char* name);
    void SetPipsParentActiveState(bool active);

    int _cellId = 0;
    ruvo::RollCategory _rollCategory = ruvo::RollCategory::Ones;
    std::shared_ptr<uikit::Sprite> _cellIcon;
    GameboardSubmitToolViewModel* _scoreBoxTipViewModel = nullptr;
    StaticImages* _staticImages = nullptr;
    engine::Handle<uikit::RectTransform> _devicePlayerScoreTargetTransform;
    engine::Handle<uikit::RectTransform> _opponentScoreTargetTransform;
    ArrowLocation _scoreTipArrowLocation = ArrowLocation::Top;
    int _devicePlayerSubmitScore = 0;
    bool _hasPendingAnimation = false;
    bool _isCellScoreAnimationDisplayed = false;
    bool _shouldShowHighAnimationThreshold = false;
    bool _shouldShowMediumAnimationThreshold = false;
    bool _shouldShowLowerAnimationThreshold = false;
    bool _allowPip = false;
    bool _pipsParentActiveState = false;
    bool _previousShowOpponentAvatarValue = false;
    bool _previousShowDMSAvatarValue = false;
    bool _localGameCellSelectLock = false;
    GameboardEventRegistrations _handlers;
};

} // namespace ruvo::ui
