/*
 * Holds an editable text as code points with a caret and a selection anchor, and the same text in
 * UTF-8 beside it. Typed and assigned text passes through Insert, which checks one character at a
 * time. Callers then compare before and after, and Changed encodes the result, refreshes the label
 * and raises OnValueChanged. Focus starts in ActivateInputField, which remembers the text for a
 * later restore, and ends in DeactivateInputField. With a touch keyboard set, LateUpdate reads its
 * text and status while the field is focused.
 */
#include "platform/ui/InputField.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RichText.h"

#include <algorithm>

namespace ruvo::uikit {

namespace {

bool IsDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}
bool IsAsciiLetter(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}
// Letters for names: ASCII and the Latin-1 and later letters (anything above U+00BF that is not a symbol block
// we know of counts, so accented names are accepted).
bool IsNameLetter(char32_t c)
{
    return IsAsciiLetter(c) || (c >= 0xC0 && c != 0xD7 && c != 0xF7 && c < 0x2000);
}
char32_t Upper(char32_t c)
{
    return c >= U'a' && c <= U'z' ? c - 32 : c;
}
char32_t Lower(char32_t c)
{
    return c >= U'A' && c <= U'Z' ? c + 32 : c;
}
constexpr std::u32string_view EmailSpecials = U"!#$%&'*+-/=?^_`{|}~";

} // namespace

bool InputField::Accept(std::u32string_view text, std::size_t pos, char32_t c) const
{
    // A line feed needs a multi-line field without validation, and a carriage return is refused
    // everywhere. In a single line "a\nb" therefore goes in as "ab".
    if (c == U'\n' || c == U'\r')
        return Lines == LineType::MultiLineNewline && Validation == CharacterValidation::None && c == U'\n';
    if (c < 0x20 || c == 0x7F)
        return false;
    char32_t previous = pos > 0 ? text[pos - 1] : 0;
    switch (Validation) {
    case CharacterValidation::None:
        return true;
    case CharacterValidation::Integer:
        return IsDigit(c) || (c == U'-' && pos == 0 && text.find(U'-') == std::u32string_view::npos);
    case CharacterValidation::Decimal:
        if (IsDigit(c))
            return true;
        if (c == U'-')
            return pos == 0 && text.find(U'-') == std::u32string_view::npos;
        // Point and comma share one allowance, so "1.5" takes neither another point nor a comma.
        return (c == U'.' || c == U',') && text.find_first_of(U".,") == std::u32string_view::npos;
    case CharacterValidation::Alphanumeric:
        return IsDigit(c) || IsAsciiLetter(c);
    case CharacterValidation::Name:
        if (IsNameLetter(c))
            return true;
        // A single space or apostrophe between letters.
        return (c == U' ' || c == U'\'') && IsNameLetter(previous) && (pos >= text.size() || IsNameLetter(text[pos]));
    case CharacterValidation::EmailAddress:
        if (IsDigit(c) || IsAsciiLetter(c) || EmailSpecials.find(c) != std::u32string_view::npos)
            return true;
        if (c == U'@')
            return text.find(U'@') == std::u32string_view::npos;
        // A dot needs a character before it that is not a dot, so it cannot start the address.
        return c == U'.' && previous != U'.' && previous != 0;
    }
    return false;
}

void InputField::SetTextWithoutNotify(const std::string& text)
{
    _chars = RichText::DecodeUtf8(text);
    // Encoded back from _chars rather than copied, so both forms agree whatever decoding made of
    // the input.
    _text = RichText::EncodeUtf8(_chars);
    // The selection collapses, and the caret keeps its place unless the text is now shorter: caret
    // 5 in a new text of 3 becomes 3.
    _caret = _anchor = std::min(_caret, static_cast<int>(_chars.size()));
    UpdateLabel();
}

void InputField::SetText(const std::string& text)
{
    std::u32string wanted = RichText::DecodeUtf8(text);
    std::u32string before = _chars;
    // The field is emptied first, so each character is validated against those already accepted,
    // as if typed from the start.
    _chars.clear();
    _caret = _anchor = 0;
    Insert(wanted);
    if (_chars != before)
        Changed();
    else
        UpdateLabel();
}

