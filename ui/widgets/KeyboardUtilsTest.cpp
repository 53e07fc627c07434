/*
 * Tests the emoji matcher on plain strings, and the keyboard height with the input-field
 * components that depend on it inside a small engine world. The matcher tests need no fixture. The
 * others use KeyboardHeightTest, which fixes the screen size and replaces the device services, so
 * that a test sets the visible frame, steps frames or time and then reads the result. Components
 * get their settings before the first step, which is when they take effect.
 */
#include "ui/widgets/KeyboardUtils.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextInputPlatform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTestScene.h"
#include "testing/EngineFixture.h"
#include "testing/ScopedService.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/widgets/DazuTextInputField.h"
#include "ui/widgets/TextInputHelpers.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace ruvo::ui {
namespace {

// Goes from UTF-8 to UTF-16 and back, so the cases can be written as bytes and also exercise both
// converters.
std::string Removed(const std::string& text)
{
    return ToUtf8(KeyboardUtils::RemoveEmojis(ToUtf16(text)));
}

TEST(EmojiMatcher, TheTableHoldsTheEmojiOfUnicode11)
{
    // The flags are the valid region pairs; the single code points are those with the emoji property up to
    // Unicode 11, from U+00A9 to U+1F9FF.
    EXPECT_EQ(KeyboardUtils::FlagCount(), 258);
    EXPECT_EQ(KeyboardUtils::SingleEmojiCount(), 1213);
    int counted = 0;
    char32_t lowest = 0, highest = 0;
    // Walks through all code points up to U+10FFFF, which checks the ranges against the separately
    // stored count and would reveal a stray range at either end.
    for (char32_t c = 0; c < 0x110000; ++c)
        if (KeyboardUtils::IsSingleEmoji(c)) {
            ++counted;
            // Zero means none found yet, which works because code point 0 is not an emoji.
            lowest = lowest ? lowest : c;
            highest = c;
        }
    EXPECT_EQ(counted, KeyboardUtils::SingleEmojiCount());
    EXPECT_EQ(lowest, 0xA9U);
    EXPECT_EQ(highest, 0x1F9FFU);
}

TEST(EmojiMatcher, RemovesSequencesAndLeavesTextAndLaterEmoji)
{
    struct Case {
        const char* Text;
        const char* Kept;
    };
    // The heart case splits its literal before the "b" because a hex escape takes in as many hex
    // digits as follow, and b is one of them.
    const Case cases[] = {
        {"hi\xF0\x9F\x98\x80", "hi"}, // grinning face
        {"a\xE2\x9D\xA4\xEF\xB8\x8F"
         "b",
            "ab"}, // heart with the presentation selector
        {"#\xEF\xB8\x8F\xE2\x83\xA3 1\xE2\x83\xA3 # * 7", "  # * 7"}, // keycaps; plain '#', '*', digits stay
        {"\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7!", "!"}, // the flag FR
        {"\xF0\x9F\x87\xAB?", "\xF0\x9F\x87\xAB?"}, // a lone regional indicator
        {"\xF0\x9F\x87\xBD\xF0\x9F\x87\xBD", "\xF0\x9F\x87\xBD\xF0\x9F\x87\xBD"}, // XX is no region
        {"\xF0\x9F\x8F\xB4\xF3\xA0\x81\xA7\xF3\xA0\x81\xA2\xF3\xA0\x81\xB3\xF3\xA0\x81\xA3\xF3\xA0\x81\xB4"
         "\xF3\xA0\x81\xBF.",
            "."}, // the flag of Scotland
        {"\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD ok", " ok"}, // thumbs up with a skin tone
        {"\xF0\x9F\x8F\xBD", ""}, // a skin tone alone
        {"\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7", ""}, // a family
        {"x\xE2\x80\x8D", "x\xE2\x80\x8D"}, // a joiner alone is text
        {"\xF0\x9F\xA5\xB0\xE2\x99\xBE", ""}, // U+1F970 and U+267E are in Unicode 11
        {"\xF0\x9F\xA5\xB1", "\xF0\x9F\xA5\xB1"}, // U+1F971 came later
        {"\xC2\xA9 2024", " 2024"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Removed(c.Text), c.Kept) << c.Text;
}

TEST(EmojiMatcher, ALoneSurrogateIsText)
{
    // Built directly in UTF-16, since ToUtf16 would turn a lone surrogate into U+FFFD before the
    // matcher saw it. The high half is followed by 'b', so it has no partner.
    const std::u16string text = {u'a', static_cast<char16_t>(0xD83D), u'b'};
    EXPECT_EQ(KeyboardUtils::RemoveEmojis(text), text);
}

// ---- Keyboard height and the content resizer ----

class FakeVisibleFrame : public uikit::IKeyboardVisibleFrame {
public:
    std::optional<float> VisibleFrameHeight() const override
    {
        // Throwing comes before the height, so a test can switch it on whatever Height holds.
        if (Throws)
            throw std::runtime_error("no view");
        return Height;
    }
    // Left empty, it plays a frame that cannot be measured.
    std::optional<float> Height;
    bool Throws = false;
};

class KeyboardHeightTest : public ruvo::testing::EngineFixture {
protected:
    // The height of 2000 pixels is the basis of the expected heights and ratios in these tests.
    uikit::ScopedScreen Screen {{1000, 2000, 320, uikit::ScreenOrientation::Portrait, {0, 0, 1000, 2000}}};
    // Declared before FrameService, which is initialised from it: members are initialised in the
    // order of their declaration. The test keeps this pointer to change the frame while the
    // service is registered.
    std::shared_ptr<FakeVisibleFrame> Frame = std::make_shared<FakeVisibleFrame>();
    ruvo::testing::ScopedService<uikit::IKeyboardVisibleFrame> FrameService {Frame};
    ruvo::testing::ScopedService<uikit::ITouchScreenKeyboardDevice> Device {
        std::make_shared<uikit::HeadlessTouchScreenKeyboardDevice>()};
    ruvo::testing::ScopedService<uikit::IInputComposition> Composition {
        std::make_shared<uikit::HeadlessInputComposition>()};
};

TEST_F(KeyboardHeightTest, TheHeightIsTheCoveredPartPlusTheFieldBarAndZeroWhenUnmeasured)
{
    Frame->Height = 1200;
    // 305 + (2000 - 1200) = 1105, and 1105 / 2000 = 0.5525 for the ratio.
    EXPECT_FLOAT_EQ(KeyboardUtils::GetKeyboardHeight(), 1105);
    EXPECT_FLOAT_EQ(KeyboardUtils::GetKeyboardHeightAsRatio(false), 0.5525f);
    Frame->Height = 2000;
    EXPECT_FLOAT_EQ(KeyboardUtils::GetKeyboardHeight(), 305) << "no keyboard shown still counts the bar";
    Frame->Height.reset();
    EXPECT_EQ(KeyboardUtils::GetKeyboardHeight(), 0);
    Frame->Throws = true;
    EXPECT_EQ(KeyboardUtils::GetKeyboardHeight(), 0);
    // One warning in all: the unmeasured frame just before returned 0 without logging, and only
    // the exception is reported.
    EXPECT_EQ(
        Console().Count(engine::ConsoleSeverity::Warning, "Exception getting Android keyboard height: no view"), 1U);
}

TEST_F(KeyboardHeightTest, TheResizerShrinksTheContentWhileFocusedAndRestoresItLater)
{
    Frame->Height = 1200;
    uikit::UiSystem ui {World()};
    uikit::EventSystem events {World(), ui};
    auto& canvas = uikit::testing::AddCanvas(World());
    // The holder's height of 1000 makes the arithmetic plain: the ratio 0.5525 raises the lower
    // edge of the stretched content by 552.5.
    auto& holder = uikit::testing::AddRect(
        World(), canvas, "Holder", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 1000}});
    auto& content = uikit::testing::AddRect(World(), holder, "Content", uikit::testing::Stretch());
    DazuTextInputField& field = BuildTextInputField(World(), canvas, "Field", {200, 40}, "");
    auto& resizer = field.GetGameObject().AddComponent<InputFieldKeyboardContentResizer>();
    // Set before the first frame, because a resizer that has no content by then disables itself.
    resizer._content = &content;
    StepFrames(1);
    auto* rect = content.GetComponent<uikit::RectTransform>();

