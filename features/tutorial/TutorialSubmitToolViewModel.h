#pragma once

// The score tip of the scripted first game's board: the tutorial cells open it over their score with the category,
// where it points and which way its arrow points, and close it. Its bubble (scene-set) moves to the cell's target:
// below it with the arrow on top, above it with the arrow below; without a target the bubble stays where it is. It
// registers in the service locator while it is loaded. Bound properties: "IsShown", "TipTitle" (the category's name),
// "ShowTopArrow", "ShowBottomArrow". Main thread.

#include "core/games/RollCategory.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <optional>
#include <string>

namespace ruvo::ui {

class TutorialSubmitToolViewModel : public ViewModel {
public:
    enum class ArrowLocation { Top = 0, Bottom = 1 };

    static void Register(engine::TypeRegistry& registry);

    // Scene setting: the bubble that moves to the cell.
    engine::Handle<uikit::RectTransform> _bubble;

    void ShowScoreTip(RollCategory category, uikit::RectTransform* target, ArrowLocation arrow);
    void Hide();

    bool IsShown() const { return _category.has_value(); }
    std::optional<RollCategory> Category() const { return _category; }
    uikit::RectTransform* Target() const { return _target.Get(); }
    std::string TipTitle() const;
    bool ShowTopArrow() const { return IsShown() && _arrow == ArrowLocation::Top; }
    bool ShowBottomArrow() const { return IsShown() && _arrow == ArrowLocation::Bottom; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void MoveBubbleToTarget();

    std::optional<RollCategory> _category;
    engine::Handle<uikit::RectTransform> _target;
    ArrowLocation _arrow = ArrowLocation::Bottom;
    bool _registered = false;
};

} // namespace ruvo::ui
