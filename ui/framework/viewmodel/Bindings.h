#pragma once

// The contracts by which bindings find their view model, the binding that only finds and holds one, and the markers
// a view model class and a binding setting carry.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <typeindex>
#include <vector>

namespace ruvo::ui {

class IBinding {
public:
    virtual ~IBinding() = default;
    // Finds and attaches the view model; answers it, or nullptr.
    virtual ViewModel* Bind(bool seekOnly) = 0;
};

class IMultipleBinding {
public:
    virtual ~IMultipleBinding() = default;
    virtual std::vector<ViewModel*> Bind(bool seekOnly) = 0;
};

// A binding that needs a view model but no property.
class ViewModelBinding : public engine::Component, public engine::Reflectable, public IBinding {
public:
    ViewModel* Bind(bool seekOnly) override;
    virtual void UnBind() { _viewModel = nullptr; }
    virtual void OnBound() { _complete = true; }

    bool IsBindingComplete() const { return _complete; }
    bool UseSpecificViewModel() const { return _useSpecificViewModel; }
    void SetUseSpecificViewModel(bool value) { _useSpecificViewModel = value; }
    ViewModel* BoundViewModel() const { return _viewModel.Get(); }
    // What a scene stores: the view model to keep.
    void SetViewModel(ViewModel* viewModel) { _viewModel = viewModel; }

    // The settings a scene stores for this class (for loading and cloning by name).
    static void Register(engine::TypeRegistry& registry);

protected:
    void Start() override;

private:
    bool _complete = false;
    bool _useSpecificViewModel = false;
    engine::Handle<ViewModel> _viewModel;
};

// Placed on a view model class's SetData: the data types it accepts, read by the mixed collection binding to choose a
// template per element type. Attach with TypeBuilder::MarkMember("SetData", Value::Boxed(SupportedDataTypes {...})).
struct SupportedDataTypes {
    std::vector<std::type_index> bindingTypes;
    bool Accepts(std::type_index type) const;
};

// The declared types of the class's SetData (its own or a base's), or nullptr when it declares none.
const SupportedDataTypes* SupportedDataTypesOf(const engine::TypeInfo& type);

// Marks a binding's property-name setting for the scene editor, which offers the view model's members there; no
// effect at run time.
struct TargetsMemberProperty { };

} // namespace ruvo::ui