    field.ActivateInputField();
    StepFrames(2);
    ASSERT_TRUE(field.isFocused());
    EXPECT_FLOAT_EQ(rect->OffsetMin().Y, 552.5f);

    field.DeactivateInputField();
    StepFrames(1);
    EXPECT_FLOAT_EQ(rect->OffsetMin().Y, 552.5f) << "restored only after 0.1 s";
    // Takes the clock past the 0.1 s delay, after which the lower edge is back at 0.
    AdvanceTime(0.12);
    EXPECT_FLOAT_EQ(rect->OffsetMin().Y, 0);

    // A new focus before the restore: the ratio applies at once and the waiting restore does not undo it.
    field.ActivateInputField();
    StepFrames(2);
    field.DeactivateInputField();
    StepFrames(1);
    field.ActivateInputField();
    StepFrames(2);
    EXPECT_FLOAT_EQ(rect->OffsetMin().Y, 552.5f);
    // Well beyond the delay, so a restore still pending from the earlier loss of focus would have
    // moved the content by now.
    AdvanceTime(0.3);
    EXPECT_FLOAT_EQ(rect->OffsetMin().Y, 552.5f);
}

TEST_F(KeyboardHeightTest, AResizerWithoutContentDisablesItself)
{
    auto& canvas = uikit::testing::AddCanvas(World());
    DazuTextInputField& field = BuildTextInputField(World(), canvas, "Lonely", {200, 40}, "");
    // Its _content is deliberately not set; the first frame then has to disable the component and
    // log one error that names the object.
    auto& resizer = field.GetGameObject().AddComponent<InputFieldKeyboardContentResizer>();
    StepFrames(1);
    EXPECT_FALSE(resizer.Enabled());
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Error, "Lonely"), 1U);
}

