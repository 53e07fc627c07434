/*
 * Shows and hides interface elements from a bound value, through a view model's visibility or a
 * canvas group. Each binding looks up its targets once, in Start or Awake, and ReceiveValue then
 * turns the value into a shown or hidden state and applies it. ObjectVisibleBinding also remembers
 * its last state and ignores every value if its setup failed.
 */
#include "ui/framework/bindings/EnableBindings.h"

#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"

namespace ruvo::ui {

// --- VisibleBinding ---

bool VisibleBinding::ConvertValue(const engine::Value& value)
{
    // The inequality flips the result when _inverse is set. A value that is not a boolean counts
    // as false, so with _inverse it shows the element.
    return IsBooleanTrue(value) != _inverse;
}

void VisibleBinding::Start()
{
    // With _setCanvasAlphaOnly the handle stays empty, which sends ReceiveValue on to the canvas
    // group.
    if (!_setCanvasAlphaOnly)
        _targetViewModel = GetComponent<ViewModel>();
    _canvasGroup = GetComponent<uikit::CanvasGroup>();
    PropertyBinding::Start();
}

void VisibleBinding::ReceiveValue(const engine::Value& value)
{
    const bool visible = ConvertValue(value);
    if (ViewModel* viewModel = _targetViewModel.Get()) {
        Presentation().SetIsVisible(*viewModel, visible);
        return;
    }
    if (uikit::CanvasGroup* group = _canvasGroup.Get()) {
        group->Alpha = visible ? 1.0f : 0.0f;
        if (_changeBlocksRaycasts) {
            group->BlocksRaycasts = visible;
            group->Interactable = visible;
        }
    }
}

// --- ObjectVisibleBinding ---

bool ObjectVisibleBinding::ConvertValue(const engine::Value& value)
{
    return IsBooleanTrue(value) != _inverse;
}

void ObjectVisibleBinding::Awake()
{
    PropertyBinding::Awake();
    _canvasGroup = GetComponent<uikit::CanvasGroup>();
    // Read before Apply first overwrites the flag; taken after a hide, it would be false and the
    // group would never block input again.
    if (_canvasGroup)
        _originallyBlockedRaycasts = _canvasGroup->BlocksRaycasts;
    else if (!_isViewModel)
        _successfulSetup = false; // nothing to hide the object with
    if (_setIgnoreLayout) {
        _layoutElement = GetComponent<uikit::LayoutElement>();
        if (!_layoutElement)
            _successfulSetup = false;
    }
    if (_resetScrollRect) {
        // A scroll view set explicitly wins over one on the binding's own object.
        _scrollRect = _targetScrollRect ? _targetScrollRect.Get() : GetComponent<uikit::ScrollRect>();
        if (!_scrollRect)
            _successfulSetup = false;
    }
    if (_isViewModel) {
        _viewModel = GetComponent<ViewModel>();
        if (_viewModel)
            _viewModel->DisableVisibilityChangedOptimisations = true;
        else
            _successfulSetup = false;
    }
    if (!_successfulSetup)
        engine::Console::LogError("There was an error when setting up the HideObjectBinding on: " + Name());
}

void ObjectVisibleBinding::ReceiveValue(const engine::Value& value)
{
    if (!_successfulSetup) {
        engine::Console::LogWarning("Received Value ignored as there was an error in setup.");
        return;
    }
    Apply(ConvertValue(value));
}

void ObjectVisibleBinding::Apply(bool state)
{
    // The state is empty until the first value, so that one applies whether it shows or hides.
    if (_previousState && *_previousState == state)
        return;
    _previousState = state;
    if (ViewModel* viewModel = _isViewModel ? _viewModel.Get() : nullptr) {
        Presentation().SetIsVisible(*viewModel, state);
    } else if (uikit::CanvasGroup* group = _canvasGroup.Get()) {
        group->Alpha = state ? 1.0f : 0.0f;
        // A group that did not block input at creation stays that way when shown: true && false
        // gives false.
        group->BlocksRaycasts = state && _originallyBlockedRaycasts;
    }
    if (uikit::LayoutElement* element = _setIgnoreLayout ? _layoutElement.Get() : nullptr)
        element->IgnoreLayout = !state;
    // Resets only on showing. The start is position 1 on the vertical axis and 0 on the horizontal
    // one.
    if (uikit::ScrollRect* scroll = _resetScrollRect && state ? _scrollRect.Get() : nullptr) {
        if (scroll->Vertical && scroll->VerticalNormalizedPosition() != 1.0f)
            scroll->SetVerticalNormalizedPosition(1);
        else if (scroll->Horizontal && scroll->HorizontalNormalizedPosition() != 0.0f)
            scroll->SetHorizontalNormalizedPosition(0);
    }
}

void ObjectVisibleBinding::UnBind()
{
    PropertyBinding::UnBind();
    // Forgotten so that the first value after a new bind is applied even if it equals the last
    // state.
    _previousState.reset();
}

} // namespace ruvo::ui
