/*
 * Drives a text field, built on a small canvas, through its public methods, simulated keys, a
 * pointer and a fake on-screen keyboard, and compares its text, events, positions and label with
 * what the input should give. The shared fixture registers the device services before it builds
 * the field, sends an input and then steps the world, because the field takes in keyboard text
 * during a frame and not at the call. One derived fixture swaps the device without a keyboard for
 * one with it, which changes the editing path from key events to copying the keyboard's text.
 * Rules for typed characters are also checked by calling the validation directly. The picture
 * comparisons at the end are built when RUVO_WIDGETS_TESTDATA is defined.
 */
#include "ui/widgets/DazuTextInputField.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextInputPlatform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTestScene.h"
#include "testing/EngineFixture.h"
#include "testing/FakeKeyboard.h"
#include "testing/ScopedService.h"
#include "testing/TestPointer.h"
#include "ui/widgets/KeyboardUtils.h"
#include "ui/widgets/WidgetsTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using Field = DazuTextInputField;
using uikit::KeyCode;

// Four bytes in UTF-8 but two units in UTF-16, a surrogate pair, so it adds 2 to string positions
// and to the length the character limit counts.
const std::string Grinning = "\xF0\x9F\x98\x80"; // U+1F600

// A field of 200 x 40 in the middle of a 400 x 300 screen, with the events it raises written down.
class TextInputFieldTest : public ruvo::testing::EngineFixture {
protected:
    // Members are initialised in the order of their declaration, so Phone already exists when
    // _device picks it here, and the field is already built when the listeners are added in the
    // body. Phone is created in both cases but registered as the device only when onScreenKeyboard
    // is true.
    explicit TextInputFieldTest(bool onScreenKeyboard = false)
        : _device(onScreenKeyboard ? std::shared_ptr<uikit::ITouchScreenKeyboardDevice>(Phone)
                                   : std::make_shared<uikit::HeadlessTouchScreenKeyboardDevice>())
    {
        F.onValueChanged.AddListener([this](const std::string& t) { Changes.push_back(t); });
        F.onEndEdit.AddListener([this](const std::string& t) { Ends.push_back(t); });
        F.onSubmit.AddListener([this](const std::string& t) { Submits.push_back(t); });
        F.onDeselect.AddListener([this](const std::string& t) { Deselects.push_back(t); });
    }

    // Activating alone is not enough: the frame lets the field finish taking focus before a test
    // types into it.
    void Focus()
    {
        F.ActivateInputField();
        StepFrames(1);
    }
    // The flags are shift first, then control, so Key(KeyCode::A, false, true) is Ctrl+A.
    void Key(KeyCode key, bool shift = false, bool control = false)
    {
        Events.GetInput().KeyDown(key, shift, control);
        StepFrames(1);
    }
    // The whole text is sent before a single frame, yet the field still handles it character by
    // character and raises a change for each accepted one.
    void Type(const std::string& text)
    {
        Events.GetInput().TypeText(text);
        StepFrames(1);
    }
    // Types on the on-screen keyboard, a frame per piece.
    void KeyboardType(const std::vector<std::string>& pieces)
    {
        // The field compares the keyboard's text once a frame. Without a step between them, "-"
        // and "5" would reach validation as one piece instead of two edits.
        for (const std::string& piece : pieces) {
            Phone->Keyboard->Type(piece);
            StepFrames(1);
        }
    }
    // The screen point of a laid-out character's middle.
    uikit::Vector2 ScreenPointOf(int character)
    {
        // Goes through the label's matrix, so the point stays right after the label has been
        // shifted by scrolling. The world x and y are used as the screen point directly. An index
        // past the laid-out characters throws from at.
        const uikit::TextLayout& layout = F.textComponent->CachedLayout();
        const uikit::UICharInfo& c = layout.Characters.at(static_cast<std::size_t>(character));
        const uikit::Vector3 world = F.textComponent->GetRectTransform()->LocalToWorldMatrix().MultiplyPoint(
            {c.CursorPos.X + c.CharWidth / 2, c.CursorPos.Y + 3, 0});
        return {world.X, world.Y};
    }
    // The caret's x in the viewport's space, from the label's layout and its shift.
    float CaretXInViewport()
    {
        // The caret may stand past the last laid-out character, so the index is capped there. An
        // empty layout would make it -1, which turns into a huge index and makes at throw.
        const uikit::TextLayout& layout = F.textComponent->CachedLayout();
        const int at = std::min(F.caretPosition(), static_cast<int>(layout.Characters.size()) - 1);
        return layout.Characters.at(static_cast<std::size_t>(at)).CursorPos.X
            + F.textComponent->GetRectTransform()->AnchoredPosition().X;
    }

