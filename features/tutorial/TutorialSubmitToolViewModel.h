#pragma once

// The score tip of the scripted first game's board: the tutorial cells open it over their score with the category,
// the rectangle it points at and which edge carries its arrow, and close it. It shows the category's name,
// description and score text, a message line (only for a category the player has already scored) and a submit
// control, and tells the tip positioner (ToolTipsDisplayedEvent) and the cells (ToggleSubmitToolEvent) that it shows.
// It registers in the service locator from its creation until it goes. Bound properties: "ShowTip" (also "IsShown"),
// "Category" (also "TipTitle"), "Description", "Score", "ShowDetails", "ShowScore", "ShowSubmit", "EnableSubmit",
// "ShowTopArrow", "ShowBottomArrow", "MessageText", "ShowMessage"; command "SubmitTurn". Main thread.

#include "core/games/RollCategory.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <functional>
#include <optional>
#include <string>

namespace ruvo::ui {

class TutorialNewGameboardViewModelVeo;

class TutorialSubmitToolViewModel : public ViewModel {
public:
    enum class ArrowLocation { Top = 0, Bottom = 1 };

    static void Register(engine::TypeRegistry& registry);

    void ShowScoreTip(RollCategory category, uikit::RectTransform* target, ArrowLocation arrow);
    void Hide();
    // The submit control: the board submits the turn and the tip closes.
    void SubmitTurn();

    bool IsShown() const { return _showTip; }
    // The category the tip shows, none while hidden.
    std::optional<RollCategory> Category() const { return _showTip ? _category : std::nullopt; }
    uikit::RectTransform* Target() const { return _target.Get(); }
    ArrowLocation ArrowPosition() const { return _arrow; }
    const std::string& CategoryName() const { return _categoryName; }
    std::string TipTitle() const { return _showTip ? _categoryName : std::string(); }
    const std::string& Description() const { return _description; }
    const std::string& Score() const { return _score; }
    bool EnableSubmit() const { return _enableSubmit; }
    bool ShowDetails() const { return _showDetails; }
    bool ShowScore() const { return _showScore; }
    bool ShowTip() const { return _showTip; }
    bool ShowSubmit() const { return _showSubmit; }
    void SetShowSubmit(bool value);
    bool ShowTopArrow() const { return _showTip && _arrow == ArrowLocation::Top; }
    bool ShowBottomArrow() const { return _showTip && _arrow == ArrowLocation::Bottom; }
    std::string MessageText() const;
    bool ShowMessage() const { return !MessageText().empty(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    TutorialNewGameboardViewModelVeo* Board() const;
    float KeepInside(float x) const;

    std::optional<RollCategory> _category;
    engine::Handle<uikit::RectTransform> _target;
    ArrowLocation _arrow = ArrowLocation::Bottom;
    std::string _categoryName;
    std::string _description;
    std::string _score;
    bool _forceHideMessage = false;
    bool _enableSubmit = false;
    bool _showDetails = false;
    bool _showScore = false;
    bool _showTip = false;
    bool _showSubmit = false;
    bool _registered = false;
    // The board above it: the tip is part of the board's screen and goes with it.
    TutorialNewGameboardViewModelVeo* _gameBoardViewModel = nullptr;
    std::function<void()> _toggleSubmitToolEventHandler;
};

} // namespace ruvo::ui
