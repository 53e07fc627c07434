/*
 * Drives the text bindings through a model property and checks what ends up in real text, layout
 * and canvas group components. The tests share one labelled text element: each adds a binding to
 * it, lets a frame pass, sets the model's value and compares the element's state. Fades and cycles
 * are followed by advancing the time, so their expected numbers depend on the durations set on the
 * binding or its defaults. Failures are observed through the warnings counted on the console.
 */
#include "ui/bindings/TextBindings.h"

#include "platform/ui/RichText.h"
#include "ui/bindings/BindingLibraryTestSupport.h"
#include "ui/bindings/BindingValues.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using engine::Value;
using testing::BindingLibraryFixture;

// The label has to be declared before the text, since members are initialised in order of
// declaration and the text is added to the label.
class TextBindingsTest : public BindingLibraryFixture {
protected:
    // The property name has to match the one that model.SetShown sets, or the binding would not
    // receive the values.
    template<class B> B& Bind(engine::GameObject& object)
    {
        auto& binding = object.AddComponent<B>();
        binding.propertyName = "Shown";
        return binding;
    }
    engine::GameObject& label = Element("Label");
    uikit::Text& text = label.AddComponent<uikit::Text>();
};

TEST_F(TextBindingsTest, RichTextShowsEachValueByTheSharedRules)
{
    struct Case {
        const char* Name;
        std::function<void(RichTextBinding&)> Settings;
        Value Given;
        std::string Shown;
    };
    // The expected text comes from Escape itself, so the cases do not depend on how the escape
    // mark is encoded.
    const std::string escapedName = uikit::RichText::Escape("<b>Ann</b>");
    const std::vector<Case> cases {
        {"text", {}, Value("abc"), "abc"},
        {"none", {}, Value(), ""},
        {"integer", {}, Value(std::int32_t {-42}), "-42"},
        {"specifier", [](auto& b) { b.format = "N0"; }, Value(std::int32_t {1234567}), "1,234,567"},
        {"composite over an array", [](auto& b) { b.format = "{0} of {1}"; },
            Value(engine::Sequence {Value(std::int32_t {3}), Value(std::int32_t {5})}), "3 of 5"},
        {"composite", [](auto& b) { b.format = "Level {0}"; }, Value(std::int32_t {7}), "Level 7"},
        {"terminator", [](auto& b) { b.terminator = "\\n"; }, Value("First line\nsecond"), "First line"},
        {"absent terminator", [](auto& b) { b.terminator = "|"; }, Value("whole"), "whole"},
        {"truncated",
            [](auto& b) {
                b.truncateLength = 10;
                b.truncateSuffix = "...";
            },
            Value("Championship"), "Champio..."},
        {"exactly the length",
            [](auto& b) {
                // "Tournament" has exactly 10 characters. Only a longer text is truncated, so no
                // suffix appears.
                b.truncateLength = 10;
                b.truncateSuffix = "...";
            },
            Value("Tournament"), "Tournament"},
        {"suffix longer than the length",
            [](auto& b) {
                // The suffix needs 3 characters and only 2 are allowed, so it is dropped and the
                // text is cut to "Ch".
                b.truncateLength = 2;
                b.truncateSuffix = "...";
            },
            Value("Championship"), "Ch"},
        {"truncation counts characters", [](auto& b) { b.truncateLength = 3; }, Value("Zürich"), "Zür"},
        {"player text is escaped", [](auto& b) { b.format = "<i>{0}</i>"; }, Value::Boxed(UntrustedText {"<b>Ann</b>"}),
            "<i>" + escapedName + "</i>"},
        {"colour tag",
            [](auto& b) {
                b.enableColorTag = true;
                // The components become hex bytes: 1 gives FF, 0.8 * 255 = 204 gives CC and 0
                // gives 00.
                b.colorTags = {{"gold", {1, 0.8f, 0, 1}}};
            },
            Value("You won <gold>50</gold> coins"), "You won <color=#FFCC00>50</color> coins"},
        {"colour tags of other names pass",
            [](auto& b) {
                // Covers both reasons for leaving a pair alone: gold is listed but closed by
                // another name, and b is closed properly but not listed.
                b.enableColorTag = true;
                b.colorTags = {{"gold", {1, 0.8f, 0, 1}}};
            },
            Value("<gold>x</silver> <b>y</b>"), "<gold>x</silver> <b>y</b>"},
        {"a player cannot open a colour tag",
            [](auto& b) {
                // The same tag as in the trusted case, but its '<' is escaped before the scan for
                // tags and so cannot start a match.
                b.enableColorTag = true;
                b.colorTags = {{"gold", {1, 0.8f, 0, 1}}};
            },
            Value::Boxed(UntrustedText {"<gold>1</gold>"}), uikit::RichText::Escape("<gold>1</gold>")},
    };
    for (const auto& c : cases) {
        auto& binding = Bind<RichTextBinding>(label);
        if (c.Settings)
            c.Settings(binding);
        // The leftover text shows that each case really writes; for the null case it has to be
        // replaced by an empty text.
        text.SetText("old");
        model.SetShown(Value());
        StepFrames(1);
        model.SetShown(c.Given);
        EXPECT_EQ(text.GetText(), c.Shown) << c.Name;
        // Without this, bindings of earlier cases would stay on the label and write the same
        // property with their own settings.
        World().Destroy(&binding);
        StepFrames(1);
    }
    // Misfits and exceptions would surface as warnings, so the count shows that no case passed by
    // way of a logged failure.
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning), 0u);
}

