#pragma once

// The base of every binding that ties one visual element to one named property of the nearest view model above it.
// At start it finds, on its own object and then on each parent, the first view model whose registered class
// publishes the member (a property, or with a tag the accessor pair "Get" + name (tag) and "Set" + name (value,
// tag)), reads the current value into ReceiveValue and subscribes to later changes of that name. Two-way bindings
// write back through SendValue. Members are looked up once per bind and then reached through the kept handles.
//
// Concrete bindings override ReceiveValue (and, when they need to, OnPreFirstNotify, OnBound, CommitChanges) and
// call the base's Start and OnDestroy when they extend them. Main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"
#include "ui/framework/viewmodel/Bindings.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <optional>
#include <string>

namespace ruvo::ui {

// "->Root->Parent->Object": the names from the root down, each after "->" ("null" without an object).
std::string HierarchyPath(const engine::GameObject* object);
// A binding's class name for messages (the readable C++ name).
std::string BindingClassName(const engine::Component& binding);
// The basic kind (bool, the integer widths, float, double, text) a reflected type is, if it is one of them.
std::optional<engine::Value::Kind> BasicKindOf(const engine::ValueType& type);

class PropertyBinding : public engine::Component, public engine::Reflectable, public IBinding {
public:
    enum class BindType { None = 0, Methods = 1, Property = 2 };

    // Settings.
    std::string propertyName; // the property, or the name part of the tagged accessors; empty: ignored
    engine::Value bindingTag; // set at run time (a collection gives its items' bindings an index)
    float receiveDelaySeconds = 0; // game time before each value applies, while active in the hierarchy
    bool optional = false; // no warning when no view model publishes the member

    static void Register(engine::TypeRegistry& registry);

    // Searches the object and its parents for a view model that publishes the member; answers it, or nullptr.
    ViewModel* Bind(bool seekOnly) override;
    // Tries one view model: true when the binding attached to it.
    bool Bind(ViewModel* viewModel, bool seekOnly);
    virtual void UnBind();
    virtual void CommitChanges() { }
    virtual void OnPreFirstNotify(bool /*seekOnly*/) { }
    virtual void OnBound() { _isBindingComplete = true; }
    virtual void ReceiveValue(const engine::Value& /*value*/) { }
    // Whether a member of this type can feed the binding; the load-time check (BindingCheck.h) asks. The base takes
    // any type; a binding whose ReceiveValue needs one kind of value says so.
    virtual bool AcceptsType(const engine::ValueType& /*type*/) const { return true; }
    // Writes a value back: converted to the bound type (basic types from text or none), then through the tagged
    // setter or the property. Failures reach the caller.
    virtual void SendValue(const engine::Value& value);

    ViewModel* GetViewModel() const { return _viewModel.Get(); }
    // Moves the subscription to another view model (or none) without a first notification; the handles stay.
    void SetViewModel(ViewModel* viewModel);
    const engine::PropertyInfo* TargetPropertyInfo() const { return _propInfo; }
    bool IsBindingComplete() const { return _isBindingComplete; }
    // The bound value type, when one is known.
    const std::optional<engine::ValueType>& DataType() const { return _dataType; }

    // The listener registered on the view model.
    void HandlePropertyChanged(bool wasValueProvided, const engine::Value& newValue);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void FirstNotify(ViewModel& viewModel, BindType kind, bool seekOnly);
    void Subscribe(ViewModel* viewModel);
    void Unsubscribe();
    void Process(bool wasValueProvided, const engine::Value& newValue);
    engine::Routine DelayedProcess(bool wasValueProvided, engine::Value newValue);
    std::string NoViewModelWarning() const;
    bool HasTag() const { return !bindingTag.IsNone(); }

    engine::Handle<ViewModel> _viewModel;
    const engine::PropertyInfo* _propInfo = nullptr;
    const engine::MethodInfo* _getMethodInfo = nullptr;
    const engine::MethodInfo* _setMethodInfo = nullptr;
    std::optional<engine::ValueType> _dataType;
    PropertyChangedListener _handlePropertyChangedDelegate;
    bool _isBindingComplete = false;
    engine::Handle<ViewModel> _subscribedTo; // where the listener is registered, under _subscribedName
    PropertyChangedListener _subscribedListener;
    std::string _subscribedName;
};

} // namespace ruvo::ui
