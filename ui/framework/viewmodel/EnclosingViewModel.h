#pragma once

// Reads a flag of the view model that encloses another one, by its registered property name, for views that follow
// their screen's state without holding a reference to the screen. Main thread.

#include <string>

namespace ruvo::ui {

class ViewModel;

// The bool property named propertyName of the nearest view model strictly above the object of viewModel; false when
// there is none or it has no such bool property (it does not look further up).
bool EnclosingViewModelFlag(const ViewModel& viewModel, const std::string& propertyName);

} // namespace ruvo::ui
