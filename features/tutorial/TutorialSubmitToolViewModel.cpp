#include "features/tutorial/TutorialSubmitToolViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "ui/localization/RollCategoryLocalizedNames.h"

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
    CommonServiceFactory::Register<TutorialSubmitToolViewModel>(
        std::shared_ptr<TutorialSubmitToolViewModel>(std::shared_ptr<void>(), this));
    _registered = true;
}

void TutorialSubmitToolViewModel::OnDestroy()
{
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
    RaiseAllPropertiesChanged();
}

void TutorialSubmitToolViewModel::Hide()
{
    _category.reset();
    _target = nullptr;
    RaiseAllPropertiesChanged();
}

} // namespace ruvo::ui
