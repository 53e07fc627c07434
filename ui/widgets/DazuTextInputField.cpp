#include "ui/widgets/DazuTextInputField.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Screen.h"
#include "platform/ui/VertexHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/widgets/KeyboardUtils.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>
#include <regex>

namespace ruvo::ui {

namespace {

constexpr char16_t ZeroWidthSpace = 0x200B;

bool IsHighSurrogate(char16_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char16_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}
bool IsAsciiDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}
bool IsAsciiLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

uikit::ITouchScreenKeyboardDevice* KeyboardDevice()
{
    return CommonServiceFactory::GetSeam<uikit::ITouchScreenKeyboardDevice>();
}
uikit::IInputComposition* Composition()
{
    return CommonServiceFactory::GetSeam<uikit::IInputComposition>();
}

// The index one unit on from i, or two when i starts a surrogate pair; and one back, or two over a pair.
int NextIndex(const std::u16string& text, int i)
{
    if (i + 1 < static_cast<int>(text.size()) && IsHighSurrogate(text[static_cast<std::size_t>(i)])
        && IsLowSurrogate(text[static_cast<std::size_t>(i) + 1]))
        return i + 2;
    return i + 1;
}
int PreviousIndex(const std::u16string& text, int i)
{
    if (i >= 2 && IsLowSurrogate(text[static_cast<std::size_t>(i) - 1])
        && IsHighSurrogate(text[static_cast<std::size_t>(i) - 2]))
        return i - 2;
    return i - 1;
}
// A cut at n that would split a pair moves before it.
std::size_t SafeCut(const std::u16string& text, std::size_t n)
{
    if (n > 0 && n < text.size() && IsHighSurrogate(text[n - 1]) && IsLowSurrogate(text[n]))
        return n - 1;
    return n;
}

} // namespace

void TextInputCaret::OnPopulateMesh(uikit::VertexHelper& vh)
{
    vh.Clear();
    if (Field)
        Field->BuildCaretMesh(vh);
}

DazuTextInputField::DazuTextInputField()
{
    onValidateInput = [this](const std::u16string& t, int index, char16_t c) { return ValidateInput(t, index, c); };
}

// ---- Settings ----

std::string DazuTextInputField::text() const
{
    return ToUtf8(m_Text);
}

void DazuTextInputField::SetText(const std::optional<std::string>& value)
{
    // None is no text, so it differs even from an empty one: it is stored as the empty string and announced.
    if (!value) {
        StoreText({});
        return;
    }
    SetText16(ToUtf16(*value));
}

void DazuTextInputField::SetText16(std::u16string value)
{
    if (value == m_Text)
        return;
    StoreText(std::move(value));
}

void DazuTextInputField::StoreText(std::u16string value)
{
    m_Text = std::move(value);
    if (m_Keyboard)
        m_Keyboard->SetText(ToUtf8(m_Text));
    if (m_StringPosition > static_cast<int>(m_Text.size()))
        m_StringPosition = m_StringSelectPosition = static_cast<int>(m_Text.size());
    SetTextPosition(0);
    m_forceRectTransformAdjustment = true;
    SendOnValueChangedAndUpdateLabel();
}

void DazuTextInputField::SetContentType(ContentType value)
{
    if (m_ContentType == value)
        return;
    m_ContentType = value;
    ApplyPreset();
}

void DazuTextInputField::ApplyPreset()
{
    auto singleLine = [this] {
        m_LineType = LineType::SingleLine;
        SetLabelWrapping(false);
    };
    switch (m_ContentType) {
    case ContentType::Standard:
    case ContentType::Autocorrected:
        m_InputType = m_ContentType == ContentType::Standard ? InputType::Standard : InputType::AutoCorrect;
        m_KeyboardType = KeyboardDefault;
        m_CharacterValidation = CharacterValidation::None;
        break;
    case ContentType::IntegerNumber:
    case ContentType::DecimalNumber:
        singleLine();
        m_InputType = InputType::Standard;
        m_KeyboardType
            = m_ContentType == ContentType::IntegerNumber ? KeyboardNumberPad : KeyboardNumbersAndPunctuation;
        m_CharacterValidation
            = m_ContentType == ContentType::IntegerNumber ? CharacterValidation::Integer : CharacterValidation::Decimal;
        break;
    case ContentType::Alphanumeric:
        singleLine();
        m_InputType = InputType::Standard;
        m_KeyboardType = KeyboardAsciiCapable;
        m_CharacterValidation = CharacterValidation::Alphanumeric;
        break;
    case ContentType::Name:
        singleLine();
        m_InputType = InputType::Standard;
        m_KeyboardType = KeyboardDefault;
        m_CharacterValidation = CharacterValidation::Name;
        break;
    case ContentType::EmailAddress:
        singleLine();
        m_InputType = InputType::Standard;
        m_KeyboardType = KeyboardEmailAddress;
        m_CharacterValidation = CharacterValidation::EmailAddress;
        break;
    case ContentType::Password:
    case ContentType::Pin:
        singleLine();
        m_InputType = InputType::Password;
        m_KeyboardType = m_ContentType == ContentType::Password ? KeyboardDefault : KeyboardNumberPad;
        m_CharacterValidation
            = m_ContentType == ContentType::Password ? CharacterValidation::None : CharacterValidation::Digit;
        break;
    case ContentType::Custom:
        break;
    }
}

void DazuTextInputField::SetLabelWrapping(bool wrap)
{
    if (uikit::Text* label = textComponent.Get())
        label->SetHorizontalOverflow(wrap ? uikit::HorizontalWrapMode::Wrap : uikit::HorizontalWrapMode::Overflow);
}

void DazuTextInputField::SetLineType(LineType value)
{
    if (m_LineType == value)
        return;
    m_LineType = value;
    SetLabelWrapping(value != LineType::SingleLine);
    if (m_ContentType != ContentType::Standard && m_ContentType != ContentType::Autocorrected)
        SetToCustom();
}

void DazuTextInputField::SetInputType(InputType value)
{
    if (m_InputType == value)
        return;
    m_InputType = value;
    SetToCustom();
}

void DazuTextInputField::SetKeyboardType(int value)
{
    if (m_KeyboardType == value)
        return;
    m_KeyboardType = value;
    SetToCustom();
}

void DazuTextInputField::SetCharacterValidation(CharacterValidation value)
{
    if (m_CharacterValidation == value)
        return;
    m_CharacterValidation = value;
    SetToCustom();
}

void DazuTextInputField::SetInputValidator(std::shared_ptr<IInputValidator> value)
{
    if (m_InputValidator == value)
        return;
    m_InputValidator = std::move(value);
    SetToCustom(CharacterValidation::CustomValidator);
}

void DazuTextInputField::SetToCustom()
{
    if (m_ContentType != ContentType::Custom)
        m_ContentType = ContentType::Custom;
}

void DazuTextInputField::SetToCustom(CharacterValidation validation)
{
    SetToCustom();
    m_CharacterValidation = validation;
}

void DazuTextInputField::SetCharacterLimit(int value)
{
    value = std::max(value, 0);
    if (m_CharacterLimit == value)
        return;
    m_CharacterLimit = value;
    UpdateLabel();
}

void DazuTextInputField::SetRichText(bool value)
{
    if (m_RichText == value)
        return;
    m_RichText = value;
    if (uikit::Text* label = textComponent.Get())
        label->SetSupportRichText(value);
}

bool DazuTextInputField::shouldHideMobileInput() const
{
    // Only a phone's keyboard has its own text line to hide; elsewhere the field always shows the text itself.
    uikit::ITouchScreenKeyboardDevice* device
        = CommonServiceFactory::GetServiceIfExists<uikit::ITouchScreenKeyboardDevice>();
    return device && device->IsSupported() ? m_HideMobileInput : true;
}

void DazuTextInputField::SetAsteriskChar(char16_t value)
{
    if (m_AsteriskChar == value)
        return;
    m_AsteriskChar = value;
    UpdateLabel();
}

void DazuTextInputField::SetPointSize(float value)
{
    value = std::max(value, 0.0f);
    if (m_GlobalPointSize == value)
        return;
    m_GlobalPointSize = value;
    if (uikit::Text* label = textComponent.Get())
        label->SetFontSize(static_cast<int>(std::lround(value)));
    if (auto* text = dynamic_cast<uikit::Text*>(placeholder.Get()))
        text->SetFontSize(static_cast<int>(std::lround(value)));
    UpdateLabel();
}

void DazuTextInputField::SetFontAsset(std::shared_ptr<uikit::Font> value)
{
    if (m_GlobalFontAsset == value)
        return;
    m_GlobalFontAsset = value;
    if (uikit::Text* label = textComponent.Get())
        label->SetFont(value);
    if (auto* text = dynamic_cast<uikit::Text*>(placeholder.Get()))
        text->SetFont(value);
    UpdateLabel();
}

void DazuTextInputField::SetCaretBlinkRate(float value)
{
    if (m_CaretBlinkRate == value)
        return;
    m_CaretBlinkRate = value;
    if (m_AllowInput)
        SetCaretActive();
}

void DazuTextInputField::SetCaretWidth(int value)
{
    if (m_CaretWidth == value)
        return;
    m_CaretWidth = value;
    MarkGeometryAsDirty();
}

