#pragma once

// Components that make typing on a phone comfortable, placed by the screens' scenes on the object of an input field:
// InputFieldKeyboardContentResizer shrinks a content rectangle from the bottom by the share of the screen the
// on-screen keyboard covers while the field is focused and restores it 0.1 s after focus is lost;
// ImmediateInputFocus and RichTextImmediateInputFocus focus their field once the screen's transition has ended;
// KeyboardTypeOverride sets the field's on-screen keyboard layout. Main thread.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/widgets/DazuTextInputField.h"

namespace ruvo::ui {

class InputFieldKeyboardContentResizer : public engine::Component {
public:
    engine::Handle<engine::GameObject> _content;
    float _scrollRectNormalizedVPositionOnKeyboard = 0;

    float CurrentKeyboardHeightRatio() const { return _currentKeyboardHeightRatio; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Routine RestoreAfterDelay();
    void SetScrollPosition();

    engine::Handle<DazuTextInputField> _inputFieldTMP;
    engine::Handle<uikit::RectTransform> _contentRectTrans;
    engine::Handle<uikit::ScrollRect> _contentScrollRect;
    uikit::Vector2 _contentOffsetMinOriginal {0, 0};
    float _contentHeightOriginal = 0;
    float _currentKeyboardHeightRatio = 0;
    engine::Coroutine _restore;
};

// Focuses the toolkit's plain input field on its object.
class ImmediateInputFocus : public engine::Component {
protected:
    void OnEnable() override;

private:
    engine::Routine FocusAfterTransition();
};

// Focuses the game's rich-text input field (DazuTextInputField) on its object.
class RichTextImmediateInputFocus : public engine::Component {
protected:
    void OnEnable() override;

private:
    engine::Routine FocusAfterTransition();
};

class KeyboardTypeOverride : public engine::Component {
public:
    int _androidKeyboardType = 0;
    // Kept with the scene; a phone of the other kind would take it.
    int _iOSKeyboardType = 0;

protected:
    void Start() override;
};

} // namespace ruvo::ui
