/*
 * Makes room for the on-screen keyboard and puts focus into fields when they are enabled. The
 * resizer remembers the content's original layout in Start(), follows the keyboard's share of the
 * screen in LateUpdate() and starts a delayed restore when focus goes. The two focus components
 * share one routine, AfterTransition(), and differ only in the field type they look up.
 */
#include "ui/widgets/TextInputHelpers.h"

#include "core/common/LogManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/InputField.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/widgets/DazuTextInputField.h"
#include "ui/widgets/KeyboardUtils.h"

namespace ruvo::ui {

void InputFieldKeyboardContentResizer::Start()
{
    _inputFieldTMP = GetComponent<DazuTextInputField>();
    engine::GameObject* content = _content.Get();
    if (!content) {
        LogManager::Instance().GetLogger()->Error(
            "InputFieldKeyboardContentResizer on " + Name() + " has no content and disables itself");
        // Without content there is nothing to resize, so LateUpdate() is switched off with the
        // component.
        SetEnabled(false);
        return;
    }
    _contentRectTrans = content->GetComponent<uikit::RectTransform>();
    _contentScrollRect = content->GetComponent<uikit::ScrollRect>();
    if (uikit::RectTransform* rect = _contentRectTrans.Get()) {
        // Taken once, before any shrinking; both the shrunk offset and the restore are worked out
        // from these values.
        _contentOffsetMinOriginal = rect->OffsetMin();
        _contentHeightOriginal = rect->GetRect().Height;
    }
}

void InputFieldKeyboardContentResizer::SetScrollPosition()
{
    if (uikit::ScrollRect* scroll = _contentScrollRect.Get())
        scroll->SetVerticalNormalizedPosition(_scrollRectNormalizedVPositionOnKeyboard);
}

void InputFieldKeyboardContentResizer::LateUpdate()
{
    DazuTextInputField* field = _inputFieldTMP.Get();
    uikit::RectTransform* rect = _contentRectTrans.Get();
    if (!field || !rect)
        return;
    if (field->isFocused()) {
        // A new focus wins over a restore still waiting from the last one, or the restore would undo the shrink.
        if (_restore.IsRunning()) {
            StopCoroutine(_restore);
            _restore = {};
        }
        const float ratio = KeyboardUtils::GetKeyboardHeightAsRatio(false);
        // Acting only on a change leaves the user free to scroll while the keyboard stays at one
        // height.
        if (ratio != _currentKeyboardHeightRatio) {
            _currentKeyboardHeightRatio = ratio;
            // The ratio is applied to the content's original height, not the shrunk one: 0.4 of
            // 1000 puts the bottom offset at 400. The original left offset is kept.
            rect->SetOffsetMin({_contentOffsetMinOriginal.X, ratio * _contentHeightOriginal});
            SetScrollPosition();
        }
    } else if (_currentKeyboardHeightRatio != 0) {
        const uikit::Vector2 offset = rect->OffsetMin();
        if (offset.X != _contentOffsetMinOriginal.X || offset.Y != _contentOffsetMinOriginal.Y)
            _restore = StartCoroutine(RestoreAfterDelay());
        // Clearing the ratio makes this branch run once per loss of focus, so later frames do not
        // start the restore again.
        _currentKeyboardHeightRatio = 0;
    }
}

engine::Routine InputFieldKeyboardContentResizer::RestoreAfterDelay()
{
    co_await engine::WaitForSeconds {0.1};
    if (uikit::RectTransform* rect = _contentRectTrans.Get())
        rect->SetOffsetMin(_contentOffsetMinOriginal);
    SetScrollPosition();
}

namespace {

// One frame, then as long as the nearest view model above is in a transition.
template<class Focus> engine::Routine AfterTransition(engine::Component& component, Focus focus)
{
    co_await engine::WaitForNextFrame {};
    if (ViewModel* viewModel = component.GetComponentInParent<ViewModel>())
        while (viewModel->IsTransitioning())
            co_await engine::WaitForNextFrame {};
    focus();
}

} // namespace

void ImmediateInputFocus::OnEnable()
{
    // Runs at each enable, so a field shown again is focused again.
    StartCoroutine(FocusAfterTransition());
}

engine::Routine ImmediateInputFocus::FocusAfterTransition()
{
    // A handle instead of a pointer, because the object may be destroyed during the wait; the
    // callback then finds null and does nothing.
    engine::Handle<engine::GameObject> object(&GetGameObject());
    return AfterTransition(*this, [object] {
        if (engine::GameObject* o = object.Get())
            if (auto* field = o->GetComponent<uikit::InputField>())
                field->ActivateInputField();
    });
}

void RichTextImmediateInputFocus::OnEnable()
{
    StartCoroutine(FocusAfterTransition());
}

engine::Routine RichTextImmediateInputFocus::FocusAfterTransition()
{
    engine::Handle<engine::GameObject> object(&GetGameObject());
    return AfterTransition(*this, [object] {
        if (engine::GameObject* o = object.Get())
            if (auto* field = o->GetComponent<DazuTextInputField>())
                field->ActivateInputField();
    });
}

void KeyboardTypeOverride::Start()
{
    if (auto* field = GetComponent<DazuTextInputField>())
        field->SetKeyboardType(_androidKeyboardType);
}

} // namespace ruvo::ui
