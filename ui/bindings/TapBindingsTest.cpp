/*
 * Taps buttons with a simulated finger and checks which taps become commands. Button builds an
 * element with a control and the binding under test, the model journals each command it receives,
 * and a headless native SDK records the breadcrumbs. Fields are set after Button returns and
 * before the first StepFrames, which lets the components start. AdvanceTime moves real time, and
 * game time too unless the time scale is 0, which is how the tests tell the two clocks apart.
 */
#include "ui/bindings/TapBindings.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/sdk/NativePlatformSdk.h"
#include "platform/sdk/PlatformSdk.h"
#include "ui/bindings/BindingLibraryTestSupport.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/widgets/TappedAnimation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using engine::Value;
using testing::BindingLibraryFixture;

// A press animation that counts its frames; it outlives the element it belongs to.
class Pulse final : public engine::Component, public ITappedAnimation {
public:
    // Counted before each wait, so a run that is cut short shows fewer than 3.
    int Frames = 0;
    engine::Routine Play() override
    {
        for (int i = 0; i < 3; ++i) {
            ++Frames;
            co_await engine::WaitForNextFrame {};
        }
    }
};

// Journals its hook beside the commands, so a test sees that the hook runs just before the command.
class HookedDownCheckBinding final : public TapWithDownCheckBinding {
public:
    // Must be set before the first tap, because the hook writes through it unchecked.
    std::vector<std::string>* Journal = nullptr;

protected:
    void OnInvoke() override { Journal->push_back("OnInvoke"); }
};

class TapBindingsTest : public BindingLibraryFixture {
protected:
    void SetUp() override
    {
        // Clears both shared debounce times, so that a tap in an earlier test cannot swallow the
        // first one here.
        TapBinding::ResetLastTapTime();
        TapWithDownCheckBinding::ResetLastTapTime();
        CommonServiceFactory::Register<sdk::INativePlatformSdk>(native);
    }
    void TearDown() override
    {
        // The base goes first, so the services are still registered while the fixture is taken
        // down.
        BindingLibraryFixture::TearDown();
        CommonServiceFactory::Unregister<sdk::INativePlatformSdk>();
        CommonServiceFactory::Unregister<sdk::IPlatformSdk>();
    }

    // A button at (x, 400) with a binding calling Tapped.
    template<class B> B& Button(const std::string& name, float x)
    {
        auto& object = Element(name, {{0, 0}, {0, 0}, {0.5f, 0.5f}, {x, 400}, {100, 60}});
        // The control whose interactable flag the bindings consult.
        object.AddComponent<uikit::Button>();
        auto& binding = object.AddComponent<B>();
        binding.methodName = "Tapped";
        return binding;
    }
    // Counts every entry in the model's journal, so it equals the number of taps only where
    // nothing else writes there.
    int Taps() const { return static_cast<int>(model.Calls.size()); }
    std::vector<std::string> Breadcrumbs() const
    {
        std::vector<std::string> texts;
        // The breadcrumb's text is the call's first argument; other SDK calls are skipped.
        for (const auto& call : native->Calls)
            if (call.Name == "LeaveErrorReportingBreadcrumb")
                texts.push_back(call.Arguments.at(0));
        return texts;
    }

    std::shared_ptr<sdk::HeadlessNativePlatformSdk> native = std::make_shared<sdk::HeadlessNativePlatformSdk>();
};

TEST_F(TapBindingsTest, TheDebounceIsSharedInRealTimeAndOnlyAcceptedTapsRestartIt)
{
    auto& a = Button<TapBinding>("A", 100);
    auto& b = Button<TapBinding>("B", 300);
    auto& c = Button<TapBinding>("C", 500);
    for (auto* binding : {&a, &b, &c})
        binding->minSecondsBetweenTaps = 0.5f;
    StepFrames(1);

    finger.Tap("Canvas/Screen/A");
    EXPECT_EQ(Taps(), 1) << "a tap right after start-up counts";
    AdvanceTime(0.25);
    finger.Tap("Canvas/Screen/B");
    EXPECT_EQ(Taps(), 1) << "within half a second of the tap on A";
    // Now about 0.75 s after the accepted tap on A, past the half second.
    AdvanceTime(0.5);
    finger.Tap("Canvas/Screen/B");
    EXPECT_EQ(Taps(), 2);

    // The game's time scale does not slow the debounce.
    World().GetTime().SetTimeScale(0);
    // Real time moves on by 0.6 s while game time stands still; a debounce in game time would
    // refuse the tap on A below.
    AdvanceTime(0.6);
    c.GetComponent<uikit::Button>()->SetInteractable(false);
    finger.Tap("Canvas/Screen/C");
    EXPECT_EQ(Taps(), 2) << "not interactable";
    // Follows the tap on C directly, so it would fall within the half second if C had recorded its
    // time.
    finger.Tap("Canvas/Screen/A");
    EXPECT_EQ(Taps(), 3) << "the refused tap on C did not restart the debounce";
    World().GetTime().SetTimeScale(1);

    EXPECT_EQ(Breadcrumbs().front(), "Tapped on A to call Screen (" + BindingClassName(model) + ").Tapped");
    // One for each accepted tap; the refused taps on B and C left none.
    EXPECT_EQ(Breadcrumbs().size(), 3u);
}