void DazuTextInputField::SetCustomCaretColor(bool value)
{
    if (m_CustomCaretColor == value)
        return;
    m_CustomCaretColor = value;
    MarkGeometryAsDirty();
}

uikit::Color DazuTextInputField::caretColor() const
{
    if (m_CustomCaretColor)
        return m_CaretColor;
    const uikit::Text* label = textComponent.Get();
    return label ? label->GetColor() : m_CaretColor;
}

void DazuTextInputField::SetCaretColor(uikit::Color value)
{
    if (m_CaretColor.R == value.R && m_CaretColor.G == value.G && m_CaretColor.B == value.B
        && m_CaretColor.A == value.A)
        return;
    m_CaretColor = value;
    MarkGeometryAsDirty();
}

void DazuTextInputField::SetSelectionColor(uikit::Color value)
{
    if (m_SelectionColor.R == value.R && m_SelectionColor.G == value.G && m_SelectionColor.B == value.B
        && m_SelectionColor.A == value.A)
        return;
    m_SelectionColor = value;
    MarkGeometryAsDirty();
}

bool DazuTextInputField::InPlaceEditing() const
{
    uikit::ITouchScreenKeyboardDevice* device = KeyboardDevice();
    return !device || !device->IsSupported();
}

std::string DazuTextInputField::clipboard()
{
    uikit::IClipboard* buffer = CommonServiceFactory::GetSeam<uikit::IClipboard>();
    return buffer ? buffer->GetText() : std::string();
}

void DazuTextInputField::SetClipboard(const std::string& value)
{
    if (uikit::IClipboard* buffer = CommonServiceFactory::GetSeam<uikit::IClipboard>())
        buffer->SetText(value);
}

// ---- Positions ----

int DazuTextInputField::CompositionLength() const
{
    return static_cast<int>(CompositionString().size());
}

std::u16string DazuTextInputField::CompositionString() const
{
    if (!InPlaceEditing())
        return {};
    uikit::IInputComposition* composition = CommonServiceFactory::GetServiceIfExists<uikit::IInputComposition>();
    return composition ? ToUtf16(composition->CompositionString()) : std::u16string();
}

void DazuTextInputField::ClampStringPos(int& pos) const
{
    pos = std::clamp(pos, 0, static_cast<int>(m_Text.size()));
}

void DazuTextInputField::ClampCaretPos(int& pos) const
{
    pos = std::clamp(pos, 0, std::max(CharacterCount() - 1, 0));
}

void DazuTextInputField::SetCaretPosition(int value)
{
    if (CompositionLength() != 0)
        return;
    m_CaretPosition = m_CaretSelectPosition = value;
    ClampCaretPos(m_CaretPosition);
    ClampCaretPos(m_CaretSelectPosition);
    isStringPositionDirty = true;
}

void DazuTextInputField::SetSelectionAnchorPosition(int value)
{
    if (CompositionLength() != 0)
        return;
    m_CaretPosition = value;
    ClampCaretPos(m_CaretPosition);
    isStringPositionDirty = true;
}

void DazuTextInputField::SetSelectionFocusPosition(int value)
{
    if (CompositionLength() != 0)
        return;
    m_CaretSelectPosition = value;
    ClampCaretPos(m_CaretSelectPosition);
    isStringPositionDirty = true;
}

void DazuTextInputField::SetStringPosition(int value)
{
    if (CompositionLength() != 0)
        return;
    m_StringPosition = m_StringSelectPosition = value;
    ClampStringPos(m_StringPosition);
    ClampStringPos(m_StringSelectPosition);
}

void DazuTextInputField::SetSelectionStringAnchorPosition(int value)
{
    if (CompositionLength() != 0)
        return;
    m_StringPosition = value;
    ClampStringPos(m_StringPosition);
}

void DazuTextInputField::SetSelectionStringFocusPosition(int value)
{
    if (CompositionLength() != 0)
        return;
    m_StringSelectPosition = value;
    ClampStringPos(m_StringSelectPosition);
}

std::string DazuTextInputField::SelectedText() const
{
    if (!HasSelection())
        return {};
    int from = std::min(m_StringPosition, m_StringSelectPosition);
    int to = std::max(m_StringPosition, m_StringSelectPosition);
    return ToUtf8(
        std::u16string_view(m_Text).substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)));
}

void DazuTextInputField::SelectAll()
{
    m_isSelectAll = true;
    m_StringPosition = static_cast<int>(m_Text.size());
    m_StringSelectPosition = 0;
}

void DazuTextInputField::MoveTextStart(bool shift)
{
    if (isRichTextEditingAllowed) {
        m_StringSelectPosition = 0;
        if (!shift)
            m_StringPosition = 0;
    } else {
        m_CaretSelectPosition = 0;
        if (!shift)
            m_CaretPosition = 0;
        m_StringSelectPosition = GetStringIndexFromCaretPosition(m_CaretSelectPosition);
        if (!shift)
            m_StringPosition = m_StringSelectPosition;
    }
    UpdateLabel();
}

void DazuTextInputField::MoveTextEnd(bool shift)
{
    if (isRichTextEditingAllowed) {
        m_StringSelectPosition = static_cast<int>(m_Text.size());
        if (!shift)
            m_StringPosition = m_StringSelectPosition;
    } else {
        m_CaretSelectPosition = std::max(CharacterCount() - 1, 0);
        if (!shift)
            m_CaretPosition = m_CaretSelectPosition;
        m_StringSelectPosition = GetStringIndexFromCaretPosition(m_CaretSelectPosition);
        if (!shift)
            m_StringPosition = m_StringSelectPosition;
    }
    UpdateLabel();
}

// ---- Layout of the label ----

const uikit::TextLayout& DazuTextInputField::LabelLayout() const
{
    const uikit::Text* label = textComponent.Get();
    if (!label) {
        _layout = {};
        return _layout;
    }
    uikit::TextGenerationSettings settings = label->GenerationSettings();
    if (!_layoutValid || _layoutText != label->GetText() || _layoutExtents.X != settings.Extents.X
        || _layoutExtents.Y != settings.Extents.Y || _layoutExtents.Width != settings.Extents.Width
        || _layoutExtents.Height != settings.Extents.Height) {
        // The caret needs every line, also those a truncating label does not show.
        settings.VerticalOverflow = uikit::VerticalWrapMode::Overflow;
        _layout = uikit::TextGenerator::Generate(label->GetText(), settings);
        _layoutText = label->GetText();
        _layoutExtents = settings.Extents;
        _layoutValid = true;
        // Each character's source as a UTF-16 index of the label's text (the layout counts code points).
        const std::u16string shown = ToUtf16(_layoutText);
        std::vector<int> unitOfPoint;
        for (int unit = 0; unit <= static_cast<int>(shown.size()); unit = NextIndex(shown, unit))
            unitOfPoint.push_back(unit);
        _sourceUnits.clear();
        for (const uikit::UICharInfo& c : _layout.Characters)
            _sourceUnits.push_back(unitOfPoint[static_cast<std::size_t>(
                std::clamp(c.SourceIndex, 0, static_cast<int>(unitOfPoint.size()) - 1))]);
    }
    return _layout;
}

int DazuTextInputField::CharacterCount() const
{
    return static_cast<int>(LabelLayout().Characters.size());
}

int DazuTextInputField::GetStringIndexFromCaretPosition(int caretPosition) const
{
    LabelLayout();
    if (_sourceUnits.empty())
        return 0;
    const int source = _sourceUnits[static_cast<std::size_t>(
        std::clamp(caretPosition, 0, static_cast<int>(_sourceUnits.size()) - 1))];
    return std::min(source, static_cast<int>(m_Text.size()));
}

int DazuTextInputField::GetCaretPositionFromStringIndex(int stringIndex) const
{
    LabelLayout();
    // Sources grow with the characters, so the first at or past the index is found by halving.
    auto at = std::lower_bound(_sourceUnits.begin(), _sourceUnits.end(), stringIndex);
    return static_cast<int>(at - _sourceUnits.begin());
}

void DazuTextInputField::UpdateStringPositionFromCaretPosition()
{
    m_StringPosition = GetStringIndexFromCaretPosition(m_CaretPosition);
    m_StringSelectPosition = GetStringIndexFromCaretPosition(m_CaretSelectPosition);
    isStringPositionDirty = false;
}

void DazuTextInputField::UpdateCaretPositionsFromStringPositions()
{
    m_CaretPosition = GetCaretPositionFromStringIndex(m_StringPosition + CompositionLength());
    m_CaretSelectPosition = GetCaretPositionFromStringIndex(m_StringSelectPosition + CompositionLength());
}

int DazuTextInputField::LineOf(int caretPosition) const
{
    const auto& lines = LabelLayout().Lines;
    for (std::size_t l = lines.size(); l-- > 0;)
        if (caretPosition >= lines[l].StartCharIdx)
            return static_cast<int>(l);
    return 0;
}

// ---- Focus and the on-screen keyboard ----

