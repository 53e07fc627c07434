#pragma once

#include "platform/engine/Handle.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <memory>
#include <string>

namespace ruvo::uikit {

// How a field asks for the on-screen keyboard: its layout code (0 the default layout), autocorrection, several
// lines, secure (hidden) entry, the alert look and the placeholder shown while its text is empty.
struct TouchScreenKeyboardOptions {
    int KeyboardType = 0;
    bool Autocorrection = false;
    bool Multiline = false;
    bool Secure = false;
    bool Alert = false;
    std::string TextPlaceholder;
};

// The device's on-screen keyboard as an input field sees it: opened with the field's text when the field is
// focused, edited by the user, read back every frame, and done, cancelled or left (LostFocus: the user went to
// another application or closed it some other way). The window adapter supplies the real one; tests use
// testing::FakeKeyboard.
class ITouchScreenKeyboard {
public:
    enum class Status { Visible, Done, Canceled, LostFocus };
    virtual ~ITouchScreenKeyboard() = default;
    virtual void Open(const std::string& text, bool multiLine) = 0;
    // With every option; a keyboard that has only the line option takes that.
    virtual void Open(const std::string& text, const TouchScreenKeyboardOptions& options)
    {
        Open(text, options.Multiline);
    }
    // An inactive keyboard is hidden but keeps its text until it is made active again or dropped.
    virtual bool GetActive() const { return GetStatus() == Status::Visible; }
    virtual void SetActive(bool active)
    {
        if (!active)
            Close();
    }
    // Hides the keyboard's own text line above the keys (the field shows the text).
    virtual void SetHideInput(bool /*hide*/) { }
    virtual void Close() = 0;
    virtual Status GetStatus() const = 0;
    virtual std::string GetText() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

// An editable single- or multi-line text. Focus comes with selection (a tap on it); while focused it takes
// characters and editing keys from the event system (arrows move the caret, with shift the selection; backspace,
// delete, home, end; return submits a single line and ends editing, escape restores the text and ends editing) or,
// when a touch keyboard is set, from that keyboard. Every change passes the character validation and the
// character limit (in code points, 0 for none); characters that fail are dropped, not the whole insertion. The
// shown text goes to TextComponent (dots for a password), the placeholder shows while the text is empty.
class InputField : public Selectable, public IPointerClickHandler, public IKeyboardHandler {
public:
    enum class CharacterValidation { None, Integer, Decimal, Alphanumeric, Name, EmailAddress };
    enum class LineType { SingleLine, MultiLineNewline };
    enum class ContentType { Standard, Password };

    engine::Handle<Text> TextComponent;
    engine::Handle<Graphic> Placeholder;
    CharacterValidation Validation = CharacterValidation::None;
    LineType Lines = LineType::SingleLine;
    ContentType Content = ContentType::Standard;
    int CharacterLimit = 0;
    bool ReadOnly = false;
    // The keyboard opened on focus (null: hardware keys only).
    std::shared_ptr<ITouchScreenKeyboard> Keyboard;

    UiEvent<const std::string&> OnValueChanged;
    UiEvent<const std::string&> OnEndEdit;
    UiEvent<const std::string&> OnSubmit;

    const std::string& GetText() const { return _text; }
    // Sets the text through the validation and the limit (OnValueChanged when it changed).
    void SetText(const std::string& text);
    // Sets it as is, past the validation, without OnValueChanged.
    void SetTextWithoutNotify(const std::string& text);

    bool IsFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();

    // Code-point positions; the selection is between the anchor and the caret.
    int CaretPosition() const { return _caret; }
    int SelectionAnchorPosition() const { return _anchor; }
    void SetCaretPosition(int position);
    void SetSelection(int anchor, int caret);
    void SelectAll() { SetSelection(0, static_cast<int>(_chars.size())); }
    std::string SelectedText() const;

    // Types text at the caret as a key press would (replacing the selection).
    void Append(const std::string& text);

    void OnPointerClick(PointerEventData& data) override;
    void OnSelect(BaseEventData& data) override;
    void OnDeselect(BaseEventData& data) override;
    void OnKey(KeyCode key, bool shift) override;
    void OnText(const std::string& text) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    // Whether c may go in at pos of text.
    bool Accept(std::u32string_view text, std::size_t pos, char32_t c) const;
    void Insert(std::u32string_view text);
    void DeleteSelection();
    void Changed();
    void UpdateLabel();
    void EndEdit(bool submit);

    std::string _text;
    std::u32string _chars;
    std::string _originalText;
    int _caret = 0;
    int _anchor = 0;
    bool _focused = false;
};

} // namespace ruvo::uikit
