/*
 * Drives a single score tip bubble. Showing it stores the category, target and arrow, places the
 * bubble, and only then announces the properties, so bindings read one consistent state. The
 * stored category doubles as the shown flag, and hiding simply clears it along with the target.
 */
#include "features/tutorial/TutorialSubmitToolViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "ui/localization/RollCategoryLocalizedNames.h"
#include "ui/widgets/TransformExtensions.h"

#include <memory>

namespace ruvo::ui {

void TutorialSubmitToolViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = TutorialSubmitToolViewModel;
    if (registry.Find(typeid(VM)))
        return;
    registry.Define<VM, ViewModel>("TutorialSubmitToolViewModel")
        .Creatable()
        .Property("IsShown", &VM::IsShown)
        .Property("TipTitle", &VM::TipTitle)
        .Property("ShowTopArrow", &VM::ShowTopArrow)
        .Property("ShowBottomArrow", &VM::ShowBottomArrow);
}

void TutorialSubmitToolViewModel::Start()
{
    ViewModel::Start();
    // The aliasing shared pointer carries this address without owning the object: dropping the
    // entry deletes nothing, and the entry keeps nothing alive, so OnDestroy has to withdraw it.
    CommonServiceFactory::Register<TutorialSubmitToolViewModel>(
        std::shared_ptr<TutorialSubmitToolViewModel>(std::shared_ptr<void>(), this));
    _registered = true;
}

void TutorialSubmitToolViewModel::OnDestroy()
{
    // The pointer comparison leaves the entry alone when another instance has registered since.
    if (_registered && CommonServiceFactory::GetServiceIfExists<TutorialSubmitToolViewModel>() == this)
        CommonServiceFactory::Unregister<TutorialSubmitToolViewModel>();
    ViewModel::OnDestroy();
}

std::string TutorialSubmitToolViewModel::TipTitle() const
{
    return _category ? RollCategoryLocalizedNames::GetLocalizedName(*_category) : std::string();
}

void TutorialSubmitToolViewModel::ShowScoreTip(RollCategory category, uikit::RectTransform* target, ArrowLocation arrow)
{
    _category = category;
    _target = target;
    _arrow = arrow;
    MoveBubbleToTarget();
    RaiseAllPropertiesChanged();
}

void TutorialSubmitToolViewModel::MoveBubbleToTarget()
{
    auto* bubble = _bubble.Get();
    auto* target = _target.Get();
    if (!bubble || !target)
        return;
    // The arrow on top points up at the cell from below it; the arrow below points down at it from above.
    const bool above = _arrow == ArrowLocation::Bottom;
    const auto rect = target->GetRect();
    const auto edge = target->LocalToWorldMatrix().MultiplyPoint(
        {rect.X + rect.Width * 0.5f, above ? rect.YMax() : rect.YMin(), 0});
    // The pivot is the bubble's point that lands on the target's edge: its bottom middle when
    // above, its top middle when below, so the bubble extends away from the target instead of
    // covering it.
    bubble->SetPivot({0.5f, above ? 0.0f : 1.0f});
    TransformExtensions::SetWorldPosition(*bubble, edge);
}

void TutorialSubmitToolViewModel::Hide()
{
    _category.reset();
    _target = nullptr;
    RaiseAllPropertiesChanged();
}

} // namespace ruvo::ui
