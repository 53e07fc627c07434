#pragma once

// Three further ways of showing and hiding from a bound value: EnableBinding<T> switches one component of type T on
// its object on and off (with the delays and segues of the active bindings), VisibleBinding sets its view model's
// visibility or a canvas group's transparency, and ObjectVisibleBinding hides an object without deactivating it.

#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "ui/framework/bindings/Comparison.h"
#include "ui/framework/bindings/PendingChange.h"
#include "ui/framework/bindings/PropertyBinding.h"
#include "ui/framework/bindings/ViewModelPresentation.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <optional>

namespace ruvo::ui {

// Switches the T on its own object from a boolean (true only for the boolean true). Each new state acts once; a
// delayed change runs on the framework host and is dropped when the value changes back before it is due.
template<class T> class EnableBinding : public PropertyBinding {
public:
    bool _inverse = false;
    float _activateDelaySeconds = 0;
    float _deactivateDelaySeconds = 0;
    bool _useSegues = false;
    bool _onlySegueOut = false;
    bool _onlySegueIn = false;

    virtual bool ConvertValue(const engine::Value& value) { return IsBooleanTrue(value) != _inverse; }
    // A member that is never the boolean true would hold the component in one state for ever.
    bool AcceptsType(const engine::ValueType& type) const override { return CanBeBoolean(type); }

    void ReceiveValue(const engine::Value& value) override
    {
        _pending.Switch(ConvertValue(value), _activateDelaySeconds, _deactivateDelaySeconds,
            [self = engine::Handle<EnableBinding>(this)](bool state) {
                if (EnableBinding* alive = self.Get())
                    alive->Apply(state);
            });
    }

    T* Target() const { return _component.Get(); }
    bool HasPendingChange() const { return _pending.IsPending(); }

protected:
    void Start() override
    {
        _component = GetComponent<T>();
        PropertyBinding::Start();
        if (_useSegues)
            _targetViewModel = GetComponent<ViewModel>();
    }
    void OnDestroy() override
    {
        _pending.Stop();
        PropertyBinding::OnDestroy();
    }

private:
    void Apply(bool state)
    {
        T* component = _component.Get();
        if (ViewModel* viewModel = _useSegues ? _targetViewModel.Get() : nullptr) {
            if (state) {
                if (_onlySegueOut && component)
                    component->SetEnabled(true);
                else if (!_onlySegueOut)
                    Presentation().Transition(*viewModel, nullptr, false);
            } else {
                if (_onlySegueIn && component)
                    component->SetEnabled(false);
                else if (!_onlySegueIn)
                    Presentation().TransitionOut(*viewModel, false);
            }
            return;
        }
        if (component && component->Enabled() != state)
            component->SetEnabled(state);
    }

    engine::Handle<ViewModel> _targetViewModel;
    engine::Handle<T> _component;
    PendingChange _pending {"EnableBinding delayed change"};
};

// On while the integer comparison of the value with _targetInt holds; a value without an integer reading is off
// whatever _inverse says.
template<class T> class IntComparisonEnableBinding : public EnableBinding<T> {
public:
    int _targetInt = 0;
    ComparisonType _comparison = ComparisonType::Equal;

    bool ConvertValue(const engine::Value& value) override
    {
        const std::optional<std::int64_t> number = ReadInteger(value);
        if (!number)
            return false;
        return Compare(*number, _targetInt, _comparison) != this->_inverse;
    }
    bool AcceptsType(const engine::ValueType& type) const override { return HasIntegerReading(type); }
};

class ImageEnableBinding final : public EnableBinding<uikit::Image> { };
class MaskEnableBinding final : public EnableBinding<uikit::Mask> { };
class LayoutGroupEnabledBinding final : public EnableBinding<uikit::LayoutGroup> { };
class ContentSizeFitterEnabledBinding final : public EnableBinding<uikit::ContentSizeFitter> { };

// Sets its view model's visibility from a boolean, or, without one (or with _setCanvasAlphaOnly), the canvas
// group's alpha (and with _changeBlocksRaycasts its input blocking and interactivity). Every value applies.
class VisibleBinding : public PropertyBinding {
public:
    bool _inverse = false;
    bool _changeBlocksRaycasts = false;
    bool _setCanvasAlphaOnly = false;

    virtual bool ConvertValue(const engine::Value& value);
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Start() override;

private:
    engine::Handle<ViewModel> _targetViewModel;
    engine::Handle<uikit::CanvasGroup> _canvasGroup;
};

// Hides its object without deactivating it: the canvas group's alpha (input blocked only while shown, and only when
// it blocked input at creation), or with _isViewModel its view model's visibility; optionally out of its layout
// while hidden, and a scroll view back at its start when shown. Settings are read at creation.
class ObjectVisibleBinding : public PropertyBinding {
public:
    bool _inverse = false;
    bool _setIgnoreLayout = false;
    bool _isViewModel = false;
    bool _resetScrollRect = false;
    engine::Handle<uikit::ScrollRect> _targetScrollRect;

    virtual bool ConvertValue(const engine::Value& value);
    void ReceiveValue(const engine::Value& value) override;
    void UnBind() override;
    bool SuccessfulSetup() const { return _successfulSetup; }

protected:
    void Awake() override;

private:
    void Apply(bool state);

    engine::Handle<uikit::CanvasGroup> _canvasGroup;
    engine::Handle<uikit::LayoutElement> _layoutElement;
    engine::Handle<uikit::ScrollRect> _scrollRect;
    engine::Handle<ViewModel> _viewModel;
    std::optional<bool> _previousState;
    bool _originallyBlockedRaycasts = false;
    bool _successfulSetup = true;
};

} // namespace ruvo::ui