    // The order of these members matters: Phone must precede _device, _device must precede the
    // service that registers it, and the services must precede the field, so that they are in
    // place when it is built and focused.
    std::shared_ptr<ruvo::testing::FakeKeyboardDevice> Phone = std::make_shared<ruvo::testing::FakeKeyboardDevice>();
    uikit::ScopedScreen Screen {{400, 300, 160, uikit::ScreenOrientation::LandscapeLeft, {0, 0, 400, 300}}};
    std::shared_ptr<uikit::ITouchScreenKeyboardDevice> _device;
    ruvo::testing::ScopedService<uikit::ITouchScreenKeyboardDevice> DeviceService {_device};
    std::shared_ptr<uikit::HeadlessClipboard> Clipboard = std::make_shared<uikit::HeadlessClipboard>();
    ruvo::testing::ScopedService<uikit::IClipboard> ClipboardService {Clipboard};
    ruvo::testing::ScopedService<uikit::IInputComposition> CompositionService {
        std::make_shared<uikit::HeadlessInputComposition>()};
    uikit::UiSystem Ui {World()};
    uikit::EventSystem Events {World(), Ui};
    ruvo::testing::TestPointer Finger {*this, Events, -1};
    engine::GameObject& Canvas = uikit::testing::AddCanvas(World());
    // With 10 taken off at both sides, the viewport is 180 wide and spans x 110 to 290 on the
    // screen; the drag test relies on that right edge.
    Field& F = BuildTextInputField(World(), Canvas, "NameField", {200, 40}, "Your name");
    // The texts the events carried, in the order they were raised. Tests clear a list when setup
    // steps may already have added to it.
    std::vector<std::string> Changes, Ends, Submits, Deselects;
};

// Same screen and field, but the registered device offers a keyboard that the test controls, so
// InPlaceEditing is false and text arrives by way of the keyboard.
class OnScreenKeyboardTest : public TextInputFieldTest {
protected:
    OnScreenKeyboardTest()
        : TextInputFieldTest(true)
    { }
    ruvo::testing::FakeKeyboard& Keyboard() { return *Phone->Keyboard; }
};

// ---- Validation and the on-screen keyboard ----

TEST_F(OnScreenKeyboardTest, ContentTypesValidateWhatIsTypedOnTheKeyboard)
{
    struct Case {
        Field::ContentType Content;
        std::vector<std::string> Typed;
        std::string Kept;
    };
    // Each string is a separate edit, so a rule sees what was kept before it. For the first case
    // "-" is kept at the start, "5" follows, the second "-" is dropped because it is not at the
    // start, and "3" gives "-53". In the name case "A'b C" the first letter is raised, the second
    // apostrophe and the second space are dropped, and the letter after the space is raised.
    const std::vector<Case> cases = {
        {Field::ContentType::IntegerNumber, {"-", "5", "-", "3"}, "-53"},
        {Field::ContentType::IntegerNumber, {"5", "-"}, "5"},
        {Field::ContentType::DecimalNumber, {"1", ".", "2", ".", "3"}, "1.23"},
        {Field::ContentType::Name, {"j", "O", "H", "N", " ", "o", "'", "n", "e", "i", "l"}, "John O'neil"},
        {Field::ContentType::Name, {"a", "'", "b", "'", " ", " ", "c"}, "A'b C"},
        {Field::ContentType::EmailAddress, {"a", "@", "b", "@", ".", ".", "c"}, "a@b.c"},
        {Field::ContentType::EmailAddress, {"!#$%&'*+-/=?^_`{|}~"}, "!#$%&'*+-/=?^_`{|}~"},
        {Field::ContentType::Alphanumeric, {"a", "-", "Z", "_", "9"}, "aZ9"},
        {Field::ContentType::Pin, {"1", "2", "x", "3"}, "123"},
    };
    // One field serves all cases, so the text is emptied before the new rule is set, and the edit
    // is ended at the bottom so that the next Focus starts a new one.
    for (const Case& c : cases) {
        F.SetText("");
        F.SetContentType(c.Content);
        Focus();
        KeyboardType(c.Typed);
        EXPECT_EQ(F.text(), c.Kept) << static_cast<int>(c.Content);
        EXPECT_EQ(Keyboard().GetText(), c.Kept) << "the keyboard shows what the field kept";
        F.DeactivateInputField();
    }
}

