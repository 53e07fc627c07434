#include "ui/framework/bindings/ViewModelPresentation.h"

#include "platform/engine/GameObject.h"
#include "ui/framework/viewmodel/ViewModel.h"

namespace ruvo::ui {

namespace {
std::shared_ptr<IViewModelPresentation>& Current()
{
    static std::shared_ptr<IViewModelPresentation> current = std::make_shared<DirectViewModelPresentation>();
    return current;
}
} // namespace

void DirectViewModelPresentation::Transition(ViewModel& viewModel, Segue*, bool)
{
    viewModel.GetGameObject().SetActive(true);
}

void DirectViewModelPresentation::TransitionOut(ViewModel& viewModel, bool)
{
    if (!viewModel.stayActiveWhenOut)
        viewModel.GetGameObject().SetActive(false);
}

void DirectViewModelPresentation::TransitionTo(ViewModel& from, Segue* segue, ViewModel& to, bool reverseEdge)
{
    TransitionOut(from, reverseEdge);
    Transition(to, segue, reverseEdge);
}

IViewModelPresentation& Presentation()
{
    return *Current();
}

void SetPresentation(std::shared_ptr<IViewModelPresentation> presentation)
{
    Current() = presentation ? std::move(presentation) : std::make_shared<DirectViewModelPresentation>();
}

} // namespace ruvo::ui
