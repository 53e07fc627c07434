#pragma once

// DazuTextInputField: the game's editable text box. It edits one plain string (UTF-16; every position counts
// UTF-16 units, and no limit, Backspace or Delete ever splits a surrogate pair) and shows it through a separate
// label (uikit::Text) clipped by a viewport, with a placeholder while the text is empty and an optional vertical
// scrollbar. On a device with an on-screen keyboard the field opens it when focused and, in each late update,
// copies the keyboard's text in through validation (emoji removed when asked); elsewhere it edits in place from
// key events (shortcuts, Backspace, Delete, arrows, Home, End, pages). It draws its caret and selection highlight on
// a caret object it creates beside the label, blinks on unscaled time, keeps the caret inside the viewport by
// shifting the label, and selects by press, double press and drag (stepping on while the pointer is outside).
//
// The device (keyboard, copy buffer, input composition) comes from the service locator
// (platform/ui/TextInputPlatform.h). Main thread only.

#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInputPlatform.h"
#include "platform/ui/UiEvent.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::ui {

class DazuTextInputField;

// An outside rule for typed characters: it edits the text and the position itself and answers the character the
// field reports (0 to reject).
class IInputValidator {
public:
    virtual ~IInputValidator() = default;
    virtual char16_t Validate(std::u16string& text, int& pos, char16_t ch) = 0;
};

// The graphic of the caret object: it draws what its field builds (the caret or the selection highlight). The field
// sets itself here and clears it when it is destroyed.
class TextInputCaret : public uikit::Graphic {
public:
    DazuTextInputField* Field = nullptr;

protected:
    void OnPopulateMesh(uikit::VertexHelper& vh) override;
};

