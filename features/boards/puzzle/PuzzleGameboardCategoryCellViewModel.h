#pragma once

// The score cell of a Puzzle board: the dynamic board's score cell with the puzzle elements of its cell for both
// sides. It hands the element of each kind and side to its child element views (by property), tells them which state
// to show (SetPuzzleElementStateEvent, by element id and side), moves flying multipliers onto its anchors, previews on
// selection which ice and bubbles a score would release or bust, applies the server's element updates after each
// turn (walking a copy of its element list, so that every element is visited once while elements leave it), names the
// landing cells of a popped bubble's pips, and drives the looping-category and ice animations of the cell itself.
// A cell under the player's active ice cannot be selected. Cells of the upper-bonus section have no puzzle behaviour.
// Main thread.

#include "features/gameboard/GameboardCategoryCellViewModel.h"
#include "game/boards/PuzzleBoard.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "ui/widgets/TweenTargets.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ruvo {
struct SelectedGameboardCellChangedEvent;
} // namespace ruvo

namespace ruvo::ui {

struct UpdatePuzzleElementsEvent;
enum class PuzzleElementState;

class PuzzleGameboardCategoryCellViewModel : public GameboardCategoryCellViewModel {
public:
    static constexpr const char* IcePuzzleIntroTrigger = "IcePuzzleIntroTrigger";
    static constexpr const char* CategoryCellGlowAnimationTrigger = "CategoryCellGlowAnimationTrigger";
    static constexpr const char* LoopingCategoryIdleAnimationTrigger = "LoopingCategoryIdleAnimation";
    static constexpr const char* LoopingCategorySpinAnimationTrigger = "LoopingCategorySpinAnimation";
    static constexpr const char* LoopingCategorySubmitAnimationTrigger = "LoopingCategorySubmitAnimation";
    static constexpr const char* LoopingCategoryBustAnimationTrigger = "LoopingCategoryBustAnimation";
    static constexpr const char* PlayerPipTargetPrefix = "PlayerMultiplierBubblePipTarget";
    static constexpr const char* OpponentPipTargetPrefix = "OpponentMultiplierBubblePipTarget";

    static void Register(engine::TypeRegistry& registry);
    ~PuzzleGameboardCategoryCellViewModel() override;

    // Scene settings: where each side's flying multiplier sits, and where each side's pips land.
    engine::Handle<uikit::Transform> _playerFlyingMultiplierAnchor;
    engine::Handle<uikit::Transform> _opponentFlyingMultiplierAnchor;
    engine::Handle<TweenTarget> _playerMultiplierBubblePipTarget;
    engine::Handle<TweenTarget> _opponentMultiplierBubblePipTarget;

    PuzzleCategoryCellInfo* PuzzleInfo() const;

    // --- Bound properties ---
    PuzzleElementPtr PlayerIceBlock() const { return IceBlock(true); }
    PuzzleElementPtr OpponentIceBlock() const { return IceBlock(false); }
    PuzzleElementPtr PlayerMultiplierBubble() const;
    PuzzleElementPtr OpponentMultiplierBubble() const;
    PuzzleElementPtr PlayerMultiplierBubblePip() const;
    PuzzleElementPtr OpponentMultiplierBubblePip() const
    {
        return Element(PuzzleType::MultiplierBubbleMultiplier, false);
    }
    PuzzleElementPtr PlayerLoopingMultiplier() const { return Element(PuzzleType::LoopingMultiplier, true); }
    PuzzleElementPtr OpponentLoopingMultiplier() const { return Element(PuzzleType::LoopingMultiplier, false); }
    const PuzzleElementComparer& ElementComparer() const { return _puzzleElementComparer; }
    bool ShowLoopingCategoryArrow() const;
    bool HasPlayerLoopingCategoryPuzzleElement() const { return Element(PuzzleType::LoopingCategory, true) != nullptr; }
    bool HasPlayerFlyingMultiplierPuzzleElement() const
    {
        return Element(PuzzleType::FlyingMultiplier, true) != nullptr;
    }
    std::optional<PuzzleElementList> PlayerPuzzleElements() const;
    int Multiplier() const override;
    bool HasMultiplier() const override;

    // --- Selection and the tip ---
    bool ShouldSelectScoreCellOnClick() const override;
    bool ShouldSelectCellWhenShowingScoreTip() const override;
    void TryShowScoreTip() override;

    // --- The tests of the rules on the board's cells, for one side ---
    bool IsCellSubmittable(const PuzzleCategoryCellInfo* cell, bool isPlayer, bool up, bool adjacentToPendingValid,
        bool raiseStateEvents) const;
    bool IsIceBlockLockedIn(bool isPlayer) const;
    bool IsCellLinkedViaIceBlocks(const PuzzleCategoryCellInfo* cell, bool isPlayer, bool up) const;
    bool HasAdjacentValidSubmit() const;

    bool IsTweeningMultiplierBubblePips() const { return _isTweeningMultiplierBubblePips; }
    bool IsSubmittingIceBlock(bool isPlayer) const
    {
        return isPlayer ? _isSubmittingPlayerIceBlock : _isSubmittingOpponentIceBlock;
    }

protected:
    void OnBecomeVisible() override;
    void RegisterEventHandlers() override;
    void UnregisterDomainEvents() override;

private:
    PuzzleElementPtr Element(std::string_view type, bool isPlayer) const;
    PuzzleElementPtr IceBlock(bool isPlayer) const;
    PuzzleElementPtr ActiveElement(const PuzzleCategoryCellInfo* cell, std::string_view type, bool isPlayer) const;
    PuzzleCategoryCellInfo* CellInfoOf(const std::shared_ptr<const GameCellDto>& cell) const;
    PuzzleCategoryCellInfo* Neighbour(const PuzzleCategoryCellInfo* cell, bool up) const;
    void SendState(
        const PuzzleElement& element, PuzzleElementState state, std::shared_ptr<PuzzleElementDto> dto = nullptr) const;
    void RaiseElementProperties();
    void RaiseBubbleAndPipProperties();
    void RefreshLoopingCategoryVisuals();
    engine::Routine InitialisationRoutine();
    void OnSelectionChanged(const SelectedGameboardCellChangedEvent& event);
    void OnResetIceOnSelection();
    void OnUpdatePuzzleElements(const UpdatePuzzleElementsEvent& event);
    void ApplyUpdatedElement(const PuzzleElementPtr& old, const PuzzleElementPtr& updated, bool isPlayer,
        std::optional<int>& poppedBubbleId);

    PuzzleElementComparer _puzzleElementComparer;
    bool _isTweeningMultiplierBubblePips = false;
    bool _multiplierBubbleSubmitted = false;
    bool _multiplierBubblePipChangedToActive = false;
    bool _isSubmittingPlayerIceBlock = false;
    bool _isSubmittingOpponentIceBlock = false;
    GameboardEventRegistrations _puzzleHandlers;
    engine::Coroutine _initialisation;
};

} // namespace ruvo::ui
