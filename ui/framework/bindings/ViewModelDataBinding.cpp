/*
 * Passes each received value on as the data of a target view model, which is the configured one or
 * else the one on the same object.
 */
#include "ui/framework/bindings/ViewModelDataBinding.h"

#include "platform/engine/Console.h"

namespace ruvo::ui {

void ViewModelDataBinding::Start()
{
    // Resolved before the base class starts, so a value delivered from then on finds its target.
    if (!_targetViewModel)
        _targetViewModel = GetComponent<ViewModel>();
    PropertyBinding::Start();
}

void ViewModelDataBinding::ReceiveValue(const engine::Value& value)
{
    if (ViewModel* target = _targetViewModel.Get()) {
        target->SetData(value);
        return;
    }
    engine::Console::LogWarning(
        "Target viewmodel is null either serialize a viewmodel or add a VM to this game object. ("
        + HierarchyPath(&GetGameObject()) + ")");
}

} // namespace ruvo::ui