void DazuTextInputField::ActivateInputField()
{
    uikit::Text* label = textComponent.Get();
    if (!label || !label->GetFont() || !IsActiveAndEnabled() || !IsInteractable())
        return;
    if (isFocused() && m_Keyboard && !m_Keyboard->GetActive()) {
        m_Keyboard->SetActive(true);
        m_Keyboard->SetText(ToUtf8(m_Text));
    }
    m_ShouldActivateNextUpdate = true;
}

void DazuTextInputField::TakeFocus()
{
    uikit::EventSystem* events = uikit::EventSystem::Of(GetWorld());
    if (!events)
        return;
    if (events->CurrentSelectedGameObject() != &GetGameObject())
        events->SetSelectedGameObject(&GetGameObject());
    if (!InPlaceEditing()) {
        uikit::ITouchScreenKeyboardDevice* device = KeyboardDevice();
        std::string placeholderText;
        if (locKeyPlaceholderText && !locKeyPlaceholderText->empty())
            placeholderText = LocalizationManager::GetString(*locKeyPlaceholderText).value_or(std::string());
        uikit::TouchScreenKeyboardOptions options;
        options.KeyboardType = m_KeyboardType;
        options.Autocorrection = m_InputType == InputType::AutoCorrect;
        options.Multiline = multiLine();
        options.Secure = m_InputType == InputType::Password;
        options.Alert = false;
        options.TextPlaceholder = placeholderText;
        m_Keyboard = device->Open(ToUtf8(m_Text), options);
        if (m_Keyboard && device->IsTouchSupported())
            m_Keyboard->SetHideInput(shouldHideMobileInput());
        MoveTextEnd(false);
    } else {
        if (uikit::IInputComposition* composition = Composition())
            composition->SetMode(uikit::IInputComposition::Mode::On);
        if (onFocusSelectAll)
            SelectAll();
    }
    m_AllowInput = true;
    m_OriginalText = m_Text;
    m_WasCanceled = false;
    SetCaretVisible();
    UpdateLabel();
}

void DazuTextInputField::OnFocus()
{
    if (onFocusSelectAll)
        SelectAll();
}

void DazuTextInputField::LateUpdate()
{
    if (m_ShouldActivateNextUpdate) {
        if (!isFocused()) {
            TakeFocus();
            m_ShouldActivateNextUpdate = false;
            return;
        }
        m_ShouldActivateNextUpdate = false;
    }
    if (m_IsScrollbarUpdateRequired) {
        UpdateScrollbar();
        m_IsScrollbarUpdateRequired = false;
    }
    if (InPlaceEditing() || !isFocused())
        return;
    AlignCaretWithLabel();
    KeyboardLateUpdate();
}

void DazuTextInputField::KeyboardLateUpdate()
{
    uikit::BaseEventData none;
    if (!m_Keyboard) {
        OnDeselect(none);
        return;
    }
    using Status = uikit::ITouchScreenKeyboard::Status;
    const Status status = m_Keyboard->GetStatus();
    if (status != Status::Visible) {
        if (!readOnly)
            SetText(m_Keyboard->GetText());
        if (status == Status::Canceled)
            m_WasCanceled = true;
        if (status == Status::Done)
            OnSubmit(none);
        OnDeselect(none);
        return;
    }
    const std::u16string typed = ToUtf16(m_Keyboard->GetText());
    if (typed != m_Text) {
        if (readOnly) {
            m_Keyboard->SetText(ToUtf8(m_Text));
        } else {
            m_Text.clear();
            for (char16_t c : typed) {
                if (c == 3 || c == 13)
                    c = 10;
                if (onValidateInput)
                    c = onValidateInput(m_Text, static_cast<int>(m_Text.size()), c);
                else if (m_CharacterValidation != CharacterValidation::None)
                    c = Validate(m_Text, static_cast<int>(m_Text.size()), c);
                if (c == u'\n' && m_LineType == LineType::MultiLineSubmit) {
                    m_Keyboard->SetText(ToUtf8(m_Text));
                    OnSubmit(none);
                    if (!keepKeyboardOpenOnDone)
                        OnDeselect(none);
                    return;
                }
                if (c != 0 && m_CharacterValidation != CharacterValidation::CustomValidator)
                    m_Text.push_back(c);
            }
            if (m_CharacterLimit > 0 && static_cast<int>(m_Text.size()) > m_CharacterLimit)
                m_Text.resize(SafeCut(m_Text, static_cast<std::size_t>(m_CharacterLimit)));
            m_StringPosition = m_StringSelectPosition = static_cast<int>(m_Text.size());
            // What the validation or the limit took away goes from the keyboard too. Compared with what was typed,
            // not with the keyboard's text now, or emoji just removed from the keyboard would be written back.
            if (m_Text != typed)
                m_Keyboard->SetText(ToUtf8(m_Text));
            SendOnValueChangedAndUpdateLabel();
        }
    }
    if (m_Keyboard && m_Keyboard->GetStatus() == Status::Done)
        OnDeselect(none);
}

void DazuTextInputField::DeactivateInputField()
{
    if (!m_AllowInput && !m_Keyboard)
        return;
    m_HasDoneFocusTransition = false;
    m_AllowInput = false;
    if (uikit::Graphic* shown = placeholder.Get())
        shown->SetEnabled(m_Text.empty());
    if (textComponent.Get() && IsInteractable()) {
        if (m_WasCanceled && restoreOriginalTextOnEscape)
            SetText16(m_OriginalText);
        if (m_Keyboard) {
            m_Keyboard->SetActive(false);
            m_Keyboard = nullptr;
        }
        if (resetOnDeActivation) {
            m_StringPosition = m_StringSelectPosition = 0;
            m_CaretPosition = m_CaretSelectPosition = 0;
            if (uikit::RectTransform* label = textComponent->GetRectTransform())
                label->SetLocalPosition(m_DefaultTransformPosition);
            if (uikit::RectTransform* caret = caretRectTrans())
                caret->SetLocalPosition({0, 0, 0});
        }
        onEndEdit.Invoke(text());
        if (m_isSelected) {
            onEndTextSelection.Invoke(text(), m_StringPosition, m_StringSelectPosition);
            m_isSelected = false;
        }
        if (uikit::IInputComposition* composition
            = CommonServiceFactory::GetServiceIfExists<uikit::IInputComposition>())
            composition->SetMode(uikit::IInputComposition::Mode::Auto);
    }
    MarkGeometryAsDirty();
    m_IsScrollbarUpdateRequired = true;
}

void DazuTextInputField::OnSelect(uikit::BaseEventData& data)
{
    Selectable::OnSelect(data);
    onSelect.Invoke(text());
    ActivateInputField();
}

void DazuTextInputField::OnDeselect(uikit::BaseEventData& data)
{
    DeactivateInputField();
    Selectable::OnDeselect(data);
    onDeselect.Invoke(text());
}

void DazuTextInputField::OnPointerClick(uikit::PointerEventData& /*data*/)
{
    ActivateInputField();
}

void DazuTextInputField::OnSubmit(uikit::BaseEventData& /*data*/)
{
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    if (!isFocused())
        m_ShouldActivateNextUpdate = true;
    onSubmit.Invoke(text());
}

void DazuTextInputField::SendSubmit()
{
    uikit::BaseEventData none;
    OnSubmit(none);
}

void DazuTextInputField::OnApplicationPause(bool paused)
{
    // The keyboard closes and the edit ends with the application; the event system keeps the field selected.
    if (paused)
        DeactivateInputField();
}

void DazuTextInputField::DoStateTransition(SelectionState state)
{
    if (m_HasDoneFocusTransition)
        state = SelectionState::Highlighted;
    else if (state == SelectionState::Pressed && isFocused())
        m_HasDoneFocusTransition = true;
    Selectable::DoStateTransition(state);
}

// ---- Label ----

void DazuTextInputField::SendOnValueChangedAndUpdateLabel()
{
    onValueChanged.Invoke(text());
    UpdateLabel();
}

void DazuTextInputField::UpdateLabel()
{
    uikit::Text* label = textComponent.Get();
    if (!label || !label->GetFont())
        return;
    std::u16string shown = m_Text;
    if (std::u16string composing = CompositionString(); !composing.empty())
        shown.insert(
            static_cast<std::size_t>(std::clamp(m_StringPosition, 0, static_cast<int>(shown.size()))), composing);
    if (m_InputType == InputType::Password)
        shown = std::u16string(shown.size(), m_AsteriskChar);
    if (uikit::Graphic* shownPlaceholder = placeholder.Get())
        shownPlaceholder->SetEnabled(shown.empty());
    if (!shown.empty())
        SetCaretVisible();
    shown.push_back(ZeroWidthSpace);
    label->SetText(ToUtf8(shown));
    MarkGeometryAsDirty();
    m_IsScrollbarUpdateRequired = true;
}

void DazuTextInputField::MarkGeometryAsDirty()
{
    if (TextInputCaret* caret = _caret.Get())
        caret->SetVerticesDirty();
}

// ---- Validation ----

char16_t DazuTextInputField::ValidateInput(const std::u16string& value, int index, char16_t ch)
{
    if (removeEmojis && m_Keyboard)
        m_Keyboard->SetText(ToUtf8(KeyboardUtils::RemoveEmojis(ToUtf16(m_Keyboard->GetText()))));
    return Validate(value, index, ch);
}