TEST_F(OnScreenKeyboardTest, TheKeyboardOpensWithThePresetsOptions)
{
    // Both settings are made before Focus, because the keyboard receives its options when it
    // opens.
    F.SetContentType(Field::ContentType::Pin);
    F.SetShouldHideMobileInput(true);
    Focus();
    EXPECT_TRUE(Keyboard().IsOpen());
    EXPECT_EQ(Keyboard().Options.KeyboardType, Field::KeyboardNumberPad);
    EXPECT_TRUE(Keyboard().Options.Secure);
    EXPECT_FALSE(Keyboard().Options.Multiline);
    EXPECT_TRUE(Keyboard().HideInput);
    EXPECT_EQ(F.characterValidation(), Field::CharacterValidation::Digit);
    // Changing one setting after the preset makes the field custom.
    F.SetKeyboardType(Field::KeyboardDefault);
    EXPECT_EQ(F.contentType(), Field::ContentType::Custom);
}

TEST_F(OnScreenKeyboardTest, TheLimitCutsKeyboardTextWithOneChangeAndNeverSplitsAPair)
{
    F.SetCharacterLimit(5);
    Focus();
    // Cleared after focusing, so the one entry expected below can come from the typing alone.
    Changes.clear();
    // Seven characters arrive in one frame and five are kept. The change is raised once with the
    // cut text, not once per character, and both ends of the selection land at 5.
    KeyboardType({"abcdefg"});
    EXPECT_EQ(F.text(), "abcde");
    EXPECT_EQ(Keyboard().GetText(), "abcde");
    EXPECT_EQ(F.stringPosition(), 5);
    EXPECT_EQ(F.selectionStringAnchorPosition(), 5);
    EXPECT_EQ(Changes, (std::vector<std::string> {"abcde"}));

    F.DeactivateInputField();
    F.SetText("");
    F.SetCharacterLimit(3);
    Focus();
    // "ab" takes 2 of the 3 units, leaving room for one, while the emoji needs two. It is dropped
    // whole, so the text ends one unit short of the limit.
    KeyboardType({"ab" + Grinning});
    EXPECT_EQ(F.text(), "ab") << "the emoji's two units would go past the limit";
}

TEST_F(OnScreenKeyboardTest, EmojiLeaveTheKeyboardAtOnceAndTheFieldAFrameLater)
{
    F.removeEmojis = true;
    Focus();
    KeyboardType({"hi" + Grinning});
    // In this frame the emoji is stripped from the keyboard's text while the field still holds
    // what was typed. The next frame copies the stripped text in, so the field catches up one
    // frame later.
    EXPECT_EQ(Keyboard().GetText(), "hi");
    EXPECT_EQ(F.text(), "hi" + Grinning);
    StepFrames(1);
    EXPECT_EQ(F.text(), "hi");
}

TEST_F(OnScreenKeyboardTest, AReturnInAMultiLineSubmitFieldSubmitsAndKeepsTheKeyboardOpenWhenAsked)
{
    // Both settings run on the same field, so the text and the lists are reset first; this also
    // drops any end event raised by the deactivation that closes the previous round.
    for (bool keepOpen : {true, false}) {
        F.SetText("");
        Submits.clear();
        Ends.clear();
        F.SetLineType(Field::LineType::MultiLineSubmit);
        F.keepKeyboardOpenOnDone = keepOpen;
        Focus();
        // The return comes in a frame of its own and is treated as a submit: neither the submitted
        // text nor the keyboard keeps the line break. With keepOpen false the submit also ends the
        // edit and closes the keyboard.
        KeyboardType({"hello", "\n"});
        EXPECT_EQ(Submits, (std::vector<std::string> {"hello"})) << keepOpen;
        EXPECT_EQ(F.isFocused(), keepOpen);
        EXPECT_EQ(Keyboard().IsOpen(), keepOpen);
        EXPECT_EQ(Keyboard().GetText(), "hello");
        EXPECT_EQ(Ends, keepOpen ? std::vector<std::string> {} : std::vector<std::string> {"hello"});
        F.DeactivateInputField();
    }
}

TEST_F(OnScreenKeyboardTest, CancellingRestoresTheOriginalTextWithoutSubmitting)
{
    F.SetText("orig");
    Focus();
    KeyboardType({"xyz"});
    // The keyboard starts from the field's text and typing adds to its end, although
    // onFocusSelectAll is on. In-place editing differs: there the first typed character replaces
    // the selected text.
    EXPECT_EQ(F.text(), "origxyz");
    Keyboard().Cancel();
    StepFrames(1);
    EXPECT_EQ(F.text(), "orig");
    EXPECT_TRUE(F.wasCanceled());
    // The end event carries "orig" and not "origxyz", so the text must be restored before the
    // event is raised.
    EXPECT_EQ(Ends, (std::vector<std::string> {"orig"}));
    EXPECT_TRUE(Submits.empty());
    EXPECT_FALSE(Keyboard().IsOpen());
}

