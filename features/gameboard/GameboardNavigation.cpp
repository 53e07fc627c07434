/*
 * Answers whether a screen is the navigation stack's current view and pops that stack; without a
 * registered stack the answer is false and the pop does nothing.
 */
#include "features/gameboard/GameboardNavigation.h"

#include "core/common/CommonServiceFactory.h"
#include "ui/framework/viewmodel/IRootViewStack.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/navigation/RootViewStack.h"

namespace ruvo::ui {

bool GameboardNavigation::IsOnTop(const IGameboardScreen* screen) const
{
    const auto* stack = CommonServiceFactory::GetServiceIfExists<IRootViewStack>();
    // Null for a null screen or one that is not a view.
    const auto* view = dynamic_cast<const ViewModel*>(screen);
    return stack && view && stack->Current() == view;
}

void GameboardNavigation::Pop()
{
    if (auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>())
        stack->Pop();
}

} // namespace ruvo::ui