void InputField::Insert(std::u32string_view text)
{
    // The selection goes before the limit is tested, so its room can be reused: with limit 5 and
    // "ell" selected in "hello", typing "abc" gives "habco".
    DeleteSelection();
    for (char32_t c : text) {
        if (CharacterLimit > 0 && static_cast<int>(_chars.size()) >= CharacterLimit)
            break;
        auto pos = static_cast<std::size_t>(_caret);
        if (!Accept(_chars, pos, c))
            continue;
        // Names are recased as they go in: "mARY ann" becomes "Mary Ann". Upper and Lower change
        // ASCII letters only, so an accented letter keeps its case.
        if (Validation == CharacterValidation::Name && IsNameLetter(c)) {
            char32_t previous = pos > 0 ? _chars[pos - 1] : U' ';
            c = previous == U' ' ? Upper(c) : Lower(c);
        }
        _chars.insert(pos, 1, c);
        _anchor = ++_caret;
    }
}

// Changes _chars only; _text and the label are stale until the caller reaches Changed or
// UpdateLabel.
void InputField::DeleteSelection()
{
    if (_anchor == _caret)
        return;
    int from = std::min(_anchor, _caret), to = std::max(_anchor, _caret);
    _chars.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    _caret = _anchor = from;
}

void InputField::Changed()
{
    // Encoded before the event, so a listener that calls GetText sees the new text.
    _text = RichText::EncodeUtf8(_chars);
    UpdateLabel();
    OnValueChanged.Invoke(_text);
}

void InputField::UpdateLabel()
{
    _text = RichText::EncodeUtf8(_chars);
    // One star per code point, not per UTF-8 byte, so the mask does not grow with accented
    // letters.
    if (Text* label = TextComponent.Get())
        label->SetText(Content == ContentType::Password ? std::string(_chars.size(), '*') : _text);
    if (Graphic* placeholder = Placeholder.Get())
        placeholder->SetEnabled(_chars.empty());
}

void InputField::SetCaretPosition(int position)
{
    SetSelection(position, position);
}

void InputField::SetSelection(int anchor, int caret)
{
    // The anchor may lie after the caret; code that uses the range takes the smaller and larger of
    // the two.
    int size = static_cast<int>(_chars.size());
    _anchor = std::clamp(anchor, 0, size);
    _caret = std::clamp(caret, 0, size);
}

std::string InputField::SelectedText() const
{
    int from = std::min(_anchor, _caret), to = std::max(_anchor, _caret);
    return RichText::EncodeUtf8(
        std::u32string_view(_chars).substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)));
}

void InputField::Append(const std::string& text)
{
    if (ReadOnly)
        return;
    std::u32string before = _chars;
    Insert(RichText::DecodeUtf8(text));
    // A removed selection counts as a change even when every new character was refused.
    if (_chars != before)
        Changed();
}

void InputField::ActivateInputField()
{
    if (_focused || !IsActiveAndEnabled() || !IsInteractable())
        return;
    // Set before the object is selected below, because OnSelect calls this method again and must
    // find nothing left to do.
    _focused = true;
    _originalText = _text;
    SetCaretPosition(static_cast<int>(_chars.size()));
    if (Keyboard && !ReadOnly)
        Keyboard->Open(_text, Lines != LineType::SingleLine);
    if (EventSystem* events = EventSystem::Of(GetWorld());
        events && events->CurrentSelectedGameObject() != &GetGameObject())
        events->SetSelectedGameObject(&GetGameObject());
}

void InputField::DeactivateInputField()
{
    if (!_focused)
        return;
    // Cleared before OnEndEdit, so a listener or a deselection that leads back here cannot end the
    // same edit twice.
    _focused = false;
    _anchor = _caret;
    if (Keyboard)
        Keyboard->Close();
    OnEndEdit.Invoke(_text);
}