TEST_F(TextBindingsTest, AFormatThatDoesNotFitKeepsTheOldTextAndIsLogged)
{
    auto& binding = Bind<RichTextBinding>(label);
    binding.format = "{1}"; // no zero: taken as a specifier, which does not fit
    StepFrames(1);
    // Set after the first frame, so the empty text of the starting null value cannot overwrite it.
    text.SetText("before");
    model.SetShown(Value(std::int32_t {3}));
    EXPECT_EQ(text.GetText(), "before");
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "RichTextBinding"), 1u);
}

// The width 7 is a marker that measuring would replace. Null composes to an empty text, which the
// element shows already, so Show returns before the layout is touched.
TEST_F(TextBindingsTest, TheLayoutElementIsSizedOnlyWhenTheTextChanges)
{
    auto& layout = label.AddComponent<uikit::LayoutElement>();
    auto& binding = Bind<RichTextBinding>(label);
    binding.adjustToLayoutElementWidth = true;
    StepFrames(1);
    layout.PreferredWidthValue = 7; // the first value was none on an empty text: nothing written
    model.SetShown(Value());
    EXPECT_EQ(layout.PreferredWidthValue, 7);
    model.SetShown(Value("A longer caption"));
    EXPECT_FLOAT_EQ(layout.PreferredWidthValue, text.PreferredWidth());
    EXPECT_GT(layout.PreferredWidthValue, 7);
    EXPECT_EQ(layout.PreferredHeightValue, -1) << "height left alone";
}

// The array is joined to "3, 5" before it meets the format. RichTextBinding would instead take 3
// alone as the argument {0}.
TEST_F(TextBindingsTest, PlainTextTakesAnArrayAsOneArgumentAndAlwaysWrites)
{
    auto& binding = Bind<TextBinding>(label);
    binding.format = "[{0}]";
    StepFrames(1);
    model.SetShown(Value(engine::Sequence {Value(std::int32_t {3}), Value(std::int32_t {5})}));
    EXPECT_EQ(text.GetText(), "[3, 5]");
    model.SetShown(Value::Boxed(UntrustedText {"<b>"}));
    EXPECT_EQ(text.GetText(), "[" + uikit::RichText::Escape("<b>") + "]");
}

// With 0.5 seconds for each direction, alpha after 0.25 seconds is 1 - 0.25 / 0.5 = 0.5. After
// 0.55 seconds the text has changed and the fade-in stands near 0.05 / 0.5 = 0.1. The tolerances
// leave room for the frame steps.
TEST_F(TextBindingsTest, FadingTextSwapsThroughTheCanvasGroupWhileActive)
{
    auto& group = label.AddComponent<uikit::CanvasGroup>();
    auto& binding = Bind<RichTextFadeBinding>(label);
    binding._fadeAnimationTime = 0.5f;
    StepFrames(1);
    model.SetShown(Value("first"));
    EXPECT_EQ(text.GetText(), "") << "a fade starts; the text changes when it is out";
    AdvanceTime(0.25);
    EXPECT_NEAR(group.Alpha, 0.5f, 0.05f);
    AdvanceTime(0.3);
    EXPECT_EQ(text.GetText(), "first");
    EXPECT_LT(group.Alpha, 0.2f);
    AdvanceTime(0.5);
    // Exact equality holds because the routine sets 1 itself at its end and does not rely on the
    // last step.
    EXPECT_EQ(group.Alpha, 1);

    model.SetShown(Value(std::int32_t {5})); // not a text while active: ignored
    AdvanceTime(1.2);
    EXPECT_EQ(text.GetText(), "first");

    // FadeText is false, so the text changes within the call although the object is active.
    model.SetShown(Value::Boxed(FadeTextOptional {"12:00", false}));
    EXPECT_EQ(text.GetText(), "12:00");

    label.SetActive(false);
    model.SetShown(Value(std::int32_t {9})); // inactive: any value at once
    EXPECT_EQ(text.GetText(), "9");
}