char16_t DazuTextInputField::Validate(const std::u16string& value, int pos, char16_t ch)
{
    if (m_CharacterValidation == CharacterValidation::None || !Enabled())
        return ch;
    const int length = static_cast<int>(value.size());
    const char16_t P = value.empty() ? u' ' : value[static_cast<std::size_t>(std::clamp(pos, 0, length - 1))];
    const char16_t N = value.empty() ? u'\n' : value[static_cast<std::size_t>(std::clamp(pos + 1, 0, length - 1))];
    switch (m_CharacterValidation) {
    case CharacterValidation::None:
        return ch;
    case CharacterValidation::Digit:
        return IsAsciiDigit(ch) ? ch : 0;
    case CharacterValidation::Integer:
    case CharacterValidation::Decimal: {
        if (pos == 0 && !value.empty() && value[0] == u'-')
            return 0;
        if (IsAsciiDigit(ch))
            return ch;
        if (ch == u'-' && (pos == 0 || m_StringPosition == 0 || m_StringSelectPosition == 0))
            return ch;
        if (m_CharacterValidation == CharacterValidation::Decimal && ch == u'.'
            && value.find(u'.') == std::u16string::npos)
            return ch;
        return 0;
    }
    case CharacterValidation::Alphanumeric:
        return IsAsciiDigit(ch) || IsAsciiLetter(ch) ? ch : 0;
    case CharacterValidation::Name: {
        if (u_isalpha(ch)) {
            if (u_islower(ch) && P == u' ')
                return static_cast<char16_t>(u_toupper(ch));
            if (u_isupper(ch) && P != u' ' && P != u'\'')
                return static_cast<char16_t>(u_tolower(ch));
            return ch;
        }
        if (ch == u' ')
            return P != u' ' && P != u'\'' && N != u' ' && N != u'\'' ? ch : 0;
        if (ch == u'\'')
            return P != u' ' && P != u'\'' && N != u'\'' && value.find(u'\'') == std::u16string::npos ? ch : 0;
        return 0;
    }
    case CharacterValidation::Regex: {
        try {
            const std::regex pattern(m_RegexValue, std::regex::ECMAScript);
            return std::regex_match(ToUtf8(std::u16string(1, ch)), pattern) ? ch : 0;
        } catch (const std::regex_error&) {
            return 0;
        }
    }
    case CharacterValidation::EmailAddress:
        if (IsAsciiDigit(ch) || IsAsciiLetter(ch))
            return ch;
        if (ch == u'@')
            return value.find(u'@') == std::u16string::npos ? ch : 0;
        if (kEmailSpecialCharacters.find(ch) != std::u16string_view::npos)
            return ch;
        if (ch == u'.')
            return P != u'.' && N != u'.' ? ch : 0;
        return 0;
    case CharacterValidation::CustomValidator: {
        if (!m_InputValidator)
            return 0;
        std::u16string edited = value;
        int position = pos;
        const char16_t result = m_InputValidator->Validate(edited, position, ch);
        m_Text = std::move(edited);
        m_StringPosition = m_StringSelectPosition = position;
        ClampStringPos(m_StringPosition);
        ClampStringPos(m_StringSelectPosition);
        return result;
    }
    }
    return 0;
}

// ---- Keys and characters ----

void DazuTextInputField::OnKey(uikit::KeyCode key, bool shift)
{
    uikit::RawInputEvent event;
    event.Type = uikit::RawInputEvent::Kind::Key;
    event.Key = key;
    event.Shift = shift;
    OnKeyEvent(event);
}

void DazuTextInputField::OnKeyEvent(const uikit::RawInputEvent& event)
{
    if (!isFocused())
        return;
    if (KeyPressed(event) == EditState::Finish) {
        SendSubmit();
        DeactivateInputField();
    }
    UpdateLabel();
}

void DazuTextInputField::OnText(const std::string& typed)
{
    if (!isFocused())
        return;
    for (char16_t c : ToUtf16(typed))
        TypeCharacter(c);
    UpdateLabel();
}

DazuTextInputField::EditState DazuTextInputField::KeyPressed(const uikit::RawInputEvent& event)
{
    using uikit::KeyCode;
    const bool ctrl = event.Control && !event.Shift;
    const bool shift = event.Shift;
    switch (event.Key) {
    case KeyCode::Backspace:
        Backspace();
        return EditState::Continue;
    case KeyCode::Delete:
        ForwardSpace();
        return EditState::Continue;
    case KeyCode::Return:
    case KeyCode::KeypadEnter:
        if (m_LineType == LineType::MultiLineNewline) {
            TypeCharacter(u'\n');
            return EditState::Continue;
        }
        return EditState::Finish;
    case KeyCode::Escape:
        m_WasCanceled = true;
        return EditState::Finish;
    case KeyCode::A:
        if (ctrl) {
            SelectAll();
            return EditState::Continue;
        }
        break;
    case KeyCode::C:
        if (ctrl) {
            SetClipboard(m_InputType != InputType::Password ? SelectedText() : std::string());
            return EditState::Continue;
        }
        break;
    case KeyCode::V:
        if (ctrl) {
            Append(ToUtf16(clipboard()));
            return EditState::Continue;
        }
        break;
    case KeyCode::X:
        if (ctrl) {
            SetClipboard(m_InputType != InputType::Password ? SelectedText() : std::string());
            DeleteSelection();
            SendOnValueChangedAndUpdateLabel();
            return EditState::Continue;
        }
        break;
    case KeyCode::LeftArrow:
        MoveLeft(shift, event.Control);
        return EditState::Continue;
    case KeyCode::RightArrow:
        MoveRight(shift, event.Control);
        return EditState::Continue;
    case KeyCode::UpArrow:
        MoveUp(shift);
        return EditState::Continue;
    case KeyCode::DownArrow:
        MoveDown(shift);
        return EditState::Continue;
    case KeyCode::PageUp:
        MovePageUp(shift);
        return EditState::Continue;
    case KeyCode::PageDown:
        MovePageDown(shift);
        return EditState::Continue;
    case KeyCode::Home:
        MoveToStartOfLine(shift, event.Control);
        return EditState::Continue;
    case KeyCode::End:
        MoveToEndOfLine(shift, event.Control);
        return EditState::Continue;
    case KeyCode::Tab:
        TypeCharacter(u'\t');
        return EditState::Continue;
    default:
        break;
    }
    // A letter key without its shortcut arrives as typed text.
    return EditState::Continue;
}

void DazuTextInputField::TypeCharacter(char16_t c)
{
    if (!multiLine() && (c == u'\t' || c == u'\r' || c == u'\n'))
        return;
    if (c == u'\r' || c == 3)
        c = u'\n';
    if (c == 0) {
        if (CompositionLength() > 0)
            UpdateLabel();
        return;
    }
    if (c == 127)
        return;
    const bool valid = c == u'\t' || c == u'\n' || IsHighSurrogate(c) || IsLowSurrogate(c)
        || (textComponent.Get() && textComponent->GetFont()->HasCharacter(c));
    if (valid)
        Append(c);
}

void DazuTextInputField::Append(std::u16string_view input)
{
    if (readOnly || !InPlaceEditing())
        return;
    for (char16_t c : input)
        if (c >= u' ' || c == u'\t' || c == u'\r' || c == u'\n')
            Append(c);
}

void DazuTextInputField::Append(char16_t input)
{
    if (readOnly || !InPlaceEditing())
        return;
    if (onValidateInput)
        input = onValidateInput(m_Text, m_StringPosition, input);
    else if (m_CharacterValidation != CharacterValidation::None)
        input = Validate(m_Text, m_StringPosition, input);
    if (input == 0)
        return;
    if (m_CharacterValidation == CharacterValidation::CustomValidator) {
        SendOnValueChangedAndUpdateLabel();
        return;
    }
    InsertChar(input);
}

void DazuTextInputField::InsertChar(char16_t c)
{
    if (readOnly)
        return;
    DeleteSelection();
    // A pair's second half belongs to the first: it goes in whenever the first did, so a limit never splits one.
    const bool completesPair = IsLowSurrogate(c) && m_StringPosition > 0
        && IsHighSurrogate(m_Text[static_cast<std::size_t>(m_StringPosition) - 1]);
    if (IsLowSurrogate(c) && !completesPair)
        return; // the half of a pair whose first half did not go in
    if (m_CharacterLimit > 0 && static_cast<int>(m_Text.size()) >= m_CharacterLimit && !completesPair)
        return;
    if (IsHighSurrogate(c) && m_CharacterLimit > 0 && static_cast<int>(m_Text.size()) + 2 > m_CharacterLimit)
        return;
    m_Text.insert(static_cast<std::size_t>(m_StringPosition), 1, c);
    m_StringSelectPosition = m_StringPosition += 1;
    // A first half is announced with its second, so no listener sees half a character.
    if (!IsHighSurrogate(c))
        onValueChanged.Invoke(text());
}