TEST_F(TapBindingsTest, InteractableStateOneShotAndMovement)
{
    // The bindings here keep an interval of 0, so taps in quick succession are not debounced and
    // each check stands alone.
    auto& locked = Button<TapBinding>("Locked", 100);
    locked.ignoreInteractableState = true;
    locked.GetComponent<uikit::Button>()->SetInteractable(false);
    auto& once = Button<TapBinding>("Once", 300);
    once.oneShotAndDisable = true;
    auto& still = Button<TapBinding>("Still", 500);
    still.ignoreIfPointerMoved = true;
    auto& free = Button<TapIgnoreSelectableBinding>("Free", 700);
    // The control is off, but this binding reports no selectable and so does not consult it.
    free.GetComponent<uikit::Button>()->SetInteractable(false);
    StepFrames(1);

    finger.Tap("Canvas/Screen/Locked");
    EXPECT_EQ(Taps(), 1);
    finger.Tap("Canvas/Screen/Once");
    // Refused because the first tap switched the control off.
    finger.Tap("Canvas/Screen/Once");
    EXPECT_EQ(Taps(), 2);
    EXPECT_FALSE(once.GetComponent<uikit::Button>()->Interactable());
    finger.Tap("Canvas/Screen/Free");
    EXPECT_EQ(Taps(), 3);

    // 3% of the 1000-pixel screen is 30 pixels: exactly that still taps, a little more does not.
    const uikit::Vector2 centre = finger.CentreOf("Canvas/Screen/Still");
    // The limit is exclusive: 30 is not more than 30, while 30.5 is. Each move is made in two
    // halves, 15 and 15 in the first case, and judged by its whole length.
    for (auto [by, fires] : {std::pair {30.0f, true}, std::pair {30.5f, false}}) {
        // Taken anew in each round, as the count carries over from the earlier taps.
        const int before = Taps();
        finger.Down(centre);
        finger.MoveTo({centre.X + by / 2, centre.Y});
        finger.MoveTo({centre.X + by, centre.Y});
        finger.Up();
        EXPECT_EQ(Taps() - before, fires ? 1 : 0) << by;
    }
}

TEST_F(TapBindingsTest, GroupedTapsFireOncePerWindowOfGameTime)
{
    auto& handler = World().CreateGameObject("Groups").AddComponent<GroupedBindingHandler>();
    EXPECT_EQ(GroupedBindingHandler::Instance(), &handler);
    auto& first = Button<GroupedTapBinding>("First", 100);
    auto& second = Button<GroupedTapBinding>("Second", 300);
    Button<GroupedTapBinding>("Loose", 500);
    for (auto* binding : {&first, &second}) {
        binding->_groupName = "rewards";
        binding->minSecondsBetweenTaps = 1;
    }
    StepFrames(1);

    finger.Tap("Canvas/Screen/First");
    // Stopped at the group lock, before the tap decision is reached.
    finger.Tap("Canvas/Screen/Second");
    EXPECT_EQ(Taps(), 1);
    EXPECT_TRUE(GroupedBindingHandler::GroupedBindingDictionary().contains("rewards"));
    // Outlasts the 1 s lock in game time and also the 1 s debounce in real time, both of which
    // would stop the next tap.
    AdvanceTime(1.1);
    finger.Tap("Canvas/Screen/Second");
    EXPECT_EQ(Taps(), 2);

    finger.Tap("Canvas/Screen/Loose"); // no group: a plain tap, with a warning
    // Its own interval is 0, so the tap on Second just before does not debounce it.
    EXPECT_EQ(Taps(), 3);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "GroupedTapBinding has no group name"), 1u);

    // The last tap on Second locked the group again, so there is a lock to drop here. Its window
    // has not run out after one frame, so only the handler's end can have cleared it.
    World().Destroy(&handler.GetGameObject());
    StepFrames(1);
    EXPECT_TRUE(GroupedBindingHandler::GroupedBindingDictionary().empty()) << "its locks go with it";
}

TEST_F(TapBindingsTest, ClickBindingCountsGameTimePerElement)
{
    auto& click = Button<ClickBinding>("Click", 100);
    click.delayFirstClick = true;
    click.minSecondsBetweenClicks = 1;
    auto& plain = Button<ClickBinding>("Plain", 300);
    plain.minSecondsBetweenClicks = 1;
    StepFrames(1);

    finger.Tap("Canvas/Screen/Plain");
    // The interval is 1 s, but without delayFirstClick there is no earlier time to compare with.
    EXPECT_EQ(Taps(), 1) << "never clicked: no interval to wait for";
    finger.Tap("Canvas/Screen/Click");
    EXPECT_EQ(Taps(), 1) << "the first click only starts the interval";
    // Exactly the interval, which is enough: 1.0 is not less than 1.
    AdvanceTime(1.0);
    finger.Tap("Canvas/Screen/Click");
    EXPECT_EQ(Taps(), 2);
    // A result of 0 from rfind with start 0 means that the text begins with this prefix.
    EXPECT_EQ(Breadcrumbs().back().rfind("Clicked on Click to call ", 0), 0u);

    World().GetTime().SetTimeScale(0); // game time stands still
    // Two real seconds add nothing to game time, so the last click still seems to have just
    // happened.
    AdvanceTime(2);
    finger.Tap("Canvas/Screen/Click");
    EXPECT_EQ(Taps(), 2);
}