class DazuTextInputField : public uikit::Selectable,
                           public uikit::IPointerClickHandler,
                           public uikit::IBeginDragHandler,
                           public uikit::IDragHandler,
                           public uikit::IEndDragHandler,
                           public uikit::IScrollHandler,
                           public uikit::ISubmitHandler,
                           public uikit::IKeyboardHandler {
public:
    enum class ContentType {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
        Custom = 9
    };
    enum class InputType { Standard = 0, AutoCorrect = 1, Password = 2 };
    enum class CharacterValidation {
        None = 0,
        Digit = 1,
        Integer = 2,
        Decimal = 3,
        Alphanumeric = 4,
        Name = 5,
        Regex = 6,
        EmailAddress = 7,
        CustomValidator = 8
    };
    enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };
    enum class EditState { Continue = 0, Finish = 1 };

    // On-screen keyboard layout codes the presets use.
    static constexpr int KeyboardDefault = 0;
    static constexpr int KeyboardAsciiCapable = 1;
    static constexpr int KeyboardNumbersAndPunctuation = 2;
    static constexpr int KeyboardNumberPad = 4;
    static constexpr int KeyboardEmailAddress = 7;

    static constexpr std::u16string_view kEmailSpecialCharacters = u"!#$%&'*+-/=?^_{|}~`";
    static constexpr std::u16string_view kSeparators = u" .,\t\r\n";
    static constexpr float kHScrollSpeed = 0.05f;
    static constexpr float kVScrollSpeed = 0.1f;
    static constexpr double m_DoubleClickDelay = 0.5;

    using OnChangeEvent = uikit::UiEvent<const std::string&>;
    using SubmitEvent = uikit::UiEvent<const std::string&>;
    using SelectionEvent = uikit::UiEvent<const std::string&>;
    using TextSelectionEvent = uikit::UiEvent<const std::string&, int, int>;
    using OnValidateInput = std::function<char16_t(const std::u16string& text, int charIndex, char16_t addedChar)>;

    DazuTextInputField();

    // References set by the scene.
    engine::Handle<uikit::Text> textComponent;
    engine::Handle<uikit::RectTransform> textViewport;
    engine::Handle<uikit::Graphic> placeholder;
    engine::Handle<uikit::Slider> verticalScrollbar;

    OnChangeEvent onValueChanged;
    SubmitEvent onEndEdit;
    SubmitEvent onSubmit;
    SelectionEvent onSelect;
    SelectionEvent onDeselect;
    TextSelectionEvent onTextSelection;
    TextSelectionEvent onEndTextSelection;
    // Set to the field's own ValidateInput; replace it to validate otherwise (empty: Validate alone).
    OnValidateInput onValidateInput;

    // The text (UTF-8 at this surface); setting none stores the empty string.
    std::string text() const;
    const std::u16string& Text16() const { return m_Text; }
    void SetText(const std::optional<std::string>& value);
    void SetText16(std::u16string value);

    ContentType contentType() const { return m_ContentType; }
    void SetContentType(ContentType value);
    LineType lineType() const { return m_LineType; }
    void SetLineType(LineType value);
    InputType inputType() const { return m_InputType; }
    void SetInputType(InputType value);
    int keyboardType() const { return m_KeyboardType; }
    void SetKeyboardType(int value);
    CharacterValidation characterValidation() const { return m_CharacterValidation; }
    void SetCharacterValidation(CharacterValidation value);
    const std::shared_ptr<IInputValidator>& inputValidator() const { return m_InputValidator; }
    void SetInputValidator(std::shared_ptr<IInputValidator> value);
    // The Regex validation's pattern (ECMAScript syntax); a pattern that does not compile rejects every character.
    std::string m_RegexValue;
    int characterLimit() const { return m_CharacterLimit; }
    void SetCharacterLimit(int value);
    bool readOnly = false;
    bool richText() const { return m_RichText; }
    void SetRichText(bool value);
    bool isRichTextEditingAllowed = true;
    bool onFocusSelectAll = true;
    bool resetOnDeActivation = true;
    bool restoreOriginalTextOnEscape = true;
    bool shouldHideMobileInput() const;
    void SetShouldHideMobileInput(bool value) { m_HideMobileInput = value; }
    char16_t asteriskChar() const { return m_AsteriskChar; }
    void SetAsteriskChar(char16_t value);
    float pointSize() const { return m_GlobalPointSize; }
    void SetPointSize(float value);
    std::shared_ptr<uikit::Font> fontAsset() const { return m_GlobalFontAsset; }
    void SetFontAsset(std::shared_ptr<uikit::Font> value);
    float caretBlinkRate() const { return m_CaretBlinkRate; }
    void SetCaretBlinkRate(float value);
    int caretWidth() const { return m_CaretWidth; }
    void SetCaretWidth(int value);
    bool customCaretColor() const { return m_CustomCaretColor; }
    void SetCustomCaretColor(bool value);
    uikit::Color caretColor() const;
    void SetCaretColor(uikit::Color value);
    uikit::Color selectionColor() const { return m_SelectionColor; }
    void SetSelectionColor(uikit::Color value);
    float scrollSensitivity = 1;
    bool removeEmojis = false;
    bool keepKeyboardOpenOnDone = false;
    std::optional<std::string> locKeyPlaceholderText;

    bool isFocused() const { return m_AllowInput; }
    bool multiLine() const { return m_LineType != LineType::SingleLine; }
    bool wasCanceled() const { return m_WasCanceled; }
    // True when the device has no on-screen keyboard.
    bool InPlaceEditing() const;

    void ActivateInputField();
    void DeactivateInputField();
    void ForceLabelUpdate() { UpdateLabel(); }
    void SendOnValueChangedAndUpdateLabel();
    void ProcessEvent(const uikit::RawInputEvent& event) { KeyPressed(event); }
    EditState KeyPressed(const uikit::RawInputEvent& event);
    char16_t ValidateInput(const std::u16string& text, int index, char16_t ch);
    char16_t Validate(const std::u16string& text, int pos, char16_t ch);
    void SetToCustom();
    void SetToCustom(CharacterValidation validation);

    // The system copy buffer.
    static std::string clipboard();
    static void SetClipboard(const std::string& value);

    // Positions (UTF-16 string indices and laid-out character indices).
    int caretPosition() const { return m_CaretSelectPosition; }
    void SetCaretPosition(int value);
    int selectionAnchorPosition() const { return m_CaretPosition; }
    void SetSelectionAnchorPosition(int value);
    int selectionFocusPosition() const { return m_CaretSelectPosition; }
    void SetSelectionFocusPosition(int value);
    int stringPosition() const { return m_StringSelectPosition; }
    void SetStringPosition(int value);
    int selectionStringAnchorPosition() const { return m_StringPosition; }
    void SetSelectionStringAnchorPosition(int value);
    int selectionStringFocusPosition() const { return m_StringSelectPosition; }
    void SetSelectionStringFocusPosition(int value);
    std::string SelectedText() const;

    void SelectAll();
    void MoveTextStart(bool shift);
    void MoveTextEnd(bool shift);

    virtual void Append(std::u16string_view input);
    virtual void Append(char16_t input);

    // What the caret graphic draws; the caret's visible blink phase.
    void BuildCaretMesh(uikit::VertexHelper& vh);
    bool CaretVisible() const { return m_CaretVisible; }
    uikit::RectTransform* caretRectTrans() const { return _caret ? _caret->GetRectTransform() : nullptr; }
    // The label's vertical scroll position (0 top, 1 bottom).
    float ScrollPosition() const { return m_ScrollPosition; }

    void OnSelect(uikit::BaseEventData& data) override;
    void OnDeselect(uikit::BaseEventData& data) override;
    void OnPointerDown(uikit::PointerEventData& data) override;
    void OnPointerClick(uikit::PointerEventData& data) override;
    void OnBeginDrag(uikit::PointerEventData& data) override;
    void OnDrag(uikit::PointerEventData& data) override;
    void OnEndDrag(uikit::PointerEventData& data) override;
    void OnScroll(uikit::PointerEventData& data) override;
    void OnSubmit(uikit::BaseEventData& data) override;
    void OnKey(uikit::KeyCode key, bool shift) override;
    void OnText(const std::string& typed) override;
    void OnKeyEvent(const uikit::RawInputEvent& event) override;
    void OnFocus();
    void OnControlClick() { }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void DoStateTransition(SelectionState state) override;

