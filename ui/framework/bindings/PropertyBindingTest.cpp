/*
 * Runs bindings in a live test world and checks what they receive, write back and log. A test
 * builds objects, adds view models and bindings, and steps a frame so that the bindings start;
 * then it changes a model or calls the binding and compares the result. Names, tags and delays
 * have to be set before that frame, because the search and the first read happen in it. Failures
 * are looked for in the console, since only writing back lets errors reach the caller.
 */
#include "ui/framework/bindings/PropertyBinding.h"

#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTestScene.h"
#include "testing/EngineFixture.h"
#include "testing/TestPointer.h"
#include "ui/framework/bindings/BindingsTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using namespace ruvo::ui::testing;
using engine::ConsoleSeverity;
using engine::Value;

// Base fixture for all the tests here, with short helpers for building objects and recording
// bindings.
class PropertyBindingTest : public ruvo::testing::EngineFixture {
protected:
    // The bindings find members through the type registry, so the test classes have to be
    // registered before any binding starts.
    PropertyBindingTest() { RegisterBindingTestTypes(); }

    // Without a parent the object is a root, and its path starts with its own name.
    engine::GameObject& Object(const std::string& name, engine::GameObject* parent = nullptr)
    {
        return World().CreateGameObject(name, parent);
    }
    // The name is set after AddComponent, which works because the binding does not start until the
    // next stepped frame.
    RecordingBinding& Recording(engine::GameObject& object, const std::string& property)
    {
        auto& binding = object.AddComponent<RecordingBinding>();
        binding.propertyName = property;
        return binding;
    }
};

// The scene of a small screen built by code: a view model on the panel, a label bound to its title, a badge
// image bound to its accent colour and its sprite, and an OK button bound to its Confirm method.
class BoundScreenTest : public PropertyBindingTest {
protected:
    // Declared in order of dependence: the event system refers to the UI system and the finger to
    // the event system. Members are destroyed in reverse, so none outlives what it refers to.
    uikit::ScopedScreen _screen {{400, 300, 160, uikit::ScreenOrientation::LandscapeLeft, {0, 0, 400, 300}}};
    uikit::UiSystem _ui {World()};
    uikit::EventSystem _events {World(), _ui};
    ruvo::testing::TestPointer _finger {*this, _events};
};

// Follows a value through the whole chain, from a model setter to the visible element, and a tap
// back to a model method.
TEST_F(BoundScreenTest, PropertyChangesReachTheBoundElementsAndATapCallsTheBoundMethod)
{
    using uikit::testing::AddCanvas;
    using uikit::testing::AddRect;
    auto& canvas = AddCanvas(World());
    auto& panel = AddRect(World(), canvas, "Panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 200}});
    auto& model = panel.AddComponent<LobbyModel>();

    auto& label = AddRect(World(), panel, "Label", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {200, 40}});
    auto& text = label.AddComponent<uikit::Text>();
    label.AddComponent<TestTextBinding>().propertyName = "Title";

    auto& badge = AddRect(World(), panel, "Badge", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {80, 0}, {40, 40}});
    auto& image = badge.AddComponent<uikit::Image>();
    // One component binds one member, so the badge carries two image bindings, one for its colour
    // and one for its sprite.
    badge.AddComponent<TestImageBinding>().propertyName = "Accent";
    auto sprite = uikit::Sprite::Create(uikit::Texture2D::WhiteTexture(), {0, 0, 4, 4});
    // Written straight into the field before the first frame, so the sprite reaches the image
    // through the first read and not through a change notification.
    model._badge = sprite;
    badge.AddComponent<TestImageBinding>().propertyName = "Badge";

    auto& ok = AddRect(World(), panel, "OkButton", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-80, -50}, {100, 50}});
    ok.AddComponent<uikit::Image>();
    ok.AddComponent<uikit::Button>();
    ok.AddComponent<TestClickBinding>().methodName = "Confirm";

    StepFrames(1); // the bindings start and read the current values
    EXPECT_EQ(text.GetText(), "Lobby");
    EXPECT_EQ(image.GetColor(), (engine::Color {1, 1, 1, 1}));
    EXPECT_EQ(image.GetSprite(), sprite);

    // No frame is stepped after the setters: without a delay, the new values are applied before
    // the setters return.
    model.SetTitle("Table 4");
    model.SetAccent({1, 0, 0, 1});
    EXPECT_EQ(text.GetText(), "Table 4");
    EXPECT_EQ(image.GetColor(), (engine::Color {1, 0, 0, 1}));

    _finger.Tap("Canvas/Panel/OkButton");
    // Comparing the whole list also shows that one tap makes exactly one call.
    EXPECT_EQ(model.Calls, (std::vector<std::string> {"Confirm"}));
    EXPECT_EQ(text.GetText(), "Confirmed"); // the method's own property change reached the label

    model.RaiseAllPropertiesChanged(); // every binding reads again
    EXPECT_EQ(text.GetText(), "Confirmed");
    // An empty console at the end means every binding found its member and no value failed to
    // apply.
    EXPECT_TRUE(Console().Entries().empty());
}

