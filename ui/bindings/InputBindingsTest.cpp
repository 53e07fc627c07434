/*
 * Drives a rich text input field with a fake finger and keyboard and checks what reaches the
 * model. Typed text is followed through the property, the end-of-edit method and the submit event,
 * then values are sent the other way into the field. The fixture records each of these paths
 * separately, so a test can tell which of them ran.
 */
#include "ui/bindings/InputBindings.h"

#include "services/core/DomainEvents.h"
#include "testing/FakeKeyboard.h"
#include "ui/bindings/BindingLibraryTestSupport.h"
#include "ui/bindings/SendDoneButtonPressedEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using engine::Value;
using testing::BindingLibraryFixture;

class InputBindingsTest : public BindingLibraryFixture {
protected:
    // The binding's options are all set before the first frame, as the submit listener is attached
    // at start only if its flag is on by then. The list of sent texts is cleared last, so that
    // tests see only what they cause themselves.
    InputBindingsTest()
    {
        field.Keyboard = keyboard;
        binding.propertyName = "Shown";
        binding._endEditMethod = "EditEnded";
        binding._sendEventOnSubmit = true;
        model.AddOnPropertyChangedListener(watcher, "Shown");
        done = DomainEvents::RegisterDomainEventHandler<SendDoneButtonPressedEvent>(
            [this](const SendDoneButtonPressedEvent& event) {
                EXPECT_FALSE(event.IsIos);
                doneFor.push_back(event.ReferenceViewModel.Get());
            });
        StepFrames(1);
        sent.clear();
    }
    // The bus outlives the fixture: its handler must go with it.
    ~InputBindingsTest() override
    {
        if (done)
            DomainEvents::UnregisterDomainEventHandler<SendDoneButtonPressedEvent>(*done);
    }
    // One frame per call lets the field take in the typed text, so each letter gives a change of
    // its own.
    void TypeAndStep(const std::string& text)
    {
        keyboard->Type(text);
        StepFrames(1);
    }

    engine::GameObject& fieldObject = Element("Name");
    uikit::InputField& field = fieldObject.AddComponent<uikit::InputField>();
    RichTextInputFieldBinding& binding = fieldObject.AddComponent<RichTextInputFieldBinding>();
    std::shared_ptr<ruvo::testing::FakeKeyboard> keyboard = std::make_shared<ruvo::testing::FakeKeyboard>();
    std::vector<std::string> sent;
    // Only texts are recorded; none and numbers set by a test leave the list as it is.
    PropertyChangedListener watcher = MakePropertyChangedListener([this](bool, const Value& value) {
        if (const auto* text = value.TryGet<std::string>())
            sent.push_back(*text);
    });
    std::vector<ViewModel*> doneFor;
    std::shared_ptr<GenericHandler<SendDoneButtonPressedEvent>> done;
};

TEST_F(InputBindingsTest, TypingReachesThePropertyOnEveryChangeAndAtTheEnd)
{
    finger.Tap("Canvas/Screen/Name");
    ASSERT_TRUE(field.IsFocused());
    for (const char* letter : {"a", "b", "c"})
        TypeAndStep(letter);
    // Each change sends the whole text and not just the new letter.
    EXPECT_EQ(sent, (std::vector<std::string> {"a", "ab", "abc"}));
    keyboard->Done();
    StepFrames(1);
    EXPECT_EQ(sent.back(), "abc") << "sent again at the end of the edit";
    EXPECT_EQ(model.Calls, (std::vector<std::string> {"EditEnded"}));
    EXPECT_EQ(doneFor, (std::vector<ViewModel*> {&model}));

    // Cancelled: the text the edit began with comes back, the end is sent, no Done event.
    finger.Tap("Canvas/Screen/Name");
    TypeAndStep("d");
    // The method is called for a cancelled edit as well, so the calls rise to two while the Done
    // events stay at one.
    keyboard->Cancel();
    StepFrames(1);
    EXPECT_EQ(field.GetText(), "abc");
    EXPECT_EQ(doneFor.size(), 1u);
    EXPECT_EQ(model.Calls.size(), 2u);
}

TEST_F(InputBindingsTest, ValuesAreShownAsTheirTextAndCommitSendsTheField)
{
    struct Case {
        Value Given;
        const char* Format;
        const char* Shown;
    };
    // The second row pins down that the format works on text: "N2" does not turn 42 into "42.00".
    for (const auto& c : {Case {Value(std::int32_t {42}), "", "42"}, Case {Value(std::int32_t {42}), "N2", "42"},
             Case {Value(), "", ""}, Case {Value("Ann"), "", "Ann"}}) {
        binding.format = c.Format;
        model.SetShown(c.Given);
        EXPECT_EQ(field.GetText(), c.Shown) << c.Format;
    }
    // Setting the text without notice keeps the change listener quiet, so "typed" can reach the
    // property only through the commit.
    field.SetTextWithoutNotify("typed");
    model.StartCoroutine(model.CommitChanges());
    EXPECT_EQ(model.Shown(), Value("typed"));

    World().Destroy(&binding); // it would echo the number back as the field's text
    StepFrames(1);
    auto& limit = fieldObject.AddComponent<RichTextInputFieldCharacterLimitBinding>();
    limit.propertyName = "Shown";
    model.SetShown(Value(std::int32_t {12}));
    StepFrames(1);
    EXPECT_EQ(field.CharacterLimit, 12);
    model.SetShown(Value("5"));
    EXPECT_EQ(field.CharacterLimit, 12) << "a text is ignored";
}

} // namespace
} // namespace ruvo::ui
