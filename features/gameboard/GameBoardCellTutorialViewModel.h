#pragma once

// The score cell of the scripted first game's sheet: the tutorial board creates one per category through the cells'
// spawners. A tap on its score asks the board to play the category (the board judges the roll and sets the pending
// score) unless the board locked the cell for the current step; a tap on its icon opens the tutorial's score tip.
// It also animates the tutorial's turn: the cell's toggle when a cell is chosen, the score animation once the
// count-up ended, and the opponent's dice flying into it. Only events of the tutorial board reach it. Main thread.

#include "features/gameboard/GameBoardCellViewModel.h"
#include "features/gameboard/GameboardSkinData.h"
#include "features/tutorial/TutorialSubmitToolViewModel.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/RectTransform.h"

#include <array>
#include <functional>
#include <vector>

namespace ruvo::ui {

class TutorialNewGameboardViewModelVeo;

class GameBoardCellTutorialViewModel final : public GameBoardCellViewModel {
public:
    using ArrowLocation = TutorialSubmitToolViewModel::ArrowLocation;

    static void Register(engine::TypeRegistry& registry);

    // --- Set by the board and the spawner ---
    void SetScoreTipArrowLocation(ArrowLocation arrow) { _scoreTipArrowLocation = arrow; }
    ArrowLocation ScoreTipArrowLocation() const { return _scoreTipArrowLocation; }
    void SetOpponentScoreTargetTransform(engine::Handle<uikit::RectTransform> target)
    {
        _opponentScoreTargetTransform = std::move(target);
    }
    // Where the score tip points: sent up by the cell's score-tip target when it starts.
    void SetDevicePlayerScoreLocation(uikit::RectTransform* target)
    {
        _scoreTipTargetTransform = engine::Handle<uikit::RectTransform>(target);
    }
    void SetInputScoreTargetTransform(engine::Handle<uikit::RectTransform> target)
    {
        _inputScoreTargetTransform = std::move(target);
    }
    uikit::RectTransform* ScoreTargetTransform() const { return _inputScoreTargetTransform.Get(); }

    // The icon shown when the board's skin has none for the category: the current generation's (LoadIcons).
    SkinSprite _tutorialCellIcon;

    // --- Bound properties ---
    // The nearest skin's sprite of the category, looked up on every read, else the tutorial icon.
    SkinSprite CellIcon() const override;
    // The Quilla theme draws the sheet in its own style.
    bool IsQuillaStyle() const;
    bool IsTooltipVisible() const { return _isTooltipVisible; }
    void SetIsTooltipVisible(bool visible);
    bool HasOpponentScore() const;
    bool IsScoreEmpty() const { return !HasPendingScore() && !IsScoreLocked(); }
    bool ShouldShowCellScoreAnimation() const { return _shouldShowCellScoreAnimation; }
    bool GameboardIsPlayerTurn() const;
    bool IsOpponentLastRoll() const;
    // Plain stored values: nothing in the tutorial sets them.
    bool ShouldShowHighAnimationThreshold = false;
    bool ShouldShowMediumAnimationThreshold = false;
    bool ShouldShowLowerAnimationThreshold = false;

    // --- Commands ---
    void OnScoreCellClick();
    void OnIconCellClick() { SetIsTooltipVisible(!_isTooltipVisible); }
    void Submit();
    void CloseTooltip() { SetIsTooltipVisible(false); }
    // Scrolls the sheet to the cell over the seconds (outside the tutorial on a large screen: nothing).
    void BeginScrollTo(float secondsToArrive);
    // The tutorial icon becomes the current generation's icon of the category.
    void LoadIcons();
    // The current generation's icons of Ones .. Chance, by category.
    std::array<SkinSprite, StaticImages::ClassicCategoryIconCount> GetNewVEOGameboardIcons() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    TutorialNewGameboardViewModelVeo* Board() const;
    void SetShouldShowCellScoreAnimation(bool show);
    void Unregister();

    ArrowLocation _scoreTipArrowLocation = ArrowLocation::Bottom;
    bool _isTooltipVisible = false;
    bool _shouldShowCellScoreAnimation = false;
    engine::Handle<uikit::RectTransform> _scoreTipTargetTransform;
    engine::Handle<uikit::RectTransform> _opponentScoreTargetTransform;
    engine::Handle<uikit::RectTransform> _inputScoreTargetTransform;
    std::vector<std::function<void()>> _unregister;
};

} // namespace ruvo::ui