void DazuTextInputField::DeleteSelection()
{
    if (readOnly || !HasSelection())
        return;
    if (!isRichTextEditingAllowed && !m_isSelectAll)
        UpdateStringPositionFromCaretPosition();
    int from = std::min(m_StringPosition, m_StringSelectPosition);
    int to = std::max(m_StringPosition, m_StringSelectPosition);
    m_Text.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    m_StringPosition = m_StringSelectPosition = from;
    if (!isRichTextEditingAllowed && !m_isSelectAll)
        m_CaretPosition = m_CaretSelectPosition = std::min(m_CaretPosition, m_CaretSelectPosition);
    m_isSelectAll = false;
}

void DazuTextInputField::Backspace()
{
    if (readOnly)
        return;
    if (HasSelection()) {
        DeleteSelection();
    } else if (isRichTextEditingAllowed) {
        if (m_StringPosition <= 0)
            return;
        const int from = PreviousIndex(m_Text, m_StringPosition);
        m_Text.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(m_StringPosition - from));
        m_StringSelectPosition = m_StringPosition = from;
    } else {
        if (m_CaretPosition > 0) {
            const int source = GetStringIndexFromCaretPosition(m_CaretPosition - 1);
            const int end = NextIndex(m_Text, source);
            m_Text.erase(static_cast<std::size_t>(source),
                static_cast<std::size_t>(std::min(end, static_cast<int>(m_Text.size())) - source));
            m_CaretSelectPosition = m_CaretPosition -= 1;
            m_StringSelectPosition = m_StringPosition = source;
        }
    }
    m_isLastKeyBackspace = true;
    SendOnValueChangedAndUpdateLabel();
}

void DazuTextInputField::ForwardSpace()
{
    if (readOnly)
        return;
    if (HasSelection()) {
        DeleteSelection();
    } else if (isRichTextEditingAllowed) {
        if (m_StringPosition >= static_cast<int>(m_Text.size()))
            return;
        const int end = NextIndex(m_Text, m_StringPosition);
        m_Text.erase(static_cast<std::size_t>(m_StringPosition), static_cast<std::size_t>(end - m_StringPosition));
    } else {
        if (m_CaretPosition >= CharacterCount() - 1)
            return;
        const int source = GetStringIndexFromCaretPosition(m_CaretPosition);
        if (source >= static_cast<int>(m_Text.size()))
            return;
        m_StringPosition = m_StringSelectPosition = source;
        m_Text.erase(static_cast<std::size_t>(source), static_cast<std::size_t>(NextIndex(m_Text, source) - source));
    }
    SendOnValueChangedAndUpdateLabel();
}

// ---- Movement ----

int DazuTextInputField::FindNextWordBegin() const
{
    const int length = static_cast<int>(m_Text.size());
    if (m_StringSelectPosition + 1 >= length)
        return length;
    std::size_t found = m_Text.find_first_of(kSeparators, static_cast<std::size_t>(m_StringSelectPosition) + 1);
    return found == std::u16string::npos ? length : static_cast<int>(found) + 1;
}

int DazuTextInputField::FindPrevWordBegin() const
{
    if (m_StringSelectPosition - 2 < 0)
        return 0;
    std::size_t found = m_Text.find_last_of(kSeparators, static_cast<std::size_t>(m_StringSelectPosition) - 2);
    return found == std::u16string::npos ? 0 : static_cast<int>(found) + 1;
}

void DazuTextInputField::MoveLeft(bool shift, bool ctrl)
{
    if (HasSelection() && !shift) {
        m_StringPosition = m_StringSelectPosition = std::min(m_StringPosition, m_StringSelectPosition);
    } else {
        int target;
        if (ctrl)
            target = FindPrevWordBegin();
        else if (isRichTextEditingAllowed)
            target = std::max(PreviousIndex(m_Text, m_StringSelectPosition), 0);
        else
            target = GetStringIndexFromCaretPosition(m_CaretSelectPosition - 1);
        m_StringSelectPosition = target;
        if (!shift)
            m_StringPosition = target;
    }
    UpdateCaretPositionsFromStringPositions();
}

void DazuTextInputField::MoveRight(bool shift, bool ctrl)
{
    if (HasSelection() && !shift) {
        m_StringPosition = m_StringSelectPosition = std::max(m_StringPosition, m_StringSelectPosition);
    } else {
        int target;
        if (ctrl)
            target = FindNextWordBegin();
        else if (isRichTextEditingAllowed)
            target = std::min(NextIndex(m_Text, m_StringSelectPosition), static_cast<int>(m_Text.size()));
        else
            target = GetStringIndexFromCaretPosition(m_CaretSelectPosition + 1);
        m_StringSelectPosition = target;
        if (!shift)
            m_StringPosition = target;
    }
    UpdateCaretPositionsFromStringPositions();
}

// The caret position on another line nearest the horizontal place of the character at originalPos.
namespace {
int TargetOnLine(const uikit::TextLayout& layout, const uikit::UILineInfo& line, float x)
{
    float nearest = 32767;
    int target = line.EndCharIdx;
    bool scanned = false;
    for (int i = line.StartCharIdx; i < line.EndCharIdx; ++i) {
        scanned = true;
        const uikit::UICharInfo& c = layout.Characters[static_cast<std::size_t>(i)];
        const float width = c.CharWidth;
        if (x >= c.CursorPos.X && x <= c.CursorPos.X + width) {
            const float fraction = width > 0 ? (x - c.CursorPos.X) / width : 0;
            return fraction < 0.5f ? i : i + 1;
        }
        const float distance = std::abs(x - c.CursorPos.X);
        if (distance < nearest) {
            nearest = distance;
            const float fraction = width > 0 ? (x - c.CursorPos.X) / width : 0;
            target = fraction < 0.5f ? i : i + 1;
        }
    }
    return scanned ? target : line.EndCharIdx;
}
} // namespace

int DazuTextInputField::LineUpCharacterPosition(int originalPos, bool goToFirstChar) const
{
    const uikit::TextLayout& layout = LabelLayout();
    const int count = static_cast<int>(layout.Characters.size());
    if (count == 0)
        return 0;
    if (originalPos >= count)
        originalPos = count - 1;
    const int line = LineOf(originalPos);
    if (line <= 0)
        return goToFirstChar ? 0 : originalPos;
    const float x = layout.Characters[static_cast<std::size_t>(originalPos)].CursorPos.X;
    return TargetOnLine(layout, layout.Lines[static_cast<std::size_t>(line) - 1], x);
}

int DazuTextInputField::LineDownCharacterPosition(int originalPos, bool goToLastChar) const
{
    const uikit::TextLayout& layout = LabelLayout();
    const int count = static_cast<int>(layout.Characters.size());
    if (count == 0)
        return 0;
    if (originalPos >= count)
        return count - 1;
    const int line = LineOf(originalPos);
    if (line + 1 >= static_cast<int>(layout.Lines.size()))
        return goToLastChar ? count - 1 : originalPos;
    const float x = layout.Characters[static_cast<std::size_t>(originalPos)].CursorPos.X;
    return TargetOnLine(layout, layout.Lines[static_cast<std::size_t>(line) + 1], x);
}

void DazuTextInputField::MoveUp(bool shift, bool goToFirstChar)
{
    UpdateCaretPositionsFromStringPositions();
    if (HasSelection() && !shift)
        m_CaretPosition = m_CaretSelectPosition = std::min(m_CaretPosition, m_CaretSelectPosition);
    const int target = multiLine() ? LineUpCharacterPosition(m_CaretSelectPosition, goToFirstChar) : 0;
    m_CaretSelectPosition = target;
    if (!shift)
        m_CaretPosition = target;
    UpdateStringPositionFromCaretPosition();
}

void DazuTextInputField::MoveDown(bool shift, bool goToLastChar)
{
    UpdateCaretPositionsFromStringPositions();
    if (HasSelection() && !shift)
        m_CaretPosition = m_CaretSelectPosition = std::max(m_CaretPosition, m_CaretSelectPosition);
    const int target = multiLine() ? LineDownCharacterPosition(m_CaretSelectPosition, goToLastChar)
                                   : std::max(CharacterCount() - 1, 0);
    m_CaretSelectPosition = target;
    if (!shift)
        m_CaretPosition = target;
    UpdateStringPositionFromCaretPosition();
}

int DazuTextInputField::PageTarget(int originalPos, bool up) const
{
    const uikit::TextLayout& layout = LabelLayout();
    const int count = static_cast<int>(layout.Characters.size());
    if (count == 0)
        return 0;
    originalPos = std::min(originalPos, count - 1);
    const int line = LineOf(originalPos);
    const int lines = static_cast<int>(layout.Lines.size());
    const float page = ViewportHeight();
    const float baseline = layout.Lines[static_cast<std::size_t>(line)].Baseline;
    int targetLine = up ? 0 : lines - 1;
    if (up) {
        for (int l = line - 1; l >= 0; --l)
            if (layout.Lines[static_cast<std::size_t>(l)].Baseline > baseline + page) {
                targetLine = l;
                break;
            }
        if (line == 0)
            return 0;
    } else {
        for (int l = line + 1; l < lines; ++l)
            if (layout.Lines[static_cast<std::size_t>(l)].Baseline < baseline - page) {
                targetLine = l;
                break;
            }
        if (line == lines - 1)
            return count - 1;
    }
    const float x = layout.Characters[static_cast<std::size_t>(originalPos)].CursorPos.X;
    return TargetOnLine(layout, layout.Lines[static_cast<std::size_t>(targetLine)], x);
}

