/*
 * Turns the narrow navigation calls of the start-up screens into calls on the shared view stack,
 * fixing the flags those screens have no say in. The stack is looked up anew for each call and
 * nothing is cached, so an adapter may be built before the stack is registered. The transition and
 * on-top questions go to the view model itself and don't need the stack.
 */
#include "ui/shell/NavigationAdapters.h"

#include "core/common/CommonServiceFactory.h"
#include "ui/navigation/RootViewStack.h"

namespace ruvo::shell {

namespace {

ui::RootViewStack* Stack()
{
    return CommonServiceFactory::GetServiceIfExists<ui::RootViewStack>();
}

} // namespace

void RootViewStackSplashNavigation::RemoveIsolatedViews()
{
    if (auto* stack = Stack())
        stack->RemoveAllIsolatedViews();
}

void RootViewStackSplashNavigation::Push(ui::ViewModel& viewModel)
{
    // The splash covers the current screen: not isolated, no back.
    if (auto* stack = Stack())
        stack->Push(&viewModel, false, false);
}

void RootViewStackSplashNavigation::ReplaceCurrentFromBehind(ui::ViewModel& viewModel)
{
    if (auto* stack = Stack()) {
        // The new view goes in behind first, so the pop uncovers it; popping first would uncover
        // the view below, and the new one would land behind that.
        stack->AddViewBehindCurrentView(&viewModel, false, false);
        stack->Pop();
    }
}

void RootViewStackSplashNavigation::AddViewBehind(ui::ViewModel& viewModel, ui::ViewModel& front, bool allowBack)
{
    if (auto* stack = Stack())
        stack->AddViewBehindView(&viewModel, &front, false, allowBack);
}

void RootViewStackSplashNavigation::PopWithoutTransitions(ui::ViewModel& viewModel)
{
    if (auto* stack = Stack())
        stack->PopWithoutTransitions(&viewModel);
}

void RootViewStackSplashNavigation::PopTop()
{
    if (auto* stack = Stack())
        stack->Pop();
}

bool RootViewStackSplashNavigation::IsTransitioning(const ui::ViewModel& viewModel) const
{
    return viewModel.IsTransitioning();
}

bool RootViewStackSplashNavigation::IsActiveAndOnTop(const ui::ViewModel& viewModel) const
{
    return viewModel.IsActiveAndOnTopOfViewStack();
}

void RootViewStackSplashNavigation::PopBackTo(ui::ViewModel& viewModel)
{
    if (auto* stack = Stack())
        stack->Pop(&viewModel);
}

void RootViewStackTabletStack::SetPrepareToPush(std::function<bool(ui::ViewModel*)> veto)
{
    // The veto is stored on the stack alone; set while no stack is registered, it is dropped and
    // not applied later.
    if (auto* stack = Stack())
        stack->PrepareToPush = std::move(veto);
}

ui::ViewModel* RootViewStackTabletStack::Top() const
{
    auto* stack = Stack();
    return stack ? stack->Current() : nullptr;
}

bool RootViewStackTabletStack::IsMainMenuOnTop() const
{
    auto* top = Top();
    return top && ui::RootViewStack::IsRootViewModel(top);
}

void RootViewStackTabletStack::PopToMainMenu()
{
    auto* stack = Stack();
    auto* views = CommonServiceFactory::GetServiceIfExists<ui::Views>();
    // Pop is not called without a main menu view to name as its target.
    if (stack && views && views->MainMenu())
        stack->Pop(views->MainMenu());
}

void RootViewStackTabletStack::Clear()
{
    if (auto* stack = Stack())
        stack->Clear();
}

} // namespace ruvo::shell
