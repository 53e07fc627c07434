#pragma once

// One item of a Stars reel: the cell it is handed (SetData, a boxed std::shared_ptr<StarsCellInfo>) with its
// category icon, the device player's score, the pending score while selected, the cross-out of a zero score and the
// combo marks, all read from the cell's board when asked. A tap selects the cell (after the first roll, not while
// submitting, not when scored) or shows its score tip; the submit start flies the dice into it and the first die's
// landing stamps it. It hears the board's events only while the board is shown. Main thread only.

#include "core/games/RollCategory.h"
#include "features/gameboard/GameboardEventRegistrations.h"
#include "platform/engine/Handle.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Texture.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <memory>
#include <string>

namespace ruvo {
class DynamicGameboard;
class StarsCellInfo;
} // namespace ruvo

namespace ruvo::ui {

class GameboardSkinViewModel;
class GameboardSubmitToolViewModel;

class StarsCategoryCellViewModel final : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);
    ~StarsCategoryCellViewModel() override;

    // Scene settings: the score tip's anchors.
    engine::Handle<uikit::RectTransform> _tipLocationUpperLeft;
    engine::Handle<uikit::RectTransform> _tipLocationUpperRight;

    void SetData(const engine::Value& data) override;
    const std::shared_ptr<StarsCellInfo>& CellInfo() const { return _starsCellInfo; }
    ruvo::DynamicGameboard* DynamicGameboard() const;

    ruvo::RollCategory CellCategory() const;
    int CellId() const;
    int CellIndexInColumn() const;
    bool IsVisibleCell() const;
    bool IsQuintaraCategory() const { return CellCategory() == RollCategory::Quintara; }
    std::shared_ptr<uikit::Sprite> CellIcon() const;
    std::string CategoryIconText() const;
    bool CategoryIconContainsText() const { return !CategoryIconText().empty(); }
    bool IsScoreLocked() const;
    int DevicePlayerScoreWithQuintaraBonus() const;
    int DevicePlayerScore() const;
    int DevicePlayerSubmitScore() const { return _devicePlayerSubmitScore; }
    bool IsScoreLockedWithPoints() const { return IsScoreLocked() && DevicePlayerScoreWithQuintaraBonus() > 0; }
    bool IsScoreLockedWithOutPoints() const { return IsScoreLocked() && DevicePlayerScoreWithQuintaraBonus() == 0; }
    bool HasPendingScore() const;
    int PendingScore() const;
    bool HasZeroPendingScore() const { return HasPendingScore() && PendingScore() == 0; }
    bool HasNonZeroPendingScore() const { return HasPendingScore() && PendingScore() != 0; }
    bool IsScoreEmpty() const { return !HasPendingScore() && !IsScoreLocked(); }
    bool HasQuintaraBonus() const;
    bool HasCombo() const { return _hasCombo; }
    void SetHasCombo(bool hasCombo);
    bool IsSetUp() const { return _isOnVisibleSetUpReady; }

    void OnScoreCellClick();
    void SetComboState(bool hasCombo, bool shouldShowComboAnimation);

    // The board's transitions (the cell hears them through its parents).
    void OnParentWillTransitionIn() override;
    void OnParentWillTransitionOut() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnBecomeVisible();
    void OnBecomeInvisible();
    void RefreshCrossOut();
    void ShowTip();
    bool IsThisGame(const std::string& gameId) const;

    std::shared_ptr<StarsCellInfo> _starsCellInfo;
    engine::Handle<uikit::RectTransform> _toolTipLocation;
    GameboardSubmitToolViewModel* _scoreBoxTipViewModel = nullptr;
    bool _hasCombo = false;
    GameboardEventRegistrations _handlers;
    mutable GameboardSkinViewModel* _gameboardSkin = nullptr;
    mutable bool _skinLookedUp = false;
    bool _isOnVisibleSetUpReady = false;
    int _devicePlayerSubmitScore = 0;
};

} // namespace ruvo::ui