TEST_F(OnScreenKeyboardTest, DoneSubmitsAndLostFocusEndsWithoutSubmitting)
{
    Focus();
    KeyboardType({"ok"});
    Keyboard().Done();
    StepFrames(1);
    EXPECT_EQ(Submits, (std::vector<std::string> {"ok"}));
    EXPECT_EQ(Ends, (std::vector<std::string> {"ok"}));

    // The field still holds "ok", so the second edit makes "ok!". The submit count stays at the 1
    // from the first edit, which shows that losing focus ends the edit but does not submit.
    Focus();
    KeyboardType({"!"});
    Keyboard().LoseFocus();
    StepFrames(1);
    EXPECT_EQ(Submits.size(), 1U);
    EXPECT_EQ(Ends.back(), "ok!");
    EXPECT_FALSE(F.isFocused());
}

TEST_F(OnScreenKeyboardTest, PausingEndsTheEditButKeepsTheFieldSelected)
{
    Focus();
    KeyboardType({"abc"});
    // Ending the edit and losing the selection are separate steps. Pausing does the first, so
    // onEndEdit fires, but onDeselect does not and the event system still points at the field.
    World().GetApplication().NotifyPause(true);
    StepFrames(1);
    EXPECT_FALSE(F.isFocused());
    EXPECT_FALSE(Keyboard().IsOpen());
    EXPECT_EQ(Ends, (std::vector<std::string> {"abc"}));
    EXPECT_TRUE(Deselects.empty());
    EXPECT_EQ(Events.CurrentSelectedGameObject(), &F.GetGameObject());
}

TEST_F(OnScreenKeyboardTest, AReadOnlyFieldRevertsWhatIsTyped)
{
    F.SetText("fixed");
    F.readOnly = true;
    Focus();
    // The characters do reach the keyboard first; the field then writes its own text back over
    // them in the frame that follows.
    KeyboardType({"zz"});
    EXPECT_EQ(Keyboard().GetText(), "fixed");
    EXPECT_EQ(F.text(), "fixed");
}

TEST_F(OnScreenKeyboardTest, TheKeyboardPlaceholderIsTheLocalisedKeyOrEmpty)
{
    // A key without a translation must give an empty hint, neither the raw key nor the field's own
    // "Your name".
    F.locKeyPlaceholderText = "no.such.key";
    Focus();
    EXPECT_EQ(Keyboard().Options.TextPlaceholder, "");
}

// ---- Text, label and placeholder ----

TEST_F(TextInputFieldTest, AnEmptyTextShowsThePlaceholderAndALabelOfAZeroWidthSpace)
{
    Changes.clear();
    F.SetText(std::nullopt);
    EXPECT_EQ(Changes, (std::vector<std::string> {""})) << "setting none while empty still counts";
    EXPECT_TRUE(F.placeholder->Enabled());
    EXPECT_EQ(F.textComponent->GetText(), "\xE2\x80\x8B");
    F.SetText("ab");
    EXPECT_FALSE(F.placeholder->Enabled());
    EXPECT_EQ(F.textComponent->GetText(), "ab\xE2\x80\x8B");
    F.SetContentType(Field::ContentType::Password);
    // One unit for the letter and two for the emoji make three asterisks, although a reader sees
    // two characters.
    F.SetText("a" + Grinning);
    EXPECT_EQ(F.textComponent->GetText(), "***\xE2\x80\x8B") << "asterisks count UTF-16 units";
}

