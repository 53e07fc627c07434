#pragma once

// The score-tip bubble of a gameboard screen. A score cell asks it to show the tip of its cell: the category's name,
// what it counts and how it scores (when score tips are on), a multiplier, puzzle-element or fertilizer line, a short
// status message and an arrow pointing at the cell from above or below; ToggleSubmitToolEvent tells the cells that a
// tip shows or that the bubble closes. It also carries a submit command for the turn. One per screen: it registers
// itself in the service locator under its own type while it lives, so the cells of every board kind and the game
// actions find it. Main thread.

#include "features/gameboard/CommonGameboardViewModel.h"
#include "game/boards/PuzzleBoard.h"
#include "services/core/DomainEventListeners.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::uikit {
class RectTransform;
} // namespace ruvo::uikit

namespace ruvo::ui {

class GameboardSubmitToolViewModel : public CommonGameboardViewModel {
public:
    enum class ArrowLocation { Top = 0, Bottom = 1 };

    static constexpr const char* PuzzleElementNotSetUp = "Tooltip text for {0} is not setup";

    static void Register(engine::TypeRegistry& registry);

    GameboardSubmitToolViewModel();
    ~GameboardSubmitToolViewModel() override;

    void ShowScoreTip(int cellId, uikit::RectTransform* scoreTipTargetTransform, ArrowLocation arrowLocation,
        std::optional<int> multiplier, bool isReverse, const std::vector<PuzzleElement>* puzzleElements,
        bool hasFertilizer);
    void Hide();
    void Dismiss();
    void SubmitTurn();
    void LoadPreferences();
    void OnGameboardRefreshed(GameDataUpdateContext context) override;

    // --- Bound properties ---
    ArrowLocation ArrowPosition() const { return _arrowPosition; }
    int ArrowPositionValue() const { return static_cast<int>(_arrowPosition); }
    std::string Category() const { return _category; }
    std::string Description() const { return _description; }
    std::string Score() const { return _score; }
    int Multiplier() const { return _multiplier; }
    bool HasFertilizerDescription() const { return _hasFertilizerDescription; }
    bool ShowDetails() const { return _showDetails; }
    bool ShowScore() const { return _showScore; }
    bool ShowTip() const { return _showTip; }
    bool ShowSubmit() const { return _showSubmit; }
    bool HasPuzzleElementDescription1() const { return PuzzleElementCount() > 0; }
    bool HasPuzzleElementDescription2() const { return PuzzleElementCount() > 1; }
    bool HasPuzzleElementDescription3() const { return PuzzleElementCount() > 2; }
    std::string PuzzleElementDescription1() const { return PuzzleElementDescription(0); }
    std::string PuzzleElementDescription2() const { return PuzzleElementDescription(1); }
    std::string PuzzleElementDescription3() const { return PuzzleElementDescription(2); }
    std::string FertilizerDescription() const;
    std::string MultiplierDescription() const;
    bool HasMultiplier() const;
    bool EnableSubmit() const;
    bool ShowTopArrow() const { return !_isReverse && _arrowPosition == ArrowLocation::Top; }
    bool ShowBottomArrow() const { return !_isReverse && _arrowPosition == ArrowLocation::Bottom; }
    bool ShowTopArrowReversed() const { return _isReverse && _arrowPosition == ArrowLocation::Top; }
    bool ShowBottomArrowReversed() const { return _isReverse && _arrowPosition == ArrowLocation::Bottom; }
    std::string MessageText() const;
    bool ShowMessage() const { return !MessageText().empty(); }
    bool IsSoloGameMode() const;

    // The tip line of one puzzle element; empty for an element without one.
    std::string GetDescriptionForPuzzleElement(const PuzzleElement* element) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int PuzzleElementCount() const { return _puzzleElements ? static_cast<int>(_puzzleElements->size()) : 0; }
    std::string PuzzleElementDescription(int index) const;
    void DisplayTip(ruvo::RollCategory category, uikit::RectTransform* target, ArrowLocation arrowLocation);
    void RaiseEnableSubmit();

    std::map<std::string, int> _puzzleElementTooltipWeights;
    bool _scoreTipsEnabled = true;
    bool _forceHideMessage = false;
    bool _isReverse = false;
    std::optional<std::vector<PuzzleElement>> _puzzleElements;
    ArrowLocation _arrowPosition = ArrowLocation::Top;
    std::string _category;
    std::string _description;
    std::string _score;
    int _multiplier = 0;
    bool _hasFertilizerDescription = false;
    bool _showDetails = false;
    bool _showScore = false;
    bool _showTip = false;
    bool _showSubmit = false;
    DomainEventListeners _listeners;
};

} // namespace ruvo::ui