// Each case adds one faulty binding under a fresh view model, and the expected text is matched as
// a part of the logged message. That is why several texts stop before the class name that ends the
// message.
TEST_F(PropertyBindingTest, BindingErrorsAreLoggedWithTheBindingsPathAndNeverThrow)
{
    // Severity has no effect when Message is empty, because then the console must hold nothing at
    // all.
    struct Case {
        const char* What;
        std::function<void(engine::GameObject& element)> Add;
        ConsoleSeverity Severity;
        std::string Message; // empty: nothing at all is logged
    };
    const std::vector<Case> cases {
        {"no property name", [](auto& e) { e.template AddComponent<RecordingBinding>(); }, ConsoleSeverity::Warning,
            "Binding has no property name set, so will be ignored (->Screen->Element"},
        {"no view model publishes the property",
            [](auto& e) { e.template AddComponent<RecordingBinding>().propertyName = "Missing"; },
            ConsoleSeverity::Warning,
            "No suitable ViewModel was found for binding; a ViewModel with a public property called <i>Missing</i> "
            "should be on this binding's object or on one of its parents.\n\nCandidate Viewmodels:\nLobbyModel\n\n"
            "This binding is on the GameObject called:\nElement\n(path ->Screen->Element)"},
        {"an optional binding stays quiet",
            [](auto& e) {
                auto& binding = e.template AddComponent<RecordingBinding>();
                binding.propertyName = "Missing";
                // The same missing property as in the case before; this flag alone silences the
                // warning.
                binding.optional = true;
            },
            ConsoleSeverity::Warning, ""},
        {"tagged accessors of mismatched types",
            [](auto& e) {
                auto& binding = e.template AddComponent<RecordingBinding>();
                // The setter takes Text and the getter's result does not match it, so the message
                // names Text as the type it looked for. The setter alone also ends the try, so the
                // general warning about no suitable view model is logged too; the count covers
                // only the text given here.
                binding.propertyName = "Mismatch";
                binding.bindingTag = std::int32_t {1};
            },
            ConsoleSeverity::Warning,
            "Binding tag is set, but no method <i>Text GetMismatch(object)</i> was found on the ViewModel "
            "(->Screen->Element)"},
        {"reading the first value fails",
            [](auto& e) { e.template AddComponent<RecordingBinding>().propertyName = "Broken"; },
            ConsoleSeverity::Warning, "exception: not loaded"},
        {"a command without a method name", [](auto& e) { e.template AddComponent<TestClickBinding>(); },
            ConsoleSeverity::Warning, "CommandBinding has no method name set, so will be ignored (->Screen->Element"},
        {"a command whose method no view model has",
            [](auto& e) { e.template AddComponent<TestClickBinding>().methodName = "Nope"; }, ConsoleSeverity::Error,
            "Binding did not find a method <i>Nope</i> to bind to on <i>LobbyModel</i> (->Screen->Element"},
        {"a command routed down finding nothing",
            [](auto& e) {
                auto& binding = e.template AddComponent<TestClickBinding>();
                binding.methodName = "Nope";
                // Searching downward turns the missing method into a warning, where the case above
                // expects an error.
                binding.routeCommandDown = true;
            },
            ConsoleSeverity::Warning,
            "Binding couldn't find a ViewModel with a method <i>Nope</i> while searching downward, so won't have any "
            "effect (->Screen->Element"},
    };
    for (const auto& c : cases) {
        auto& root = Object("Screen");
        root.AddComponent<LobbyModel>();
        auto& element = Object("Element", &root);
        // Cleared after the scene is built and before the binding is added, so the counts cover
        // this case alone.
        Console().Clear();
        c.Add(element);
        // The binding starts inside this frame, so an exception that escaped from Start would
        // surface here.
        EXPECT_NO_THROW(StepFrames(1)) << c.What;
        if (c.Message.empty()) {
            EXPECT_TRUE(Console().Entries().empty()) << c.What;
        } else {
            EXPECT_EQ(Console().Count(c.Severity, c.Message), 1u) << c.What << "\n" << Console().Entries().size();
        }
        // Every case builds its own "Screen", so the old tree is destroyed and a frame stepped
        // before the next one begins.
        World().Destroy(&root);
        StepFrames(1);
    }

    // A command binding not under any view model.
    Console().Clear();
    // With no view model above it at all, the command binding gives a different message from the
    // one for a missing method.
    Object("Lonely").AddComponent<TestClickBinding>().methodName = "Confirm";
    StepFrames(1);
    EXPECT_EQ(Console().Count(
                  ConsoleSeverity::Warning, "Binding is not under a ViewModel, so won't have any effect (->Lonely"),
        1u);

    // A failure while applying a value is logged and the binding stays subscribed.
    auto& root = Object("Screen");
    auto& model = root.AddComponent<LobbyModel>();
    auto& binding = Recording(Object("Label", &root), "Title");
    StepFrames(1);
    model.SetTitle("fail");
    // Both counts look at the same log entry: the first matches its opening, the second the path
    // and the reason.
    EXPECT_EQ(Console().Count(ConsoleSeverity::Warning, "Error processing property change in PropertyBinding: "), 1u);
    EXPECT_EQ(Console().Count(ConsoleSeverity::Warning, "->Screen->Label exception: cannot show fail"), 1u);
    // Process catches the failure before it reaches the subscription, so the next title still
    // arrives.
    model.SetTitle("later");
    EXPECT_EQ(binding.Received.back().Get<std::string>(), "later");
}