// Calls Validate directly with a text and a position, so the field needs no focus and no keyboard
// or clipboard set up here.
TEST(TextInputValidate, NumberAndNameRulesLookAtTheNeighbours)
{
    ruvo::testing::EngineHarness harness;
    auto& canvas = uikit::testing::AddCanvas(harness.World());
    Field& f = BuildTextInputField(harness.World(), canvas, "F", {100, 30}, "");
    struct Case {
        Field::CharacterValidation Validation;
        std::u16string Text;
        int Position;
        char16_t Typed;
        char16_t Result;
    };
    // A result of 0 means rejected. A digit at 0 in "-5" would stand before the minus sign, while
    // at 2 it is accepted. For names, a letter inside a word is lowered, one after a space is
    // raised, and one after an apostrophe keeps its case. The accented case shows that raising
    // works beyond ASCII; its position 6 is the end of the text.
    const std::vector<Case> cases = {
        {Field::CharacterValidation::Integer, u"-5", 0, u'7', 0},
        {Field::CharacterValidation::Integer, u"-5", 2, u'7', u'7'},
        {Field::CharacterValidation::Decimal, u"1.5", 3, u'.', 0},
        {Field::CharacterValidation::Digit, u"", 0, u'-', 0},
        {Field::CharacterValidation::Name, u"ann", 3, u'B', u'b'},
        {Field::CharacterValidation::Name, u"ann ", 4, u'b', u'B'},
        {Field::CharacterValidation::Name, u"o'", 2, u'N', u'N'},
        {Field::CharacterValidation::Name, u"", 0, u' ', 0},
        {Field::CharacterValidation::Name, u"\u00e9mile ", 6, u'\u00e7', u'\u00c7'},
        {Field::CharacterValidation::EmailAddress, u"a.", 2, u'.', 0},
        {Field::CharacterValidation::EmailAddress, u"a", 1, u' ', 0},
    };
    for (const Case& c : cases) {
        f.SetCharacterValidation(c.Validation);
        EXPECT_EQ(f.Validate(c.Text, c.Position, c.Typed), c.Result)
            << static_cast<int>(c.Validation) << " " << static_cast<int>(c.Typed);
    }
    f.m_RegexValue = "[a-c]";
    f.SetCharacterValidation(Field::CharacterValidation::Regex);
    EXPECT_EQ(f.Validate(u"", 0, u'b'), u'b');
    EXPECT_EQ(f.Validate(u"", 0, u'd'), 0);
    // The pattern is a public member changed without a setter, so Validate has to notice the new
    // value by itself; reusing the earlier [a-c] would accept the b.
    f.m_RegexValue = "[";
    EXPECT_EQ(f.Validate(u"", 0, u'b'), 0) << "a pattern that does not compile rejects";
}

// ---- Keys on a device without an on-screen keyboard ----

TEST_F(TextInputFieldTest, ShortcutsCopyCutPasteAndSelectAll)
{
    F.SetText("secret");
    Focus(); // selects all
    Key(KeyCode::C, false, true);
    EXPECT_EQ(Clipboard->GetText(), "secret");
    Key(KeyCode::X, false, true);
    EXPECT_EQ(F.text(), "");
    // The first paste goes into the emptied field and leaves the caret after it, so the second one
    // appends and the text doubles.
    Key(KeyCode::V, false, true);
    Key(KeyCode::V, false, true);
    EXPECT_EQ(F.text(), "secretsecret");
    Key(KeyCode::A, false, true);
    EXPECT_EQ(F.SelectedText(), "secretsecret");
    Key(KeyCode::A, true, true); // control with shift is no shortcut
    EXPECT_EQ(F.text(), "secretsecret");
}

TEST_F(TextInputFieldTest, APasswordFieldCopiesNothingButCutStillDeletes)
{
    F.SetContentType(Field::ContentType::Password);
    F.SetText("hunter2");
    // A known value is put in first to tell a clipboard that was overwritten with an empty string
    // from one that was left alone. It is put back before the cut, because the copy has already
    // replaced it.
    Clipboard->SetText("before");
    Focus();
    Key(KeyCode::C, false, true);
    EXPECT_EQ(Clipboard->GetText(), "");
    Clipboard->SetText("before");
    Key(KeyCode::X, false, true);
    EXPECT_EQ(Clipboard->GetText(), "");
    EXPECT_EQ(F.text(), "");
}

class UpperCaseInserter : public IInputValidator {
public:
    // Inserts the raised letter itself, moves the position past it and returns the character as
    // typed. The field must take the edited text as it is: inserting the returned character too
    // would turn "ab" into "AaBb". A position outside the text makes insert throw.
    char16_t Validate(std::u16string& text, int& pos, char16_t ch) override
    {
        text.insert(static_cast<std::size_t>(pos), 1, static_cast<char16_t>(ch >= u'a' && ch <= u'z' ? ch - 32 : ch));
        ++pos;
        return ch;
    }
};

TEST_F(TextInputFieldTest, ACustomValidatorMakesTheOnlyEditWithOneChangeEach)
{
    F.SetInputValidator(std::make_shared<UpperCaseInserter>());
    EXPECT_EQ(F.characterValidation(), Field::CharacterValidation::CustomValidator);
    Focus();
    Changes.clear();
    Type("ab");
    EXPECT_EQ(F.text(), "AB");
    EXPECT_EQ(Changes, (std::vector<std::string> {"A", "AB"}));

    // The mode is set again by hand so that CustomValidator is certainly active with no validator
    // behind it. The field is still focused, so the c is turned down by validation and not by
    // missing focus.
    F.SetInputValidator(nullptr);
    F.SetCharacterValidation(Field::CharacterValidation::CustomValidator);
    Type("c");
    EXPECT_EQ(F.text(), "AB") << "no validator rejects every character";
}

