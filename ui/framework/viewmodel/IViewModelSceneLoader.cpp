/*
 * Names a view model by its dynamic type, so a base reference yields the derived class.
 */
#include "ui/framework/viewmodel/IViewModelSceneLoader.h"

#include "ui/framework/viewmodel/ViewModel.h"

#include <typeinfo>

namespace ruvo::ui {

std::string IViewModelSceneLoader::ViewModelName(const ViewModel& viewModel)
{
    return DomainEventType {typeid(viewModel)}.SimpleName();
}

} // namespace ruvo::ui