// Covers the search order, moving to another view model, unbinding, and an optional binding that
// finds nothing.
TEST_F(PropertyBindingTest, TheNearestViewModelThatPublishesTheMemberWins)
{
    auto& root = Object("Screen");
    auto& outer = root.AddComponent<LobbyModel>();
    auto& cell = Object("Cell", &root);
    cell.AddComponent<EmptyModel>(); // nearer, but without the property
    auto& first = cell.AddComponent<NestedModel>();
    auto& second = cell.AddComponent<NestedModel>();
    // The titles are set directly in the fields, so each model can be told apart by the first
    // value read from it.
    first._title = "first";
    second._title = "second";
    auto& label = Object("Label", &cell);
    auto& onCell = Recording(label, "Title");
    auto& onOuter = Recording(label, "Coins");
    // The outer model has coins to offer, but the search stops at the nearer model and never gets
    // that far.
    outer._coins = 5;
    StepFrames(1);
    EXPECT_EQ(onCell.GetViewModel(), &first); // same object: component order
    EXPECT_EQ(onCell.Received.at(0).Get<std::string>(), "first");
    EXPECT_EQ(onOuter.GetViewModel(), &first); // Coins is published by the nested model too
    EXPECT_TRUE(onCell.IsBindingComplete());

    // A sibling of the same class on the same object has no link to the binding, so the count
    // stays at the one first value.
    second.SetTitle("not heard");
    EXPECT_EQ(onCell.Received.size(), 1u);

    // Re-pointed without a first notification; unbound, nothing more arrives.
    onCell.SetViewModel(&second);
    EXPECT_EQ(onCell.Received.size(), 1u);
    second.SetTitle("heard");
    EXPECT_EQ(onCell.Received.back().Get<std::string>(), "heard");
    onCell.UnBind();
    second.SetTitle("after unbind");
    // The last received value is still "heard", which shows that the change made after UnBind was
    // not delivered.
    EXPECT_EQ(onCell.Received.back().Get<std::string>(), "heard");
    EXPECT_EQ(onCell.GetViewModel(), nullptr);

    // An optional binding with no view model at all: quiet and complete.
    Console().Clear();
    auto& optionalBinding = Recording(Object("Lonely"), "Title");
    optionalBinding.optional = true;
    StepFrames(1);
    // Bind calls OnBound whether or not it found a view model, so the binding is complete while
    // attached to nothing.
    EXPECT_TRUE(optionalBinding.IsBindingComplete());
    EXPECT_TRUE(Console().Entries().empty());
}