TEST_F(TextInputFieldTest, EscapeSubmitsThenRestoresTheTextBeforeTheEdit)
{
    F.SetText("before");
    Focus();
    Type("x");
    EXPECT_EQ(F.text(), "x");
    // Focusing selected everything, so the x replaced "before". The submit goes out first with
    // "x", then the text is restored, and the end event carries "before". Cancelling the on-screen
    // keyboard, by contrast, submits nothing.
    Key(KeyCode::Escape);
    EXPECT_EQ(Submits, (std::vector<std::string> {"x"}));
    EXPECT_EQ(Ends, (std::vector<std::string> {"before"}));
    EXPECT_EQ(F.text(), "before");
    EXPECT_TRUE(F.wasCanceled());
    EXPECT_FALSE(F.isFocused());
}

TEST_F(TextInputFieldTest, ReturnFinishesASingleLineAndBreaksAMultiLineNewlineField)
{
    Focus();
    Type("a\tb");
    EXPECT_EQ(F.text(), "ab") << "tab is ignored on one line";
    Key(KeyCode::Return);
    EXPECT_EQ(Submits, (std::vector<std::string> {"ab"}));
    EXPECT_FALSE(F.isFocused());

    // The text is still "ab". Selecting all on focus is turned off and the caret moved to the end,
    // otherwise the return would replace the text instead of adding a line to it.
    F.SetLineType(Field::LineType::MultiLineNewline);
    F.onFocusSelectAll = false;
    Focus();
    F.MoveTextEnd(false);
    Key(KeyCode::Return);
    Type("\tc");
    EXPECT_EQ(F.text(), "ab\n\tc");
    EXPECT_TRUE(F.isFocused());
}

TEST_F(TextInputFieldTest, TheLimitKeepsTypedTextUnlessTheSelectionMakesRoom)
{
    F.SetCharacterLimit(3);
    F.SetText("abc");
    F.onFocusSelectAll = false;
    Focus();
    F.MoveTextEnd(false);
    Changes.clear();
    Type("x");
    EXPECT_EQ(F.text(), "abc");
    EXPECT_TRUE(Changes.empty());
    // The selection is taken out before the limit is applied: 3 units less the 3 selected plus 1
    // typed is 1, which fits. Without a selection the same key was refused with no change event.
    Key(KeyCode::A, false, true);
    Type("x");
    EXPECT_EQ(F.text(), "x");
}

TEST_F(TextInputFieldTest, BackspaceDeleteAndTheLimitKeepSurrogatePairsWhole)
{
    F.SetText("a" + Grinning + "b");
    F.onFocusSelectAll = false;
    Focus();
    // The units are a at 0, the emoji at 1 and 2, and b at 3. Backspace from 3 must therefore
    // remove two units and leave the caret at 1, and Delete from 1 must remove the same two ahead
    // of it.
    F.SetStringPosition(3); // after the emoji
    Key(KeyCode::Backspace);
    EXPECT_EQ(F.text(), "ab");
    EXPECT_EQ(F.stringPosition(), 1);
    Type(Grinning);
    EXPECT_EQ(F.text(), "a" + Grinning + "b");
    F.SetStringPosition(1);
    Key(KeyCode::Delete);
    EXPECT_EQ(F.text(), "ab");
    Key(KeyCode::RightArrow);
    EXPECT_EQ(F.stringPosition(), 2);

    F.SetCharacterLimit(3);
    Type(Grinning);
    EXPECT_EQ(F.text(), "ab") << "a pair that does not fit goes in not at all, not half";
}

TEST_F(TextInputFieldTest, ArrowsMoveByCharacterAndWordAndShiftSelects)
{
    F.SetText("one two.three");
    F.onFocusSelectAll = false;
    Focus();
    // The words start at 0, 4 and 8, since both the space and the full stop separate words. Two
    // steps left from 8 with shift select units 6 and 7, "o.", and 13 is the length of the text.
    F.SetStringPosition(0);
    Key(KeyCode::RightArrow, false, true);
    EXPECT_EQ(F.stringPosition(), 4);
    Key(KeyCode::RightArrow, false, true);
    EXPECT_EQ(F.stringPosition(), 8);
    Key(KeyCode::LeftArrow, true);
    Key(KeyCode::LeftArrow, true);
    EXPECT_EQ(F.SelectedText(), "o.");
    Key(KeyCode::LeftArrow);
    EXPECT_EQ(F.stringPosition(), 6) << "without shift the selection collapses to its left end";
    Key(KeyCode::End);
    EXPECT_EQ(F.stringPosition(), 13);
    Key(KeyCode::Home, true);
    EXPECT_EQ(F.SelectedText(), "one two.three");
}