void DazuTextInputField::ShiftForPage(bool up)
{
    if (!multiLine())
        return;
    const uikit::TextLayout& layout = LabelLayout();
    if (layout.Lines.empty())
        return;
    const uikit::Rect viewport = ViewportInLabelSpace();
    const float textTop = layout.Lines.front().Ascender;
    const float textBottom = layout.Lines.back().Descender;
    // Up moves the label down (towards its top), down moves it up, by a page or what is left.
    const float room = up ? std::max(textTop - viewport.YMax(), 0.0f) : std::max(viewport.YMin() - textBottom, 0.0f);
    const float step = std::min(viewport.Height, room);
    ShiftLabel({0, up ? -step : step});
    AlignCaretWithLabel();
    m_IsScrollbarUpdateRequired = true;
}

void DazuTextInputField::MovePageUp(bool shift)
{
    UpdateCaretPositionsFromStringPositions();
    if (HasSelection() && !shift)
        m_CaretPosition = m_CaretSelectPosition = std::min(m_CaretPosition, m_CaretSelectPosition);
    const int target = multiLine() ? PageTarget(m_CaretSelectPosition, true) : 0;
    m_CaretSelectPosition = target;
    if (!shift)
        m_CaretPosition = target;
    UpdateStringPositionFromCaretPosition();
    ShiftForPage(true);
}

void DazuTextInputField::MovePageDown(bool shift)
{
    UpdateCaretPositionsFromStringPositions();
    if (HasSelection() && !shift)
        m_CaretPosition = m_CaretSelectPosition = std::max(m_CaretPosition, m_CaretSelectPosition);
    const int target = multiLine() ? PageTarget(m_CaretSelectPosition, false) : std::max(CharacterCount() - 1, 0);
    m_CaretSelectPosition = target;
    if (!shift)
        m_CaretPosition = target;
    UpdateStringPositionFromCaretPosition();
    ShiftForPage(false);
}

void DazuTextInputField::MoveToStartOfLine(bool shift, bool ctrl)
{
    UpdateCaretPositionsFromStringPositions();
    const uikit::TextLayout& layout = LabelLayout();
    int target = 0;
    if (!ctrl && !layout.Lines.empty())
        target = layout.Lines[static_cast<std::size_t>(LineOf(m_CaretSelectPosition))].StartCharIdx;
    m_CaretSelectPosition = target;
    if (!shift)
        m_CaretPosition = target;
    UpdateStringPositionFromCaretPosition();
    UpdateLabel();
}

void DazuTextInputField::MoveToEndOfLine(bool shift, bool ctrl)
{
    UpdateCaretPositionsFromStringPositions();
    const uikit::TextLayout& layout = LabelLayout();
    int target = std::max(CharacterCount() - 1, 0);
    if (!ctrl && !layout.Lines.empty())
        target = std::max(layout.Lines[static_cast<std::size_t>(LineOf(m_CaretSelectPosition))].EndCharIdx, 0);
    m_CaretSelectPosition = target;
    if (!shift)
        m_CaretPosition = target;
    UpdateStringPositionFromCaretPosition();
    UpdateLabel();
}

// ---- Enable, disable and the caret object ----

void DazuTextInputField::OnEnable()
{
    Selectable::OnEnable();
    uikit::Text* label = textComponent.Get();
    if (!_caret && label)
        CreateCaret();
    if (label) {
        if (uikit::RectTransform* rect = label->GetRectTransform())
            m_DefaultTransformPosition = rect->LocalPosition();
        label->SetSupportRichText(m_RichText);
        if (uikit::Slider* bar = verticalScrollbar.Get()) {
            _listenedScrollbar = bar;
            _scrollbarListener
                = bar->OnValueChanged.AddListener([this](float value) { OnScrollbarValueChanged(value); });
        }
        UpdateLabel();
    }
}

void DazuTextInputField::OnDisable()
{
    m_BlinkCoroutine = {};
    DeactivateInputField();
    if (uikit::Slider* bar = _listenedScrollbar.Get())
        bar->OnValueChanged.RemoveListener(_scrollbarListener);
    _listenedScrollbar = {};
    if (TextInputCaret* caret = _caret.Get())
        caret->SetVerticesDirty();
    Selectable::OnDisable();
}

void DazuTextInputField::OnDestroy()
{
    if (TextInputCaret* caret = _caret.Get())
        caret->Field = nullptr;
    Selectable::OnDestroy();
}

void DazuTextInputField::CreateCaret()
{
    uikit::Text* label = textComponent.Get();
    engine::GameObject* parent = label->GetGameObject().Parent();
    engine::GameObject& object = GetWorld().CreateGameObject(GetGameObject().Name() + " Input Caret", parent);
    object.AddComponent<uikit::RectTransform>();
    auto& caret = object.AddComponent<TextInputCaret>();
    caret.RaycastTarget = false;
    caret.SetColor({0, 0, 0, 0});
    caret.Field = this;
    object.AddComponent<uikit::LayoutElement>().IgnoreLayout = true;
    object.SetAsFirstSibling();
    _caret = &caret;
    AlignCaretWithLabel();
}

void DazuTextInputField::AlignCaretWithLabel()
{
    uikit::Text* label = textComponent.Get();
    uikit::RectTransform* caret = caretRectTrans();
    if (!label || !caret)
        return;
    uikit::RectTransform* from = label->GetRectTransform();
    if (!from)
        return;
    if (caret->LocalPosition() != from->LocalPosition())
        caret->SetLocalPosition(from->LocalPosition());
    caret->SetLocalRotation(from->LocalRotation());
    if (caret->LocalScale() != from->LocalScale())
        caret->SetLocalScale(from->LocalScale());
    if (caret->AnchorMin() != from->AnchorMin())
        caret->SetAnchorMin(from->AnchorMin());
    if (caret->AnchorMax() != from->AnchorMax())
        caret->SetAnchorMax(from->AnchorMax());
    if (caret->AnchoredPosition() != from->AnchoredPosition())
        caret->SetAnchoredPosition(from->AnchoredPosition());
    if (caret->SizeDelta() != from->SizeDelta())
        caret->SetSizeDelta(from->SizeDelta());
    if (caret->Pivot() != from->Pivot())
        caret->SetPivot(from->Pivot());
}

// ---- Drawing ----

void DazuTextInputField::BuildCaretMesh(uikit::VertexHelper& vh)
{
    if (!shouldHideMobileInput() || !IsActiveAndEnabled())
        return;
    if (!isFocused() && resetOnDeActivation)
        return;
    if (isStringPositionDirty)
        UpdateStringPositionFromCaretPosition();
    if (!HasSelection()) {
        BuildCaret(vh);
        if (m_isSelected) {
            onEndTextSelection.Invoke(text(), m_StringPosition, m_StringSelectPosition);
            m_isSelected = false;
        }
    } else {
        BuildSelection(vh);
        onTextSelection.Invoke(text(), m_StringPosition, m_StringSelectPosition);
        m_isSelected = true;
    }
}

namespace {
void AddQuad(uikit::VertexHelper& vh, float x0, float y0, float x1, float y1, uikit::Color32 color)
{
    const int first = vh.CurrentVertCount();
    vh.AddVert({x0, y0, 0}, color, {0, 0, 0, 0});
    vh.AddVert({x0, y1, 0}, color, {0, 1, 0, 0});
    vh.AddVert({x1, y1, 0}, color, {1, 1, 0, 0});
    vh.AddVert({x1, y0, 0}, color, {1, 0, 0, 0});
    vh.AddTriangle(first, first + 1, first + 2);
    vh.AddTriangle(first + 2, first + 3, first);
}
} // namespace

void DazuTextInputField::BuildCaret(uikit::VertexHelper& vh)
{
    if (!m_CaretVisible)
        return;
    const uikit::TextLayout& layout = LabelLayout();
    if (layout.Characters.empty())
        return;
    m_CaretPosition = GetCaretPositionFromStringIndex(m_StringPosition + CompositionLength());
    const int count = static_cast<int>(layout.Characters.size());
    const bool atEnd = m_CaretPosition >= count;
    const uikit::UICharInfo& c = layout.Characters[static_cast<std::size_t>(atEnd ? count - 1 : m_CaretPosition)];
    const float x = atEnd ? c.CursorPos.X + c.CharWidth : c.CursorPos.X;
    const float bottom = c.Descender;
    const float height = c.Ascender - c.Descender;
    if (isFocused() && (m_LastPosition != m_CaretPosition || m_forceRectTransformAdjustment))
        AdjustRectTransformRelativeToViewport({x, bottom}, height, c.IsVisible);
    m_LastPosition = m_CaretPosition;
    AddQuad(vh, x, bottom, x + static_cast<float>(m_CaretWidth), bottom + height, uikit::ToColor32(caretColor()));
    if (uikit::IInputComposition* composition = CommonServiceFactory::GetServiceIfExists<uikit::IInputComposition>())
        composition->SetCursorPosition({x, static_cast<float>(uikit::Screen::Height()) - bottom});
}