// Counts the listeners on each model while the binding is sought again, bound again, moved and
// destroyed.
TEST_F(PropertyBindingTest, ABindingLeavesNoListenerBehindWhateverItWasPointedAt)
{
    auto& root = Object("Screen");
    auto& outer = root.AddComponent<LobbyModel>();
    auto& cell = Object("Cell", &root);
    auto& inner = cell.AddComponent<NestedModel>();
    auto& binding = Recording(Object("Label", &cell), "Title");
    StepFrames(1);
    EXPECT_EQ(inner.PropertyListenerCount("Title"), 1u);
    // The seek forgets the view model and finds the same one again. It also makes a new listener
    // object, while the registered one stays on record for the later removal.
    EXPECT_EQ(binding.Bind(true), &inner); // a seek reads nothing and subscribes nothing
    binding.Bind(false); // still set: the subscription stays as it was
    EXPECT_EQ(inner.PropertyListenerCount("Title"), 1u);
    inner.SetTitle("heard");
    EXPECT_EQ(binding.Received.back().Get<std::string>(), "heard");

    // The count on the inner model falls to zero only if the listener removed is the one
    // registered at the start, not the newer one the seek made.
    binding.SetViewModel(&outer);
    EXPECT_EQ(inner.PropertyListenerCount("Title"), 0u);
    EXPECT_EQ(outer.PropertyListenerCount("Title"), 1u);
    // Destroys only the component, not its object, so it is the binding's own OnDestroy that
    // withdraws the listener.
    World().Destroy(&binding);
    StepFrames(1);
    EXPECT_EQ(outer.PropertyListenerCount("Title"), 0u);
    outer.SetTitle("nobody listens"); // and nothing reaches the destroyed binding
}

// "Slot" has tagged accessors and "Title" has none, so the two bindings take the two different
// routes through Bind.
TEST_F(PropertyBindingTest, TaggedBindingsUseTheAccessorPairOrFallBackToTheProperty)
{
    auto& root = Object("Screen");
    auto& model = root.AddComponent<LobbyModel>();
    auto& slot = Recording(Object("Slot", &root), "Slot");
    slot.bindingTag = std::int32_t {3};
    auto& titled = Recording(Object("Titled", &root), "Title");
    titled.bindingTag = std::int32_t {1};
    StepFrames(1);

    EXPECT_EQ(slot.Received.at(0).Get<std::string>(), "slot 3");
    // The type comes from the getter's result, and it is what SendValue converts to.
    EXPECT_EQ(slot.DataType()->Name, "Text");
    model.RaiseAllPropertiesChanged(); // re-read through the getter with the tag
    // The value has not changed, yet it is delivered again: the binding does not compare a value
    // with the previous one.
    EXPECT_EQ(slot.Received.size(), 2u);
    EXPECT_EQ(slot.Received.at(1).Get<std::string>(), "slot 3");
    // The bound type is Text, so the number is converted to "12" before the setter is called with
    // the value and the tag.
    slot.SendValue(std::int32_t {12});
    EXPECT_EQ(model.Written, (std::vector<std::string> {"12@Int32"}));

    EXPECT_EQ(titled.Received.at(0).Get<std::string>(), "Lobby"); // no accessors: the plain property
    // The property handle is set only on the fallback route; for a tagged accessor pair it stays
    // null.
    EXPECT_EQ(titled.TargetPropertyInfo()->Name, "Title");
}

// Times are chosen to fall a little past each deadline, so that frame steps do not decide the
// outcome.
TEST_F(PropertyBindingTest, ADelayAppliesEachValueLaterInOrderOnlyWhileActive)
{
    auto& root = Object("Screen");
    auto& model = root.AddComponent<LobbyModel>();
    auto& label = Object("Label", &root);
    auto& binding = Recording(label, "Title");
    binding.receiveDelaySeconds = 1;
    StepFrames(1);
    // The first read is delayed like any later value, so nothing counts as received until a full
    // second has passed.
    AdvanceTime(1.05);
    ASSERT_EQ(binding.Received.size(), 1u); // the first value too

    // "a" is set at 0 and due at 1.0, "b" is set at 0.5 and due at 1.5. At 1.05 only "a" has
    // arrived, and at 1.55 "b" has too, so the later value does not cancel the earlier one.
    model.SetTitle("a");
    AdvanceTime(0.5);
    model.SetTitle("b");
    EXPECT_EQ(binding.Received.size(), 1u);
    AdvanceTime(0.55);
    EXPECT_EQ(binding.Received.back().Get<std::string>(), "a");
    AdvanceTime(0.5);
    EXPECT_EQ(binding.Received.back().Get<std::string>(), "b");

    label.SetActive(false);
    model.SetTitle("at once");
    // Time is not advanced here: on an inactive object the value skips the delay and applies
    // inside the setter.
    EXPECT_EQ(binding.Received.back().Get<std::string>(), "at once");
}