TEST_F(TextInputFieldTest, UpAndDownKeepTheColumnAcrossLines)
{
    F.SetLineType(Field::LineType::MultiLineNewline);
    // Moving between lines goes by the horizontal place of the caret, so the lines need a common
    // left edge for the expected positions to hold.
    F.textComponent->SetAlignment(uikit::TextAnchor::UpperLeft);
    F.SetText("ab\ncd\nef");
    F.onFocusSelectAll = false;
    Focus();
    // The line breaks are units 2 and 5, so the lines start at 0, 3 and 6 and the text ends at 8.
    F.SetStringPosition(1);
    const std::vector<std::pair<KeyCode, int>> steps = {
        {KeyCode::DownArrow, 4}, // between c and d
        {KeyCode::DownArrow, 7}, // between e and f
        {KeyCode::DownArrow, 8}, // the last line goes to the end
        {KeyCode::UpArrow, 5}, // after d, the nearer side
        {KeyCode::UpArrow, 2}, // after b
        {KeyCode::UpArrow, 0}, // the first line goes to the start
    };
    for (const auto& [key, position] : steps) {
        Key(key);
        EXPECT_EQ(F.stringPosition(), position) << static_cast<int>(key);
    }
    // From 0 the moving end goes to 3, the start of the second line, while the anchor stays at 0;
    // the selected units 0 to 2 include the line break.
    Key(KeyCode::DownArrow, true);
    EXPECT_EQ(F.SelectedText(), "ab\n") << "shift moves only the moving end";
}

// ---- Caret, selection and scrolling ----

TEST_F(TextInputFieldTest, TheCaretBlinksOnUnscaledTime)
{
    FrameInterval = std::chrono::milliseconds(100);
    // Scaled time stands still from here on, so a blink driven by it would never change phase.
    World().GetTime().SetTimeScale(0);
    F.SetText("ab");
    // A rate of 1 is one cycle a second with the caret shown in the first half: after about 0.6 s
    // it is hidden, and after about 1.1 s it is in the next cycle and shown again.
    F.SetCaretBlinkRate(1);
    Focus();
    EXPECT_TRUE(F.CaretVisible());
    AdvanceTime(0.6);
    EXPECT_FALSE(F.CaretVisible());
    AdvanceTime(0.5);
    EXPECT_TRUE(F.CaretVisible());

    F.SetCaretBlinkRate(0);
    // Had the old blink gone on, this would bring it to about 1.7 s, in the hidden half of a
    // cycle, so a visible caret shows that the blinking stopped.
    AdvanceTime(0.6);
    EXPECT_TRUE(F.CaretVisible()) << "a rate of 0 shows the caret steadily";
}

TEST_F(TextInputFieldTest, TheCaretStaysInsideAnOverflowingLineAndBackspaceShiftsBack)
{
    const uikit::Rect viewport = F.textViewport->GetRect();
    F.SetText("abcdefghijklmnopqrstuvwxyz0123456789");
    F.onFocusSelectAll = false;
    Focus();
    Key(KeyCode::End);
    StepFrames(1);
    const float shifted = F.textComponent->GetRectTransform()->AnchoredPosition().X;
    EXPECT_LT(shifted, 0);
    EXPECT_LE(CaretXInViewport() + static_cast<float>(F.caretWidth()), viewport.XMax() + 0.01f);
    EXPECT_GE(CaretXInViewport(), viewport.XMin() - 0.01f);

    float before = shifted;
    // Removing 30 of the 36 characters leaves 6, which fit the viewport. On the way the label may
    // move right but not left, by at most half the viewport's width per key, and the caret must
    // not fall off the left edge.
    for (int i = 0; i < 30; ++i) {
        Key(KeyCode::Backspace);
        StepFrames(1);
        const float now = F.textComponent->GetRectTransform()->AnchoredPosition().X;
        EXPECT_GE(now, before - 0.01f) << i;
        EXPECT_LE(now - before, viewport.Width / 2 + 0.01f) << i;
        EXPECT_GE(CaretXInViewport(), viewport.XMin() - 0.01f) << i;
        before = now;
    }
    EXPECT_NEAR(before, 0, 0.01f) << "a text that fits again stands at its start";
}

TEST_F(TextInputFieldTest, ADoublePressSelectsTheWordOrOneCharacter)
{
    F.SetText("hello world");
    Finger.Tap("Canvas/NameField"); // the first press focuses
    ASSERT_TRUE(F.isFocused());
    Finger.TapAt(ScreenPointOf(3));
    // Index 8 is the r of "world". The two presses fall in different words, and the place of the
    // second decides which word is selected.
    Finger.TapAt(ScreenPointOf(8));
    EXPECT_EQ(F.SelectedText(), "world");

    // Waits longer than the 0.5 s double press delay, so the next press starts a new pair. Index 5
    // is the space, a separator, which is selected alone.
    AdvanceTime(1);
    Finger.TapAt(ScreenPointOf(5));
    Finger.TapAt(ScreenPointOf(5));
    EXPECT_EQ(F.SelectedText(), " ");
}

