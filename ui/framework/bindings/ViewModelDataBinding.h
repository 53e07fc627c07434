#pragma once

#include "platform/engine/Handle.h"
#include "ui/framework/bindings/PropertyBinding.h"
#include "ui/framework/viewmodel/ViewModel.h"

namespace ruvo::ui {

// Hands each value of a property of the enclosing view model to another view model (by default the one on its own
// object) as that view model's data.
class ViewModelDataBinding : public PropertyBinding {
public:
    engine::Handle<ViewModel> _targetViewModel;
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Start() override;
};

} // namespace ruvo::ui
