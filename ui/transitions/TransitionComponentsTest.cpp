/*
 * Drives the transition components as a scene would: pages are built under a canvas, the component
 * under test is clicked, enabled or fired, and simulated time runs until the segue has finished.
 * Active flags then show which page is left. The fixture supplies the application, the canvas and
 * the frame length, while its helpers build pages and deliver clicks. Time moves only through
 * AdvanceTime and StepFrames, so a check placed straight after a click or raise sees the state
 * before another frame.
 */
#include "ui/transitions/TransitionComponents.h"

#include "platform/ui/UiTestScene.h"
#include "testing/EngineFixture.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/transitions/ConcreteSegues.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

class Screen final : public ViewModel { };

class TransitionComponentTest : public testing::EngineFixture {
protected:
    // The reset drops application state left by an earlier test before Instance is called for this
    // one. With frames of 100 ms, a page's 0.2 s segue takes about two of them.
    TransitionComponentTest()
    {
        TandriApplication::ResetAfterShutdown();
        TandriApplication::Instance();
        FrameInterval = std::chrono::milliseconds(100);
        Root = &uikit::testing::AddCanvas(World());
    }
    ~TransitionComponentTest() override { TandriApplication::ResetAfterShutdown(); }

    // Each page gets its own short segue. The active flag is set before the view model is added,
    // so an inactive page is already off when its Screen arrives.
    Screen& Make(engine::GameObject& parent, const std::string& name, bool active)
    {
        auto& object = uikit::testing::AddRect(World(), parent, name, uikit::testing::Stretch());
        object.AddComponent<EmptySegue>().segueTime = 0.2f;
        object.SetActive(active);
        return object.AddComponent<Screen>();
    }
    void Click(uikit::IPointerClickHandler& handler)
    {
        uikit::PointerEventData data;
        handler.OnPointerClick(data);
    }

    engine::GameObject* Root = nullptr;
};

TEST_F(TransitionComponentTest, ButtonsSegueFromTheViewAboveThemOrWarn)
{
    Screen& a = Make(*Root, "A", true);
    Screen& b = Make(*Root, "B", false);
    auto& button = World().CreateGameObject("Button", &a.GetGameObject()).AddComponent<TransitionButton>();
    button.destination = &b;
    Click(button);
    // 0.6 s leaves ample room for the 0.2 s segue.
    AdvanceTime(0.6);
    EXPECT_FALSE(a.GetGameObject().ActiveSelf());
    EXPECT_TRUE(b.GetGameObject().ActiveSelf());

    // With no parent, source or destination there is nothing to segue from. The second click shows
    // that the warning is repeated, not logged once.
    auto& orphan = World().CreateGameObject("Orphan").AddComponent<TransitionButton>();
    Click(orphan);
    Click(orphan);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "No ViewModel to transition from"), 2u);

    auto& out = World().CreateGameObject("Out", &b.GetGameObject()).AddComponent<TransitionOutButton>();
    Click(out);
    AdvanceTime(0.6);
    EXPECT_FALSE(b.GetGameObject().ActiveSelf());
}

TEST_F(TransitionComponentTest, NextButtonLinksTheSequenceAndStopsAtItsEnd)
{
    // The divider between the pages makes the two link directions differ: First gets no next page,
    // yet Second still gets First as its previous one.
    auto& container = World().CreateGameObject("Pages", Root);
    Screen& first = Make(container, "First", true);
    World().CreateGameObject("Divider", &container);
    Screen& second = Make(container, "Second", false);
    auto& next = World().CreateGameObject("Next").AddComponent<TransitionNextButton>();
    next.container = &container;
    next.isNext = true;
    // Container and direction are set before this frame because the button links the pages in its
    // Start.
    StepFrames(1);
    EXPECT_EQ(first.NextViewModel(), nullptr); // its next child carries no view model
    EXPECT_EQ(second.PreviousViewModel(), &first);
    EXPECT_EQ(second.NextViewModel(), nullptr);

    // The missing link is added by hand so that the click has somewhere to go.
    first.SetNextViewModel(&second);
    Click(next);
    AdvanceTime(0.6);
    EXPECT_TRUE(second.GetGameObject().ActiveSelf());
    EXPECT_FALSE(first.GetGameObject().ActiveSelf());
    Click(next); // the last of the sequence: nothing
    AdvanceTime(0.6);
    EXPECT_TRUE(second.GetGameObject().ActiveSelf());
}

TEST_F(TransitionComponentTest, OutLaterWaitsItsDelayAgainOnEveryEnabling)
{
    Screen& a = Make(*Root, "A", true);
    auto& later = a.GetGameObject().AddComponent<TransitionOutLater>();
    later.delaySeconds = 1;
    AdvanceTime(0.5);
    later.SetEnabled(false);
    later.SetEnabled(true);
    // 1.2 s have passed since the first enabling but only 0.7 s since the second, so a surviving
    // first wait would already have fired.
    AdvanceTime(0.7);
    EXPECT_TRUE(a.GetGameObject().ActiveSelf()); // the first wait ended with the disabling
    // Now 1.6 s after the second enabling: 1 s of delay, 0.2 s of segue and some slack.
    AdvanceTime(0.9);
    EXPECT_FALSE(a.GetGameObject().ActiveSelf());
}

TEST_F(TransitionComponentTest, SplashHoldKeepsTheViewUntilTheSecondRaiseAndEndsTheHeldRoutine)
{
    Screen& a = Make(*Root, "A", true);
    auto& hold = a.GetGameObject().AddComponent<SegueOutAfterSplashScreenTriggerBinding>();
    StepFrames(1);
    hold.Fire({});
    EXPECT_TRUE(hold.IsHolding());
    a.TransitionOut(false);
    // Fifteen times the segue's own length, so only the hold can explain a view that is still
    // active and transitioning.
    AdvanceTime(3);
    EXPECT_TRUE(a.GetGameObject().ActiveSelf());
    EXPECT_TRUE(a.IsTransitioning());
    // No time is advanced after this raise: the release has to finish the segue within the call
    // itself.
    hold.Fire({});
    EXPECT_FALSE(hold.IsHolding());
    EXPECT_FALSE(a.GetGameObject().ActiveSelf());
    EXPECT_FALSE(a.IsTransitioning());
    EXPECT_FLOAT_EQ(a.GetGameObject().GetComponent<Segue>()->segueOutDelay, 0);
    // The held run's routine is gone: a new segue of the same view runs normally.
    a.GetGameObject().SetActive(true);
    a.TransitionOut(false);
    AdvanceTime(0.6);
    EXPECT_FALSE(a.GetGameObject().ActiveSelf());
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning), 0u);
}

} // namespace
} // namespace ruvo::ui