// Sends text, numbers, boxed values and nothing at all through SendValue, and reads the result
// from the model's fields.
TEST_F(PropertyBindingTest, WrittenValuesAreConvertedToTheBoundType)
{
    auto& root = Object("Screen");
    auto& model = root.AddComponent<LobbyModel>();
    auto& coins = Recording(Object("Coins", &root), "Coins");
    auto& enabled = Recording(Object("Enabled", &root), "Enabled");
    auto& expiry = Recording(Object("Expiry", &root), "Expiry");
    auto& cooldown = Recording(Object("Cooldown", &root), "Cooldown");
    auto& badge = Recording(Object("Badge", &root), "Badge");
    // Without this frame no binding would have a view model, and SendValue would return without
    // writing.
    StepFrames(1);

    struct Case {
        // A reference to one of the five bindings above; the cases share them and the model, so
        // they run in order and each starts from what the last one wrote.
        PropertyBinding& Binding;
        Value Written;
        std::function<bool()> Check;
    };
    const std::vector<Case> cases {
        {coins, Value("12"), [&] { return model._coins == 12; }},
        {coins, Value("x"), [&] { return model._coins == 0; }},
        {coins, Value(std::int64_t {7}), [&] { return model._coins == 7; }},
        {coins, Value(), [&] { return model._coins == 0; }},
        {enabled, Value("x"), [&] { return !model._enabled; }},
        {enabled, Value("True"), [&] { return model._enabled; }},
        {enabled, Value(), [&] { return !model._enabled; }},
        {expiry, Value(), [&] { return model._expiry > DateTime(2025, 1, 1); }}, // none: now
        // Dates and durations from text: what parses is taken, anything else is the earliest date or zero.
        {expiry, Value("2031-05-06T07:08:09.5000000"),
            [&] { return model._expiry == DateTime(2031, 5, 6, 7, 8, 9, 500); }},
        {expiry, Value("2031-05-06T07:08:09Z"),
            [&] {
                // The "Z" shows in the kind and not in the clock time, so it is checked
                // separately.
                return model._expiry == DateTime(2031, 5, 6, 7, 8, 9) && model._expiry.Kind() == DateTimeKind::Utc;
            }},
        {expiry, Value("2031-05-06T09:08:09+02:00"), [&] { return model._expiry == DateTime(2031, 5, 6, 7, 8, 9); }},
        {expiry, Value("2031-05-06"), [&] { return model._expiry == DateTime(2031, 5, 6); }},
        {expiry, Value("2031-02-30"), [&] { return model._expiry == DateTime::MinValue(); }},
        {expiry, Value("soon"), [&] { return model._expiry == DateTime::MinValue(); }},
        {cooldown, Value("01:02:03"), [&] { return model._cooldown == TimeSpan(1, 2, 3); }},
        {cooldown, Value("-2.00:00:01.25"),
            [&] { return model._cooldown == -(TimeSpan::FromDays(2) + TimeSpan::FromSeconds(1.25)); }},
        {cooldown, Value("3"), [&] { return model._cooldown == TimeSpan::FromDays(3); }},
        {cooldown, Value("00:61"), [&] { return model._cooldown == TimeSpan::Zero(); }},
        {cooldown, Value::Boxed(TimeSpan(0, 1, 0)), [&] { return model._cooldown == TimeSpan(0, 1, 0); }},
        {cooldown, Value(), [&] { return model._cooldown == TimeSpan::Zero(); }},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Any exception would end the test here, so these cases also show that unreadable text is
        // replaced by a default and not reported as an error.
        cases[i].Binding.SendValue(cases[i].Written);
        EXPECT_TRUE(cases[i].Check()) << "case " << i;
    }
    // Only text falls back to a default; a vector written to a number is an error that the caller
    // sees.
    EXPECT_THROW(coins.SendValue(Value(engine::Vector2 {1, 2})), engine::ValueTypeError);
    // The sprite passes the type check and is then refused because the property cannot be written,
    // hence ReflectionError and not ValueTypeError.
    EXPECT_THROW(badge.SendValue(Value::Boxed(model._badge)), engine::ReflectionError); // read-only property
}

TEST_F(PropertyBindingTest, CommitChangesReachesTheActiveBindingsBelow)
{
    // A local binding that counts calls. It needs no property name, because no frame is stepped
    // and so it never starts.
    class CommittingBinding final : public PropertyBinding {
    public:
        int Commits = 0;
        void CommitChanges() override { ++Commits; }
    };
    auto& root = Object("Screen");
    auto& model = root.AddComponent<LobbyModel>();
    auto& shown = Object("Shown", &root).AddComponent<CommittingBinding>();
    auto& hiddenObject = Object("Hidden", &root);
    auto& hidden = hiddenObject.AddComponent<CommittingBinding>();
    hiddenObject.SetActive(false);
    // The counts are read without stepping a frame, so the calls have to happen in the part of the
    // routine that runs as soon as it is started.
    model.StartCoroutine(model.CommitChanges());
    EXPECT_EQ(shown.Commits, 1);
    EXPECT_EQ(hidden.Commits, 0);
}

} // namespace
} // namespace ruvo::ui