private:
    struct Layout;
    void StoreText(std::u16string value);
    void ApplyPreset();
    void SetLabelWrapping(bool wrap);
    void UpdateLabel();
    void MarkGeometryAsDirty();
    void TakeFocus();
    void KeyboardLateUpdate();
    void SendSubmit();
    void InsertChar(char16_t c);
    void Backspace();
    void ForwardSpace();
    void DeleteSelection();
    void TypeCharacter(char16_t c);
    bool HasSelection() const { return m_StringPosition != m_StringSelectPosition; }
    void ClampStringPos(int& pos) const;
    void ClampCaretPos(int& pos) const;
    int CompositionLength() const;
    std::u16string CompositionString() const;

    // Layout and position conversion.
    const uikit::TextLayout& LabelLayout() const;
    int CharacterCount() const;
    int GetCaretPositionFromStringIndex(int stringIndex) const;
    int GetStringIndexFromCaretPosition(int caretPosition) const;
    void UpdateStringPositionFromCaretPosition();
    void UpdateCaretPositionsFromStringPositions();
    int LineOf(int caretPosition) const;

    // Movement.
    void MoveLeft(bool shift, bool ctrl);
    void MoveRight(bool shift, bool ctrl);
    void MoveUp(bool shift, bool goToFirstChar = true);
    void MoveDown(bool shift, bool goToLastChar = true);
    void MovePageUp(bool shift);
    void MovePageDown(bool shift);
    void MoveToStartOfLine(bool shift, bool ctrl);
    void MoveToEndOfLine(bool shift, bool ctrl);
    int FindNextWordBegin() const;
    int FindPrevWordBegin() const;
    int LineUpCharacterPosition(int originalPos, bool goToFirstChar) const;
    int LineDownCharacterPosition(int originalPos, bool goToLastChar) const;
    int PageTarget(int originalPos, bool up) const;
    void ShiftForPage(bool up);

    // Drawing, viewport and scrolling.
    void AlignCaretWithLabel();
    void CreateCaret();
    void BuildCaret(uikit::VertexHelper& vh);
    void BuildSelection(uikit::VertexHelper& vh);
    void AdjustRectTransformRelativeToViewport(uikit::Vector2 startPosition, float height, bool isCharVisible);
    void SetTextPosition(float relativePosition);
    void UpdateScrollbar();
    void OnScrollbarValueChanged(float value);
    float ViewportHeight() const;
    float PreferredHeight() const;
    uikit::Rect ViewportInLabelSpace() const;
    void ShiftLabel(uikit::Vector2 delta);

    // Blinking and pointer selection.
    void SetCaretVisible();
    void SetCaretActive();
    engine::Routine CaretBlink();
    engine::Routine MouseDragOutsideRect(uikit::PointerEventData* data);
    bool MayDrag(const uikit::PointerEventData& data) const;
    bool LocalPoint(uikit::Vector2 screen, uikit::Vector2& local) const;
    int CharacterAt(uikit::Vector2 local, bool& rightSide) const;
    double Now() const;

    std::u16string m_Text;
    ContentType m_ContentType = ContentType::Standard;
    LineType m_LineType = LineType::SingleLine;
    InputType m_InputType = InputType::Standard;
    int m_KeyboardType = KeyboardDefault;
    CharacterValidation m_CharacterValidation = CharacterValidation::None;
    std::shared_ptr<IInputValidator> m_InputValidator;
    int m_CharacterLimit = 0;
    bool m_RichText = true;
    bool m_HideMobileInput = false;
    char16_t m_AsteriskChar = u'*';
    float m_GlobalPointSize = 14;
    std::shared_ptr<uikit::Font> m_GlobalFontAsset;
    float m_CaretBlinkRate = 0.85f;
    int m_CaretWidth = 1;
    bool m_CustomCaretColor = false;
    uikit::Color m_CaretColor {50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1};
    uikit::Color m_SelectionColor {168 / 255.0f, 206 / 255.0f, 255 / 255.0f, 192 / 255.0f};

    int m_StringPosition = 0;
    int m_StringSelectPosition = 0;
    int m_CaretPosition = 0;
    int m_CaretSelectPosition = 0;
    bool m_AllowInput = false;
    bool m_ShouldActivateNextUpdate = false;
    std::shared_ptr<uikit::ITouchScreenKeyboard> m_Keyboard;
    std::u16string m_OriginalText;
    bool m_WasCanceled = false;
    bool m_HasDoneFocusTransition = false;
    bool m_isSelectAll = false;
    bool m_isSelected = false;
    bool isStringPositionDirty = false;
    bool m_isLastKeyBackspace = false;
    bool m_forceRectTransformAdjustment = false;

    engine::Handle<TextInputCaret> _caret;
    bool m_CaretVisible = false;
    double m_BlinkStartTime = 0;
    engine::Coroutine m_BlinkCoroutine;
    std::optional<int> m_LastPosition;
    uikit::Vector3 m_DefaultTransformPosition {0, 0, 0};
    float m_ScrollPosition = 0;
    bool m_IsScrollbarUpdateRequired = false;
    bool m_IsUpdatingScrollbarValues = false;
    uikit::UiEvent<float>::ListenerId _scrollbarListener = 0;
    engine::Handle<uikit::Slider> _listenedScrollbar;
    bool m_UpdateDrag = false;
    bool m_DragPositionOutOfBounds = false;
    engine::Coroutine m_DragCoroutine;
    double m_ClickStartTime = -1;

    mutable uikit::TextLayout _layout;
    mutable std::string _layoutText;
    mutable uikit::Rect _layoutExtents;
    mutable bool _layoutValid = false;
    mutable std::vector<int> _sourceUnits;
};

// The field as the screens' scenes build it, under parent: an object of the given name and size with a background
// image and the field; its child "Text Area" (the viewport, inset 10 by 6 and clipping) holds "Placeholder" (an
// italic grey text showing placeholderText) and "Text" (the label). Line type, content type and the rest are the
// scene's to set afterwards.
DazuTextInputField& BuildTextInputField(engine::World& world, engine::GameObject& parent, const std::string& name,
    uikit::Vector2 size, const std::string& placeholderText);

} // namespace ruvo::ui