void DazuTextInputField::BuildSelection(uikit::VertexHelper& vh)
{
    UpdateCaretPositionsFromStringPositions();
    const uikit::TextLayout& layout = LabelLayout();
    const int count = static_cast<int>(layout.Characters.size());
    if (count == 0)
        return;
    const auto charAt = [&](int i) -> const uikit::UICharInfo& {
        return layout.Characters[static_cast<std::size_t>(std::clamp(i, 0, count - 1))];
    };
    {
        const int end = m_CaretSelectPosition;
        const float x
            = end >= count ? charAt(count - 1).CursorPos.X + charAt(count - 1).CharWidth : charAt(end).CursorPos.X;
        const uikit::UICharInfo& c = charAt(end);
        AdjustRectTransformRelativeToViewport({x, c.Descender}, c.Ascender - c.Descender, true);
    }
    const int from = std::min(m_CaretPosition, m_CaretSelectPosition);
    const int to = std::min(std::max(m_CaretPosition, m_CaretSelectPosition), count) - 1;
    const uikit::Color32 color = uikit::ToColor32(m_SelectionColor);
    int start = from;
    while (start <= to) {
        const uikit::UILineInfo& line = layout.Lines[static_cast<std::size_t>(LineOf(start))];
        const int last = std::max(std::min(to, line.EndCharIdx), start);
        float right = charAt(last).CursorPos.X + charAt(last).CharWidth;
        const std::u16string& shown = m_Text;
        const int source = GetStringIndexFromCaretPosition(last);
        if (source > 0 && source < static_cast<int>(shown.size()) && shown[static_cast<std::size_t>(source)] == u'\n'
            && shown[static_cast<std::size_t>(source) - 1] == u'\r' && last > 0)
            right = charAt(last - 1).CursorPos.X + charAt(last - 1).CharWidth;
        AddQuad(vh, charAt(start).CursorPos.X, line.Descender, right, line.Ascender, color);
        start = last + 1;
    }
    m_IsScrollbarUpdateRequired = true;
}

uikit::Rect DazuTextInputField::ViewportInLabelSpace() const
{
    const uikit::Text* label = textComponent.Get();
    const uikit::RectTransform* viewport = textViewport.Get();
    const uikit::RectTransform* rect = label ? label->GetRectTransform() : nullptr;
    if (!rect)
        return {};
    if (!viewport)
        return rect->GetRect();
    const auto corners = viewport->GetWorldCorners();
    const uikit::Vector3 low = rect->InverseTransformPoint(corners[0]);
    const uikit::Vector3 high = rect->InverseTransformPoint(corners[2]);
    return uikit::Rect::MinMax(
        std::min(low.X, high.X), std::min(low.Y, high.Y), std::max(low.X, high.X), std::max(low.Y, high.Y));
}

void DazuTextInputField::ShiftLabel(uikit::Vector2 delta)
{
    uikit::Text* label = textComponent.Get();
    uikit::RectTransform* rect = label ? label->GetRectTransform() : nullptr;
    if (!rect || (delta.X == 0 && delta.Y == 0))
        return;
    const uikit::Vector2 at = rect->AnchoredPosition();
    rect->SetAnchoredPosition({at.X + delta.X, at.Y + delta.Y});
    AlignCaretWithLabel();
}

void DazuTextInputField::AdjustRectTransformRelativeToViewport(
    uikit::Vector2 startPosition, float height, bool isCharVisible)
{
    if (!textViewport.Get())
        return;
    // Shifting the label moves the viewport the other way in the label's space, so it is measured again each time.
    uikit::Rect viewport = ViewportInLabelSpace();
    const float rightGap = viewport.XMax() - (startPosition.X + static_cast<float>(m_CaretWidth));
    if (rightGap < 0 && (!multiLine() || isCharVisible))
        ShiftLabel({rightGap, 0});
    viewport = ViewportInLabelSpace();
    const float leftGap = startPosition.X - viewport.XMin();
    if (leftGap < 0)
        ShiftLabel({-leftGap, 0});
    if (multiLine()) {
        viewport = ViewportInLabelSpace();
        const float top = startPosition.Y + height;
        if (top - viewport.YMax() > 0.0001f) {
            ShiftLabel({0, -(top - viewport.YMax())});
            m_IsScrollbarUpdateRequired = true;
        }
        viewport = ViewportInLabelSpace();
        if (startPosition.Y < viewport.YMin()) {
            ShiftLabel({0, viewport.YMin() - startPosition.Y});
            AlignCaretWithLabel();
            m_IsScrollbarUpdateRequired = true;
        }
    }
    if (m_isLastKeyBackspace) {
        const uikit::TextLayout& layout = LabelLayout();
        if (!layout.Characters.empty()) {
            viewport = ViewportInLabelSpace();
            const float first = layout.Characters.front().CursorPos.X;
            const float last = layout.Characters.back().CursorPos.X;
            const float hidden = viewport.XMin() - first;
            if (std::abs(startPosition.X - viewport.XMin()) < 0.0001f && hidden > 0)
                ShiftLabel({std::min(viewport.Width / 2, hidden), 0});
            else if (hidden > 0 && last < viewport.XMax())
                ShiftLabel({std::min(viewport.XMax() - last, hidden), 0});
        }
        m_isLastKeyBackspace = false;
    }
    m_forceRectTransformAdjustment = false;
}

// ---- Vertical scrolling ----

float DazuTextInputField::ViewportHeight() const
{
    const uikit::RectTransform* viewport = textViewport.Get();
    return viewport ? viewport->GetRect().Height : 0;
}

float DazuTextInputField::PreferredHeight() const
{
    return LabelLayout().BlockHeight;
}

void DazuTextInputField::SetTextPosition(float relativePosition)
{
    uikit::Text* label = textComponent.Get();
    uikit::RectTransform* rect = label ? label->GetRectTransform() : nullptr;
    if (!rect || LabelLayout().Lines.empty())
        return;
    // A text that fits has nowhere to scroll.
    const float range = std::max(PreferredHeight() - ViewportHeight(), 0.0f);
    rect->SetAnchoredPosition({rect->AnchoredPosition().X, range * relativePosition});
    AlignCaretWithLabel();
}

void DazuTextInputField::UpdateScrollbar()
{
    uikit::Slider* bar = verticalScrollbar.Get();
    uikit::Text* label = textComponent.Get();
    if (!bar || !label || !label->GetRectTransform())
        return;
    // Equal heights leave no range: the text stands at the top.
    const float range = PreferredHeight() - ViewportHeight();
    const float value = range > 0 ? std::clamp(label->GetRectTransform()->AnchoredPosition().Y / range, 0.0f, 1.0f) : 0;
    m_ScrollPosition = value;
    if (bar->Value() != value) {
        m_IsUpdatingScrollbarValues = true;
        bar->SetValue(value);
    }
}

void DazuTextInputField::OnScrollbarValueChanged(float value)
{
    if (m_IsUpdatingScrollbarValues) {
        m_IsUpdatingScrollbarValues = false;
        return;
    }
    if (value < 0 || value > 1)
        return;
    SetTextPosition(value);
    m_ScrollPosition = value;
}

void DazuTextInputField::OnScroll(uikit::PointerEventData& data)
{
    const uikit::TextLayout& layout = LabelLayout();
    // Nothing to scroll: a text that fits, or no lines to step through.
    if (PreferredHeight() < ViewportHeight() || layout.Lines.empty())
        return;
    const float lines = static_cast<float>(layout.Lines.size());
    m_ScrollPosition = std::clamp(m_ScrollPosition + scrollSensitivity * (-data.ScrollDelta.Y / lines), 0.0f, 1.0f);
    SetTextPosition(m_ScrollPosition);
    m_AllowInput = false;
    if (uikit::Slider* bar = verticalScrollbar.Get()) {
        m_IsUpdatingScrollbarValues = true;
        bar->SetValue(m_ScrollPosition);
    }
}

// ---- Blinking ----

double DazuTextInputField::Now() const
{
    return GetWorld().GetTime().UnscaledTime();
}

void DazuTextInputField::SetCaretVisible()
{
    if (!m_AllowInput)
        return;
    m_CaretVisible = true;
    m_BlinkStartTime = Now();
    SetCaretActive();
}

void DazuTextInputField::SetCaretActive()
{
    if (!m_AllowInput)
        return;
    if (m_CaretBlinkRate > 0) {
        if (!m_BlinkCoroutine.IsRunning())
            m_BlinkCoroutine = StartCoroutine(CaretBlink());
    } else {
        m_CaretVisible = true;
    }
}

engine::Routine DazuTextInputField::CaretBlink()
{
    m_CaretVisible = true;
    co_await engine::WaitForNextFrame {};
    while (m_CaretBlinkRate > 0) {
        const double period = 1.0 / m_CaretBlinkRate;
        const bool visible = std::fmod(Now() - m_BlinkStartTime, period) < period / 2;
        if (visible != m_CaretVisible) {
            m_CaretVisible = visible;
            if (!HasSelection())
                MarkGeometryAsDirty();
        }
        co_await engine::WaitForNextFrame {};
    }
    m_CaretVisible = true;
}

// ---- Pointer selection ----

bool DazuTextInputField::MayDrag(const uikit::PointerEventData& data) const
{
    return IsActiveAndEnabled() && IsInteractable() && data.PointerId <= 0 && textComponent.Get() && !m_Keyboard;
}

