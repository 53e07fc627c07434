/*
 * Looks up a bool property by name on the nearest view model above another one, through the shared
 * type registry.
 */
#include "ui/framework/viewmodel/EnclosingViewModel.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "ui/framework/viewmodel/ViewModel.h"

namespace ruvo::ui {

bool EnclosingViewModelFlag(const ViewModel& viewModel, const std::string& propertyName)
{
    // Starting at the parent object keeps the search from finding viewModel itself.
    const auto* parent = viewModel.GetGameObject().Parent();
    auto* enclosing = parent ? parent->GetComponentInParent<ViewModel>(true) : nullptr;
    if (!enclosing)
        return false;
    // typeid of the dereferenced pointer gives the derived class, where screens register their own
    // properties.
    const auto* type = engine::TypeRegistry::Shared().Find(typeid(*enclosing));
    const auto* property = type ? type->FindProperty(propertyName) : nullptr;
    if (!property)
        return false;
    const auto value = property->Get(*enclosing);
    const bool* flag = value.TryGet<bool>();
    return flag && *flag;
}

} // namespace ruvo::ui