// ---- Focus once a screen's transition is over ----

class SegueingView : public ViewModel {
public:
    // Lets a test start and end the transition by hand, without a real screen change.
    void Begin() { HandleSegueBegin(); }
    void Complete() { HandleSegueComplete(); }
};

TEST_F(KeyboardHeightTest, ImmediateFocusWaitsForTheTransitionToEnd)
{
    uikit::UiSystem ui {World()};
    uikit::EventSystem events {World(), ui};
    auto& canvas = uikit::testing::AddCanvas(World());
    auto& view = canvas.AddComponent<SegueingView>();
    view.Begin();
    ASSERT_TRUE(view.IsTransitioning());

    DazuTextInputField& rich = BuildTextInputField(World(), canvas, "Rich", {200, 40}, "");
    rich.GetGameObject().AddComponent<RichTextImmediateInputFocus>();
    // Three frames without focus show that the component is really waiting, since a single frame
    // is enough once the transition has ended.
    StepFrames(3);
    EXPECT_FALSE(rich.isFocused());
    view.Complete();
    StepFrames(1); // the routine sees the end, and the field takes focus in the late update after it
    EXPECT_TRUE(rich.isFocused());

    // The toolkit's field focuses in the same way (one selection at a time, so it comes second).
    view.Begin();
    auto& plainObject = uikit::testing::AddRect(World(), canvas, "Plain", {});
    auto& plain = plainObject.AddComponent<uikit::InputField>();
    plainObject.AddComponent<ImmediateInputFocus>();
    StepFrames(3);
    EXPECT_FALSE(plain.IsFocused());
    view.Complete();
    StepFrames(1);
    EXPECT_TRUE(plain.IsFocused());
}

TEST_F(KeyboardHeightTest, TheKeyboardTypeOverrideSetsTheFieldsLayout)
{
    auto& canvas = uikit::testing::AddCanvas(World());
    DazuTextInputField& field = BuildTextInputField(World(), canvas, "F", {200, 40}, "");
    // Set before the first step, in which the component passes the number on; the test only
    // expects to find the same one in the field.
    field.GetGameObject().AddComponent<KeyboardTypeOverride>()._androidKeyboardType = 7;
    StepFrames(1);
    EXPECT_EQ(field.keyboardType(), 7);
}

} // namespace
} // namespace ruvo::ui
