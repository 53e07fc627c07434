#pragma once

// Announces a view-model property with its current value read through the class's registered getter, so that
// every binding receives the value itself rather than having to read it back. Main thread.

#include "platform/engine/Reflection.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace ruvo::ui {

inline void AnnounceProperty(ViewModel& model, std::string_view name)
{
    const auto* type = engine::TypeRegistry::Shared().Find(std::type_index(typeid(model)));
    const auto* property = type ? type->FindProperty(name) : nullptr;
    if (property && property->Get)
        model.RaisePropertyChanged(name, property->Get(model));
    else
        model.RaisePropertyChanged(name);
}

} // namespace ruvo::ui