void InputField::EndEdit(bool submit)
{
    DeactivateInputField();
    if (submit)
        OnSubmit.Invoke(_text);
    // Deselecting comes last; the OnDeselect it may cause finds the field already unfocused.
    if (EventSystem* events = EventSystem::Of(GetWorld());
        events && events->CurrentSelectedGameObject() == &GetGameObject())
        events->SetSelectedGameObject(nullptr);
}

void InputField::OnPointerClick(PointerEventData&)
{
    ActivateInputField();
}

void InputField::OnSelect(BaseEventData& data)
{
    Selectable::OnSelect(data);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& data)
{
    DeactivateInputField();
    Selectable::OnDeselect(data);
}

void InputField::OnText(const std::string& text)
{
    if (_focused)
        Append(text);
}

void InputField::OnKey(KeyCode key, bool shift)
{
    if (!_focused)
        return;
    int size = static_cast<int>(_chars.size());
    auto move = [&](int to) {
        _caret = std::clamp(to, 0, size);
        if (!shift)
            _anchor = _caret;
    };
    switch (key) {
    case KeyCode::LeftArrow:
        // Without shift, an arrow collapses a selection to its edge instead of stepping: with
        // anchor 2 and caret 5, left goes to 2 and right stays at 5.
        if (!shift && _anchor != _caret)
            move(std::min(_anchor, _caret));
        else
            move(_caret - 1);
        break;
    case KeyCode::RightArrow:
        if (!shift && _anchor != _caret)
            move(std::max(_anchor, _caret));
        else
            move(_caret + 1);
        break;
    case KeyCode::Home:
        move(0);
        break;
    case KeyCode::End:
        move(size);
        break;
    case KeyCode::Backspace:
    case KeyCode::Delete:
        if (ReadOnly)
            break;
        // With nothing selected, the neighbouring character is selected first, so both cases share
        // one removal. At either end of the text nothing is selected and no event is raised.
        if (_anchor == _caret) {
            if (key == KeyCode::Backspace && _caret > 0)
                _anchor = _caret - 1;
            else if (key == KeyCode::Delete && _caret < size)
                _anchor = _caret + 1;
        }
        if (_anchor != _caret) {
            DeleteSelection();
            Changed();
        }
        break;
    case KeyCode::Return:
        if (Lines == LineType::SingleLine)
            EndEdit(true);
        else
            Append("\n");
        break;
    case KeyCode::Escape:
        // The restored text skips validation, and OnValueChanged comes before the OnEndEdit that
        // reports it.
        if (_text != _originalText) {
            _chars = RichText::DecodeUtf8(_originalText);
            Changed();
        }
        EndEdit(false);
        break;
    default:
        break;
    }
}

void InputField::LateUpdate()
{
    if (!_focused || !Keyboard)
        return;
    switch (Keyboard->GetStatus()) {
    case ITouchScreenKeyboard::Status::Visible: {
        std::string typed = Keyboard->GetText();
        // With limit 3, "abcd" on the keyboard becomes "abc" here and is written back, so the next
        // frame finds both equal.
        if (typed != _text) {
            SetText(typed);
            SetCaretPosition(static_cast<int>(_chars.size()));
            if (_text != typed)
                Keyboard->SetText(_text); // what the validation or the limit refused disappears there too
        }
        break;
    }
    case ITouchScreenKeyboard::Status::Done:
        // Read once more, since the last edit and the confirmation may arrive between two frames.
        SetText(Keyboard->GetText());
        EndEdit(true);
        break;
    case ITouchScreenKeyboard::Status::LostFocus:
        EndEdit(false);
        break;
    case ITouchScreenKeyboard::Status::Canceled:
        if (_text != _originalText) {
            _chars = RichText::DecodeUtf8(_originalText);
            Changed();
        }
        EndEdit(false);
        break;
    }
}

void InputField::OnDisable()
{
    // Editing ends before the base class disables, which closes the keyboard and raises OnEndEdit.
    DeactivateInputField();
    Selectable::OnDisable();
}

} // namespace ruvo::uikit
