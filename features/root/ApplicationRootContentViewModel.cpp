#include "features/root/ApplicationRootContentViewModel.h"

#include "platform/engine/GameObject.h"
#include "ui/framework/bindings/library/ComparisonBindings.h"
#include "ui/framework/viewmodel/TandriApplication.h"

namespace ruvo::ui {

void ApplicationRootContentViewModel::Register(engine::TypeRegistry& registry)
{
    registry.Define<ApplicationRootContentViewModel, ViewModel>("ApplicationRootContentViewModel").Creatable();
}

RootScreens ApplicationRootContentViewModel::RootScreen()
{
    if (!_rootScreenOrderFound) {
        if (const auto* binding = GetGameObject().GetComponent<IntEqualActiveBinding>()) {
            _rootScreen = static_cast<RootScreens>(binding->TargetInt());
            _rootScreenOrderFound = true;
        }
    }
    return _rootScreen;
}

void ApplicationRootContentViewModel::HandleSegueComplete()
{
    ViewModel::HandleSegueComplete();
    // On the framework host: the page that slid out may be inactive by now and could not run it.
    if (SegueFinished)
        TandriApplication::StartApplicationCoroutine(
            CallSegueFinishedNextStep(engine::Handle<ApplicationRootContentViewModel>(this)), "SegueFinished");
}

engine::Routine ApplicationRootContentViewModel::CallSegueFinishedNextStep(
    engine::Handle<ApplicationRootContentViewModel> container)
{
    // The page's layout settles in the step after the segue; the root hears of the slide's end then.
    co_await engine::WaitForNextFrame {};
    if (auto* alive = container.Get(); alive && alive->SegueFinished)
        alive->SegueFinished();
}

} // namespace ruvo::ui