TEST_F(TapBindingsTest, TheDownCheckTapRunsItsHookJustBeforeTheCommand)
{
    auto& hooked = Button<HookedDownCheckBinding>("Hooked", 100);
    // Hook and command write into the same list, which makes their order visible. A tap therefore
    // adds two entries.
    hooked.Journal = &model.Calls;
    StepFrames(1);
    finger.Tap("Canvas/Screen/Hooked");
    EXPECT_EQ(model.Calls, (std::vector<std::string> {"OnInvoke", "Tapped"}));
    hooked.GetComponent<uikit::Button>()->SetInteractable(false);
    finger.Tap("Canvas/Screen/Hooked");
    EXPECT_EQ(model.Calls.size(), 2u) << "a refused tap runs neither";
}

TEST_F(TapBindingsTest, DownCheckPointerDownHoverAndTapInteractive)
{
    auto& checked = Button<TapWithDownCheckBinding>("Checked", 100);
    auto& down = Button<PointerDownBinding>("Down", 300);
    auto& hover = Button<HoverBinding>("Hover", 500);
    auto& tap = Button<TapBinding>("Tap", 700);
    auto& interactive = tap.GetGameObject().AddComponent<TapInteractiveBinding>();
    interactive.propertyName = "Shown";
    interactive.inverse = true;
    (void)checked, (void)down, (void)hover;
    model.SetShown(Value(false));
    // The bindings start here, with Shown already false.
    StepFrames(1);

    // Pressed while not interactable: the release does not tap, even once it is interactable again.
    auto* button = checked.GetComponent<uikit::Button>();
    button->SetInteractable(false);
    finger.Down(finger.CentreOf("Canvas/Screen/Checked"));
    // Interactable again before the release, so only the state remembered from the press can
    // refuse the click.
    button->SetInteractable(true);
    finger.Up();
    EXPECT_EQ(Taps(), 0);
    // A new press on the enabled control renews that state.
    finger.Tap("Canvas/Screen/Checked");
    EXPECT_EQ(Taps(), 1);

    finger.Down(finger.CentreOf("Canvas/Screen/Down"));
    EXPECT_EQ(Taps(), 2) << "fires at the press";
    finger.Up();

    // Hover fires only while the framework input reports the pointer held.
    (void)TandriApplication::Instance();
    ruvo::testing::TestPointer mouse {*this, events, -1};
    auto* input = World().FindObjectOfType<TandriInput>(true);
    ASSERT_NE(input, nullptr);
    bool held = false;
    // Captures held by reference, so changing the variable below changes what the input reports.
    input->Source = [&] { return TandriInput::PointerSnapshot {true, held, {0, 0}, {}}; };
    // Starts off the element, so that the next move enters it.
    mouse.MoveTo({1, 1});
    mouse.MoveTo(mouse.CentreOf("Canvas/Screen/Hover"));
    EXPECT_EQ(Taps(), 2);
    // Leaves the element again; hover fires on entering, so staying on it would not test the held
    // pointer.
    mouse.MoveTo({1, 1});
    held = true;
    mouse.MoveTo(mouse.CentreOf("Canvas/Screen/Hover"));
    EXPECT_EQ(Taps(), 3);

    EXPECT_TRUE(tap.Enabled()) << "false, inverted";
    model.SetShown(Value(true));
    EXPECT_FALSE(tap.Enabled());
    // The control itself is still interactable; it is the disabled binding that keeps the count at
    // 3.
    finger.Tap("Canvas/Screen/Tap");
    EXPECT_EQ(Taps(), 3);
}

} // namespace
} // namespace ruvo::ui

namespace ruvo::ui {
namespace {

TEST_F(TapBindingsTest, TheTappedAnimationPlaysOnTheHostAfterTheElementIsSwitchedOff)
{
    (void)TandriApplication::Instance();
    auto& tap = Button<TapBinding>("Pulsing", 100);
    // Added before the first frame, because the binding looks up its animation once, in Start.
    auto& pulse = tap.GetGameObject().AddComponent<Pulse>();
    StepFrames(1);
    finger.Tap("Canvas/Screen/Pulsing");
    EXPECT_EQ(Taps(), 1);
    // Switched off while the animation still has frames to play; a routine tied to the element
    // would stop short.
    tap.GetGameObject().SetActive(false);
    // One frame more than the three that the animation counts.
    StepFrames(4);
    EXPECT_EQ(pulse.Frames, 3);
}

} // namespace
} // namespace ruvo::ui