TEST_F(TextBindingsTest, DynamicListCyclesThroughItsTexts)
{
    auto& binding = Bind<DynamicRichTextListBinding>(label);
    (void)binding;
    StepFrames(1);
    model.SetShown(Value(engine::Sequence {Value("one")}));
    EXPECT_EQ(text.GetText(), "one");
    // Longer than the default 6 seconds between fades, so the timer has run out once; the list of
    // one text is what prevents the fade.
    AdvanceTime(7);
    EXPECT_EQ(text.GetColor().A, 1) << "one text never fades";

    model.SetShown(Value(engine::Sequence {Value("a"), Value("b"), Value("c")}));
    EXPECT_EQ(text.GetText(), "a");
    model.SetShown(Value("single")); // not a sequence: the list stays
    std::vector<std::string> seen;
    // Only changes are recorded. The run is long enough for three of them, so the second "a" shows
    // the wrap from the last text to the first.
    for (int i = 0; i < 60 * 20; ++i) {
        StepFrames(1);
        if (seen.empty() || seen.back() != text.GetText())
            seen.push_back(text.GetText());
    }
    EXPECT_EQ(seen, (std::vector<std::string> {"a", "b", "c", "a"}));
}

TEST_F(TextBindingsTest, BadgeCountShowsCountsUpToItsMaximum)
{
    // The row and its layout group must exist before the badge is bound, because the binding looks
    // for them on the parent in Awake.
    auto& row = Element("Row");
    auto& group = row.AddComponent<uikit::HorizontalLayoutGroup>();
    auto& badge = Element("Badge", {}, &row);
    auto& badgeText = badge.AddComponent<uikit::Text>();
    auto& binding = Bind<BadgeCountBinding>(badge);
    binding._maxCount = 9;
    StepFrames(1);
    EXPECT_FALSE(group.Enabled());
    model.SetShown(Value("12")); // not an integer: nothing, the layout stays off
    EXPECT_FALSE(group.Enabled());
    // 9 equals the maximum and stays a number, 10 is the first count above it, and 0 is shown like
    // any other count.
    for (auto [count, shown] : {std::pair {9, "9"}, {10, "9+"}, {0, "0"}}) {
        model.SetShown(Value(std::int32_t {count}));
        EXPECT_EQ(badgeText.GetText(), shown);
    }
    EXPECT_TRUE(group.Enabled());
}

TEST_F(TextBindingsTest, HighlightColoursEveryOccurrence)
{
    auto& binding = Bind<RichTextHighlightBinding>(label);
    (void)binding;
    StepFrames(1);
    text.SetText("Banana");
    // The search ignores case, but the inserted tags surround the original letters. The two hits
    // touch, so one closing tag is followed directly by the next opening one.
    model.SetShown(Value::Boxed(CharactersHighlightRichTextData {"AN", {0, 1, 0, 1}, false}));
    EXPECT_EQ(text.GetText(), "B<color=#00FF00>an</color><color=#00FF00>an</color>a");
    // One text that does not occur and one that is empty: both must leave the element as it is,
    // and the empty one must also not keep the search running forever.
    for (const char* nothing : {"x", ""}) {
        text.SetText("Banana");
        model.SetShown(Value::Boxed(CharactersHighlightRichTextData {nothing, {0, 1, 0, 1}, false}));
        EXPECT_EQ(text.GetText(), "Banana");
    }
    model.SetShown(Value(std::int32_t {1}));
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "expects a CharactersHighlightRichTextData"), 1u);

    // A search for '<' in escaped player text keeps the escape whole.
    text.SetText(uikit::RichText::Escape("a<b"));
    // The hit lies right behind an escape mark. An opening tag placed between the two would have
    // its own '<' escaped and show up as text.
    model.SetShown(Value::Boxed(CharactersHighlightRichTextData {"<", {1, 0, 0, 1}, true}));
    const auto runs = uikit::RichText::Parse(text.GetText());
    std::u32string shown;
    // Colouring splits the text into several runs, so they are joined again before the comparison.
    for (const auto& run : runs)
        shown += run.Text;
    EXPECT_EQ(shown, U"a<b");
}

} // namespace
} // namespace ruvo::ui