bool DazuTextInputField::LocalPoint(uikit::Vector2 screen, uikit::Vector2& local) const
{
    const uikit::Text* label = textComponent.Get();
    const uikit::RectTransform* rect = label ? label->GetRectTransform() : nullptr;
    if (!rect)
        return false;
    const uikit::Canvas* canvas = GetComponentInParent<uikit::Canvas>();
    const uikit::Camera* camera = canvas ? canvas->RenderCamera() : nullptr;
    return uikit::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screen, camera, local);
}

// The laid-out character under a point of the label, and whether the point is on its right half; -1 when the label
// has no characters.
int DazuTextInputField::CharacterAt(uikit::Vector2 local, bool& rightSide) const
{
    const uikit::TextLayout& layout = LabelLayout();
    rightSide = false;
    if (layout.Characters.empty() || layout.Lines.empty())
        return -1;
    std::size_t line = layout.Lines.size() - 1;
    for (std::size_t l = 0; l < layout.Lines.size(); ++l)
        if (local.Y >= layout.Lines[l].Descender) {
            line = l;
            break;
        }
    const uikit::UILineInfo& info = layout.Lines[line];
    int best = info.StartCharIdx;
    float nearest = 1e30f;
    for (int i = info.StartCharIdx; i <= info.EndCharIdx; ++i) {
        const uikit::UICharInfo& c = layout.Characters[static_cast<std::size_t>(i)];
        const float middle = c.CursorPos.X + c.CharWidth / 2;
        if (std::abs(local.X - middle) < nearest) {
            nearest = std::abs(local.X - middle);
            best = i;
            rightSide = local.X > middle;
        }
    }
    return best;
}

void DazuTextInputField::OnPointerDown(uikit::PointerEventData& data)
{
    if (!MayDrag(data))
        return;
    if (uikit::EventSystem* events = uikit::EventSystem::Of(GetWorld()))
        if (events->CurrentSelectedGameObject() != &GetGameObject())
            events->SetSelectedGameObject(&GetGameObject());
    const bool hadFocus = m_AllowInput;
    Selectable::OnPointerDown(data);
    if (!InPlaceEditing()) {
        uikit::BaseEventData none;
        OnSelect(none);
        return;
    }
    // The pointer's events carry no modifier keys, so a press always places both ends.
    const bool shift = false;
    const double now = Now();
    const bool doublePress = m_ClickStartTime >= 0 && now - m_ClickStartTime < m_DoubleClickDelay;
    m_ClickStartTime = now;
    if (hadFocus || !onFocusSelectAll) {
        uikit::Vector2 local;
        bool rightSide = false;
        const int hit = LocalPoint(data.Position, local) ? CharacterAt(local, rightSide) : -1;
        if (hit >= 0) {
            const int index = GetStringIndexFromCaretPosition(hit) + (rightSide ? 1 : 0);
            m_StringSelectPosition = std::min(index, static_cast<int>(m_Text.size()));
            if (!shift)
                m_StringPosition = m_StringSelectPosition;
        }
        if (doublePress && hit >= 0) {
            const auto& words = LabelLayout().Words;
            auto word = std::find_if(words.begin(), words.end(),
                [&](const uikit::UIWordInfo& w) { return hit >= w.FirstCharIdx && hit <= w.LastCharIdx; });
            if (word != words.end()) {
                m_CaretPosition = word->FirstCharIdx;
                m_CaretSelectPosition = word->LastCharIdx + 1;
            } else {
                m_CaretPosition = hit;
                m_CaretSelectPosition = hit + 1;
            }
            m_StringPosition = GetStringIndexFromCaretPosition(m_CaretPosition);
            m_StringSelectPosition = m_CaretSelectPosition >= CharacterCount()
                ? static_cast<int>(m_Text.size())
                : GetStringIndexFromCaretPosition(m_CaretSelectPosition);
        } else {
            m_CaretPosition = m_CaretSelectPosition = GetCaretPositionFromStringIndex(m_StringPosition);
        }
    }
    UpdateLabel();
    data.Use();
}

void DazuTextInputField::OnBeginDrag(uikit::PointerEventData& data)
{
    if (!MayDrag(data))
        return;
    m_UpdateDrag = true;
}

void DazuTextInputField::OnDrag(uikit::PointerEventData& data)
{
    if (!MayDrag(data))
        return;
    uikit::Vector2 local;
    bool rightSide = false;
    if (LocalPoint(data.Position, local)) {
        const int hit = CharacterAt(local, rightSide);
        if (hit >= 0)
            m_StringSelectPosition
                = std::min(GetStringIndexFromCaretPosition(hit) + (rightSide ? 1 : 0), static_cast<int>(m_Text.size()));
    }
    m_CaretSelectPosition = GetCaretPositionFromStringIndex(m_StringSelectPosition);
    MarkGeometryAsDirty();
    const uikit::RectTransform* viewport = textViewport.Get();
    const uikit::Canvas* canvas = GetComponentInParent<uikit::Canvas>();
    m_DragPositionOutOfBounds = viewport
        && !uikit::RectTransformUtility::RectangleContainsScreenPoint(
            *viewport, data.Position, canvas ? canvas->RenderCamera() : nullptr);
    if (m_DragPositionOutOfBounds && !m_DragCoroutine.IsRunning())
        m_DragCoroutine = StartCoroutine(MouseDragOutsideRect(&data));
    data.Use();
}

void DazuTextInputField::OnEndDrag(uikit::PointerEventData& data)
{
    if (!MayDrag(data))
        return;
    m_UpdateDrag = false;
}

engine::Routine DazuTextInputField::MouseDragOutsideRect(uikit::PointerEventData* data)
{
    uikit::EventSystem* events = uikit::EventSystem::Of(GetWorld());
    const int pointerId = data->PointerId;
    while (m_UpdateDrag && m_DragPositionOutOfBounds) {
        const uikit::PointerEventData* pointer = events ? events->GetPointerData(pointerId) : nullptr;
        uikit::Vector2 local;
        if (!pointer || !LocalPoint(pointer->Position, local))
            break;
        const uikit::Rect viewport = ViewportInLabelSpace();
        if (multiLine()) {
            if (local.Y > viewport.YMax())
                MoveUp(true, true);
            else if (local.Y < viewport.YMin())
                MoveDown(true, true);
        } else {
            if (local.X < viewport.XMin())
                MoveLeft(true, false);
            else if (local.X > viewport.XMax())
                MoveRight(true, false);
        }
        UpdateLabel();
        co_await engine::WaitForSecondsRealtime {multiLine() ? kVScrollSpeed : kHScrollSpeed};
    }
    m_DragCoroutine = {};
}

// ---- Template ----

DazuTextInputField& BuildTextInputField(engine::World& world, engine::GameObject& parent, const std::string& name,
    uikit::Vector2 size, const std::string& placeholderText)
{
    engine::GameObject& root = world.CreateGameObject(name, &parent);
    // Built inactive, so that the field wakes with its references set.
    root.SetActive(false);
    auto& rootRect = root.AddComponent<uikit::RectTransform>();
    rootRect.SetSizeDelta(size);
    auto& background = root.AddComponent<uikit::Image>();
    background.SetColor(uikit::Colors::White);

    const auto stretch = [](uikit::RectTransform& rect, uikit::Vector2 inset) {
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetPivot({0.5f, 0.5f});
        rect.SetOffsetMin(inset);
        rect.SetOffsetMax({-inset.X, -inset.Y});
    };
    engine::GameObject& area = world.CreateGameObject("Text Area", &root);
    auto& areaRect = area.AddComponent<uikit::RectTransform>();
    stretch(areaRect, {10, 6});
    area.AddComponent<uikit::RectMask2D>();

    engine::GameObject& placeholderObject = world.CreateGameObject("Placeholder", &area);
    stretch(placeholderObject.AddComponent<uikit::RectTransform>(), {0, 0});
    auto& placeholderLabel = placeholderObject.AddComponent<uikit::Text>();
    placeholderLabel.SetText(placeholderText);
    placeholderLabel.SetFontStyle(uikit::FontStyle::Italic);
    placeholderLabel.SetColor({0.2f, 0.2f, 0.2f, 0.5f});
    placeholderLabel.SetAlignment(uikit::TextAnchor::MiddleLeft);
    placeholderLabel.RaycastTarget = false;

    engine::GameObject& textObject = world.CreateGameObject("Text", &area);
    stretch(textObject.AddComponent<uikit::RectTransform>(), {0, 0});
    auto& label = textObject.AddComponent<uikit::Text>();
    label.SetColor({0.2f, 0.2f, 0.2f, 1});
    label.SetAlignment(uikit::TextAnchor::MiddleLeft);
    label.SetHorizontalOverflow(uikit::HorizontalWrapMode::Overflow);
    label.RaycastTarget = false;

    auto& field = root.AddComponent<DazuTextInputField>();
    field.TargetGraphic = &background;
    field.textComponent = &label;
    field.textViewport = &areaRect;
    field.placeholder = &placeholderLabel;
    root.SetActive(true);
    return field;
}

} // namespace ruvo::ui
