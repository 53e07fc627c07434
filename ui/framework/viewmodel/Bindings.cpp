/*
 * Finds the view model for a binding by searching from its component upwards, and reads through
 * reflection which data types a SetData accepts. A view model already set keeps Start from binding
 * at all.
 */
#include "ui/framework/viewmodel/Bindings.h"

#include "platform/engine/Console.h"

#include <algorithm>
#include <typeinfo>

namespace ruvo::ui {

void ViewModelBinding::Start()
{
    if (!_viewModel)
        Bind(false);
}

ViewModel* ViewModelBinding::Bind(bool seekOnly)
{
    _complete = false;
    if (seekOnly && _useSpecificViewModel && _viewModel)
        return _viewModel.Get();
    // A seek that gets here still stores what it finds, replacing the previous view model; it only
    // leaves out OnBound.
    _viewModel = GetComponentInParent<ViewModel>(true);
    if (!_viewModel)
        engine::Console::LogWarning(
            "No ViewModel was found for, " + Name() + " (" + typeid(*this).name() + ") to bind to.");
    if (!seekOnly)
        OnBound();
    return _viewModel.Get();
}

void ViewModelBinding::Register(engine::TypeRegistry& registry)
{
    registry.Define<ViewModelBinding, engine::Reflectable>("ViewModelBinding")
        .Setting("_useSpecificViewModel", &ViewModelBinding::_useSpecificViewModel)
        .Setting("ViewModel", &ViewModelBinding::_viewModel);
}

bool SupportedDataTypes::Accepts(std::type_index type) const
{
    return std::find(bindingTypes.begin(), bindingTypes.end(), type) != bindingTypes.end();
}

const SupportedDataTypes* SupportedDataTypesOf(const engine::TypeInfo& type)
{
    // A SetData without the mark is passed over, and the first marked one decides.
    for (const engine::MethodInfo* method : type.FindMethods("SetData"))
        if (const auto* declared = method->Marks.Find<SupportedDataTypes>())
            return declared;
    return nullptr;
}

} // namespace ruvo::ui
