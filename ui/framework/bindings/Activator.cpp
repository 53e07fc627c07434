#include "ui/framework/bindings/Activator.h"

#include <algorithm>

namespace ruvo::ui {

void Activator::RegisterViewModel(ViewModel* viewModel)
{
    if (viewModel)
        _viewModels.emplace_back(viewModel);
}

void Activator::UnregisterViewModel(ViewModel* viewModel)
{
    auto it = std::find_if(_viewModels.begin(), _viewModels.end(),
        [viewModel](const engine::Handle<ViewModel>& entry) { return entry.Get() == viewModel; });
    if (it != _viewModels.end())
        _viewModels.erase(it);
    std::erase_if(_viewModels, [](const engine::Handle<ViewModel>& entry) { return !entry; });
}

std::vector<ViewModel*> Activator::ViewModels() const
{
    std::vector<ViewModel*> alive;
    for (const auto& entry : _viewModels)
        if (ViewModel* viewModel = entry.Get())
            alive.push_back(viewModel);
    return alive;
}

} // namespace ruvo::ui