TEST_F(TextInputFieldTest, DraggingPastTheRightEdgeExtendsTheSelectionEveryStep)
{
    // Frames much shorter than the 0.05 s scroll step keep the rounding of each wait small, so the
    // steps can be counted closely.
    FrameInterval = std::chrono::milliseconds(10);
    F.SetText("abcdefghijklmnopqrstuvwxyz0123456789abcdefghij");
    F.onFocusSelectAll = false;
    Focus();
    F.SetStringPosition(0);
    StepFrames(1);
    const uikit::Vector2 start = ScreenPointOf(1);
    Finger.Down(start);
    // This first move stays inside the viewport and starts the selection from the pressed
    // character, which fixes the anchor at 1 before the pointer leaves.
    Finger.MoveTo({start.X + 40, start.Y});
    Finger.MoveTo({310, start.Y}); // right of the viewport (it ends at 290)
    const int reached = F.stringPosition();
    // Ten steps of 0.05 s fit exactly; if each wait runs one frame over, to 0.06 s, eight do. The
    // text has 46 characters, enough that its end does not cut the count short.
    AdvanceTime(0.5);
    // One character per 0.05 s, give or take the frames a wait ends on.
    EXPECT_GE(F.stringPosition() - reached, 8);
    EXPECT_LE(F.stringPosition() - reached, 10);
    EXPECT_EQ(F.selectionStringAnchorPosition(), 1);
    Finger.Up();
    const int released = F.stringPosition();
    // Long enough for four more steps, so an unchanged position shows that releasing the pointer
    // stopped the stepping.
    AdvanceTime(0.2);
    EXPECT_EQ(F.stringPosition(), released);
}

TEST_F(TextInputFieldTest, TheWheelScrollsOnlyAMultiLineTextTallerThanTheViewport)
{
    F.SetLineType(Field::LineType::MultiLineNewline);
    F.textComponent->SetAlignment(uikit::TextAnchor::UpperLeft);
    F.SetText("one");
    Focus();
    Finger.Scroll("Canvas/NameField", {0, -1});
    EXPECT_TRUE(F.isFocused());
    EXPECT_EQ(F.ScrollPosition(), 0);

    // The field is still focused because the first scroll was ignored. Six lines are taller than
    // the viewport, so the same wheel event now moves the label up, away from scroll position 0 at
    // the top. The exact distance is left open.
    F.SetText("1\n2\n3\n4\n5\n6");
    Finger.Scroll("Canvas/NameField", {0, -1});
    EXPECT_FALSE(F.isFocused()) << "scrolling stops input until the field is activated again";
    EXPECT_GT(F.ScrollPosition(), 0);
    EXPECT_GT(F.textComponent->GetRectTransform()->AnchoredPosition().Y, 0);
}

#ifdef RUVO_WIDGETS_TESTDATA
// Builds on the widget scene and not on the fixture above, so it registers its own device and
// composition before the field is made. The device has no on-screen keyboard, so the field draws
// its own caret.
class TextInputFieldScreenshotTest : public testing::WidgetSceneTest {
protected:
    ruvo::testing::ScopedService<uikit::ITouchScreenKeyboardDevice> Device {
        std::make_shared<uikit::HeadlessTouchScreenKeyboardDevice>()};
    ruvo::testing::ScopedService<uikit::IInputComposition> Composition {
        std::make_shared<uikit::HeadlessInputComposition>()};
    uikit::EventSystem Events {World(), Ui};
    Field& F = BuildTextInputField(World(), *Canvas, "Field", {180, 40}, "Your name");
};

TEST_F(TextInputFieldScreenshotTest, PlaceholderCaretAndSelection)
{
    F.SetCaretBlinkRate(0); // a steady caret, whatever the frame time
    F.onFocusSelectAll = false;
    StepFrames(1);
    ExpectScreen("text_input_placeholder");

    F.SetText("Hello world");
    F.ActivateInputField();
    StepFrames(1);
    F.MoveTextEnd(false);
    StepFrames(1);
    ExpectScreen("text_input_caret");

    // Units 6 to 11 are "world". The anchor is the fixed end and the focus the moving one, so both
    // are set before the label is updated and the frame drawn.
    F.SetSelectionStringAnchorPosition(6);
    F.SetSelectionStringFocusPosition(11);
    F.ForceLabelUpdate();
    StepFrames(1);
    ExpectScreen("text_input_selection");
}
#endif

} // namespace
} // namespace ruvo::ui
